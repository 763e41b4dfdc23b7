#include "app/App.h"
#include "device/HidapiBackend.h"

int main(int argc, char** argv) {
    device::HidapiBackend usb;
    device::InstallBackend(&usb);
    return App(argc, argv).Run();
}
