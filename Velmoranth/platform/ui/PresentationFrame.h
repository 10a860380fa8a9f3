#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

namespace vl {

// Keeps a presented screen over its window's content area while the window
// resizes. The content area is the whole window but for its menu bar, which
// stays in reach (Quit, About, Full Screen) whatever is presented.
class PresentationFrame : public QObject {
    Q_OBJECT
public:
    // Lives as a child of `screen` and so ends with it.
    PresentationFrame(QWidget* window, QWidget* screen);

    // Where a presented screen sits in `window`.
    static QRect contentArea(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    QPointer<QWidget> m_window;
    QWidget* m_screen;
};

}  // namespace vl
