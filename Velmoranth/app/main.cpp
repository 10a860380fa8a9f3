#include "DeveloperSession.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmoranth");
    QApplication::setApplicationVersion(VELMORANTH_VERSION);
    QMainWindow window;
    window.setWindowTitle("Velmoranth");
    window.setMinimumSize(800, 900);
    window.show();
    DeveloperSession::openIfAsked(window);
    return app.exec();
}
