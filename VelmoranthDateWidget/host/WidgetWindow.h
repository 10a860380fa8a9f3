#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <optional>

// A placed widget on the desktop: a frameless card below the other windows,
// out of the task bar, never taking focus. Dragged, it moves; its context
// menu removes it or opens the gallery.
class WidgetWindow : public QWidget {
    Q_OBJECT
public:
    explicit WidgetWindow(QSize size, const QString& name, QWidget* parent = nullptr);

    void setCard(QImage card);
    const QImage& card() const { return m_card; }

signals:
    void moved(QPoint position);
    void removeRequested();
    void galleryRequested();
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QImage m_card;
    std::optional<QPoint> m_grab;
};
