#pragma once

#include "Image.h"
#include "Layer.h"

#include <QAbstractButton>
#include <QMarginsF>

#include <optional>

namespace vl {

// A button that is a picture: the image fitted, proportions kept, inside its
// content insets, over the button's layer; drawn as a template in the tint
// colour when it has one.
class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ImageButton(const Image& image, QWidget* parent = nullptr);

    const Image& image() const { return m_image; }
    std::optional<QColor> tintColor() const { return m_tintColor; }
    void setTintColor(std::optional<QColor> color);
    QMarginsF contentInsets() const { return m_insets; }
    void setContentInsets(const QMarginsF& insets);
    Layer& layer() { return m_layer; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Image m_image;
    Image m_shown;
    std::optional<QColor> m_tintColor;
    QMarginsF m_insets;
    Layer m_layer;
};

}  // namespace vl
