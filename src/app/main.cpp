#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Korvane Editor v1.05");
    window.setFixedSize(1200, 745);
    window.setPalette(QPalette(Qt::black));
    window.show();
    return QApplication::exec();
}
