#pragma once

#include <QWidget>

class QLabel;

namespace vl {
class ImageView;
}

// The "All ›" link at the right end of a section header: a text and a
// chevron in the accent green. A click, Enter or Space sends activated();
// it takes focus by Tab and shows it with a ring.
class DetailsLink : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* chevronPicture = "right-arrow";

    explicit DetailsLink(QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }

signals:
    void activated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_label;
    vl::ImageView* m_chevron;
    bool m_pressed = false;
};
