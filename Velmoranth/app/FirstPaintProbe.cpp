/*
 * Times the window's first paint for start-up measurement. An event filter waits for the first
 * paint event, then prints wall-clock and processor time once and deletes itself.
 */
#include "FirstPaintProbe.h"

#include <QDateTime>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

long long processCpuMilliseconds() {
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    // Whole milliseconds: 2 s and 345678901 ns give 2345.
    return cpu.tv_sec * 1000LL + cpu.tv_nsec / 1000000;
}

}  // namespace

void FirstPaintProbe::installIfAsked(QWidget& window) {
    if (qEnvironmentVariableIsEmpty("VELMORANTH_LOG_FIRST_PAINT"))
        return;
    window.installEventFilter(new FirstPaintProbe(&window));
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        // Removed at once so later paints print nothing; returning false lets this paint go on.
        watched->removeEventFilter(this);
        // Logged once this paint has been drawn and flushed to the screen.
        QTimer::singleShot(0, this, [this] {
            std::fprintf(stderr, "first-paint epoch-ms=%lld cpu-ms=%lld\n", QDateTime::currentMSecsSinceEpoch(),
                         processCpuMilliseconds());
            std::fflush(stderr);
            deleteLater();
        });
    }
    return false;
}
