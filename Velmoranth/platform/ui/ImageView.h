#pragma once

#include "Image.h"
#include "Layer.h"

#include <QWidget>

#include <optional>

namespace vl {

// Shows one image inside its bounds, scaled by its content mode.
class ImageView : public QWidget {
    Q_OBJECT
public:
    enum class ContentMode { scaleToFill, scaleAspectFit, scaleAspectFill, center };

    explicit ImageView(QWidget* parent = nullptr);

    const Image& image() const { return m_image; }
    void setImage(const Image& image);
    ContentMode contentMode() const { return m_contentMode; }
    void setContentMode(ContentMode mode);
    // When set, the image is drawn as a template in this colour.
    std::optional<QColor> tintColor() const { return m_tintColor; }
    void setTintColor(std::optional<QColor> color);
    Layer& layer() { return m_layer; }
    // How opaque the whole view draws, from 0 (not at all) to 1.
    qreal alpha() const { return m_alpha; }
    void setAlpha(qreal alpha);

    // Where the image lands inside `bounds` for a mode (may overflow for aspect fill).
    static QRectF imageRect(QSizeF imageSize, const QRectF& bounds, ContentMode mode);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Image m_image;
    Image m_tinted;
    ContentMode m_contentMode = ContentMode::scaleToFill;
    std::optional<QColor> m_tintColor;
    Layer m_layer;
    qreal m_alpha = 1.0;
};

}  // namespace vl
