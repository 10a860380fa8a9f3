#pragma once

#include "Image.h"

#include <QAbstractButton>

#include <optional>

namespace vl {

// A plain button of a navigation bar: a text or a template image drawn in
// its tint colour, or in the bar's tint when it has none of its own.
class BarButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit BarButton(const QString& text, QWidget* parent = nullptr);
    explicit BarButton(const Image& image, QWidget* parent = nullptr);

    const Image& image() const { return m_image; }
    std::optional<QColor> tintColor() const { return m_tintColor; }
    void setTintColor(std::optional<QColor> color);
    // The colour used when the button has no tint of its own.
    void setInheritedTintColor(const QColor& color);
    QColor effectiveTintColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Image m_image;
    std::optional<QColor> m_tintColor;
    QColor m_inheritedTint = QColor(0, 122, 255);
};

}  // namespace vl
