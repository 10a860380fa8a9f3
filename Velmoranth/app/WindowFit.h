#pragma once

#include "WindowRoom.h"

#include <QObject>
#include <QSize>

class QWidget;

// Keeps a top-level window whole on its screen, frame and all: its smallest
// size leaves room for the frame the window manager draws, and as the window
// opens (and when it changes screens) it is moved, then shrunk, until its
// frame lies inside the screen's free area. Zoom fills that area; a second
// Zoom gives the window its size and place back.
//
// The frame is known only once the window manager has framed the window
// after it first showed; the window is fitted again then.
class WindowFit : public QObject {
    Q_OBJECT
public:
    // Fits `window`, whose smallest size would be `minimum` on a screen
    // with room for it; a child of the window.
    WindowFit(QWidget& window, QSize minimum, WindowRoomSource room = &WindowRoom::onScreenOf);

    // The fit of `window`; none when it has none.
    static WindowFit* of(const QWidget& window);

    // The window's size as it opens: `preferred`, less what the screen lacks.
    void place(QSize preferred);
    void zoom();
    bool isZoomed() const;

    // The largest window whose frame lies inside the room.
    static QRect largestIn(const WindowRoom& room);
    // `window` moved, then shrunk, until its frame lies inside the room.
    static QRect fitted(const QRect& window, const WindowRoom& room);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();
    void followScreen();

    QWidget& m_window;
    QSize m_minimum;
    WindowRoomSource m_room;
    // The frame the last fit counted with.
    std::optional<QMargins> m_fittedFrame;
    std::optional<QRect> m_unzoomed;
    bool m_followsScreen = false;
};
