#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace vl {

// Keeps a presented screen covering its window while the window resizes.
class PresentationFrame : public QObject {
    Q_OBJECT
public:
    // Lives as a child of `screen` and so ends with it.
    PresentationFrame(QWidget* window, QWidget* screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    QWidget* m_screen;
};

}  // namespace vl
