#include "device/HidBackend.h"

namespace device {
namespace {

HidBackend* installed = nullptr;

}  // namespace

void InstallBackend(HidBackend* backend) {
    installed = backend;
}

HidBackend* InstalledBackend() {
    return installed;
}

}  // namespace device
