#include "FirstPaintProbe.h"

#include <QDateTime>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

void FirstPaintProbe::installIfAsked(QWidget& window) {
    if (qEnvironmentVariableIsEmpty("VELMORANTH_LOG_FIRST_PAINT"))
        return;
    window.installEventFilter(new FirstPaintProbe(&window));
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // Logged once this paint has been drawn and flushed to the screen.
        QTimer::singleShot(0, this, [this] {
            std::fprintf(stderr, "first-paint epoch-ms=%lld\n", QDateTime::currentMSecsSinceEpoch());
            std::fflush(stderr);
            deleteLater();
        });
    }
    return false;
}
