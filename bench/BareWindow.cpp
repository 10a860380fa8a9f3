#include "FirstPaintProbe.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

// The yardstick of bench/startup.sh: a bare Qt widget window of the
// program's size that reports its first paint the same way.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    QSize size(1180, 900);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize());
    window.resize(size);
    FirstPaintProbe::installIfAsked(window);
    window.show();
    return app.exec();
}
