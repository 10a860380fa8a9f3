#pragma once

#include "Image.h"

#include <QAbstractButton>
#include <QColor>

#include <optional>

// A round button showing a picture in a tint colour, over a faint disc when
// it has one: the speaker that plays a pronunciation again, the tile
// screen's delete key. Tab reaches it; it shows focus with the ring in its
// tint. Whoever makes one names it (vl::nameControl): it shows no words.
class IconButton : public QAbstractButton {
    Q_OBJECT
public:
    // The speaker of the question screens: 34 points round.
    static constexpr int speakerSide = 34;
    static IconButton* makeSpeaker(QWidget* parent, const QColor& panel, const QColor& tint);

    IconButton(const QString& imageName, int side, int iconSide, QWidget* parent = nullptr);

    // The disc is drawn in `disc` at a fifth of its opacity.
    void setColors(std::optional<QColor> disc, const QColor& tint);
    QColor tint() const { return m_tint; }

    QSize sizeHint() const override { return {m_side, m_side}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_imageName;
    int m_side;
    int m_iconSide;
    vl::Image m_icon;
    std::optional<QColor> m_disc;
    QColor m_tint = Qt::white;
};
