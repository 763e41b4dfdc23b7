#pragma once

#include <QApplication>

class App : public QApplication {
public:
    App(int& argc, char** argv);

    // Opens the main window and returns once it has closed.
    int Run();
};
