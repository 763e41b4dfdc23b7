#include "app/App.h"

#include "app/Main.h"
#include "app/Version.h"
#include "toolkit/Theme.h"

App::App(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Korvane Editor");
    setApplicationVersion(EditorVersionText());
    setOrganizationName("Halveno");
    ui::ApplyTheme();
}

int App::Run() {
    // The window outlives exec(), and so every nested event loop of its handlers.
    Main window;
    window.show();
    return exec();
}
