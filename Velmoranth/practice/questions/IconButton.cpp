/*
 * A fixed-size round button. It draws an optional translucent disc, then the named image tinted
 * and scaled to fit iconSide, then a focus ring in the tint. makeSpeaker builds the question
 * screens' speaker, names it and shows it. setColors re-tints the image from its name on every
 * call.
 */
#include "IconButton.h"

#include "ColorWithAlpha.h"

#include <FocusRing.h>
#include <nameControl.h>

#include <QPainter>

IconButton* IconButton::makeSpeaker(QWidget* parent, const QColor& panel, const QColor& tint) {
    // A 34-point button with a 20-point icon.
    auto* speaker = new IconButton("white-speaker", speakerSide, 20, parent);
    speaker->setColors(panel, tint);
    vl::nameControl(speaker, "hint.play_sound");
    speaker->show();
    return speaker;
}

IconButton::IconButton(const QString& imageName, int side, int iconSide, QWidget* parent)
    : QAbstractButton(parent), m_imageName(imageName), m_side(side), m_iconSide(iconSide),
      m_icon(vl::Image::named(imageName)) {
    setFixedSize(side, side);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void IconButton::setColors(std::optional<QColor> disc, const QColor& tint) {
    // The disc is stored at 0.2 alpha, whatever alpha the given colour had.
    m_disc = disc ? std::optional<QColor>(withAlpha(*disc, 0.2)) : std::nullopt;
    m_tint = tint;
    // Tinting starts again from the named image, so repeated calls do not stack tints.
    m_icon = vl::Image::named(m_imageName).tinted(tint);
    update();
}

void IconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_disc) {
        QColor disc = *m_disc;
        // While pressed, the disc's alpha doubles to 0.4.
        if (isDown())
            disc = withAlpha(disc, 0.4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(disc);
        painter.drawEllipse(rect());
    }
    if (!m_icon.isNull()) {
        painter.save();
        // A disabled button, or one pressed without a disc to darken, dims its icon to 45%.
        if (!isEnabled() || (isDown() && !m_disc))
            painter.setOpacity(0.45);
        QSizeF size = m_icon.size();
        // Example: a 40×20 image with an iconSide of 20 scales to 20×10 and is centred in the
        // button.
        size.scale(QSizeF(m_iconSide, m_iconSide), Qt::KeepAspectRatio);
        QRectF target(QPointF(0, 0), size);
        target.moveCenter(QRectF(rect()).center());
        m_icon.draw(painter, target);
        painter.restore();
    }
    // A radius of half the height fits the ring to the round button.
    vl::FocusRing::paint(painter, *this, QRectF(rect()), height() / 2.0, m_tint);
}
