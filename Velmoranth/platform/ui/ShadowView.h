#pragma once

#include "DropShadow.h"

#include <QImage>
#include <QWidget>

#include <future>

namespace vl {

// A view that draws only a drop shadow: the shadow of a rounded rectangle
// (`shape`, in this view's coordinates) cast onto whatever lies behind. Put
// it under the view that casts the shadow, with room around the shape.
// Until it first paints, the view works its shadow out on a pool thread as
// soon as it knows both shadow and shape, so a window's first paint does not
// wait for the blur.
class ShadowView : public QWidget {
    Q_OBJECT
public:
    explicit ShadowView(QWidget* parent = nullptr);

    const DropShadow& shadow() const { return m_shadow; }
    void setShadow(const DropShadow& shadow);
    QRectF shape() const { return m_shape; }
    void setShape(const QRectF& shape, qreal cornerRadius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void renderAhead();
    QImage takeRendered(qreal devicePixelRatio);

    DropShadow m_shadow;
    QRectF m_shape;
    qreal m_cornerRadius = 0;
    // The blurred shape, made again only when the size or shadow changes.
    QImage m_rendered;
    // The screen density the shadow was rendered for (its own may be lower).
    qreal m_renderedRatio = 0;
    // The shadow being worked out ahead, and for which density.
    std::shared_future<QImage> m_ahead;
    qreal m_aheadRatio = 0;
    bool m_painted = false;
};

}  // namespace vl
