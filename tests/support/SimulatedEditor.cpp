#include "app/App.h"
#include "support/SimulatedUnit.h"

int main(int argc, char** argv) {
    App app(argc, argv);
    SimulatedUnit unit;
    unit.latency = std::chrono::milliseconds(1);
    unit.updateMode = App::arguments().contains("--update-mode");
    if (App::arguments().contains("--incompatible")) unit.firmwareMajor = 2;
    return app.Run();
}
