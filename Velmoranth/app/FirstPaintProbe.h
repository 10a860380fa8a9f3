#pragma once

#include <QObject>

// When $VELMORANTH_LOG_FIRST_PAINT is set, writes one line to standard error
// once the window has painted for the first time:
//   first-paint epoch-ms=<wall clock, ms since 1970> cpu-ms=<processor time used>
// so a script that noted when it started the program can measure start-up.
class FirstPaintProbe : public QObject {
    Q_OBJECT
public:
    static void installIfAsked(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
