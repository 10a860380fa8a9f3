/*
 * Lays out one weekday card: a 64-point rounded bubble image at the top centre with a 40-point
 * picture inside it, and three centred text lines stacked beneath. setWeekDay fills the texts and
 * picks both images by the day's romaji. The highlight is held only as the shadow's opacity, which
 * prepareForReuse sets to 0 and highlightToday sets to 1. Appearance changes re-colour the labels
 * and swap a highlighted card's dark shadow for a light glow.
 */
#include "WeekDayCell.h"

#include <Appearance.h>
#include <ImageView.h>
#include <ScreenParts.h>
#include <ShadowView.h>
#include <SystemColors.h>
#include <SystemFont.h>

#include <QEvent>
#include <QLabel>

namespace {

constexpr int kBubbleSide = 64;
constexpr int kPictureSide = 40;
const vl::DropShadow kTodayShadow{.radius = 10, .offset = {0, 10}, .color = QColor(0, 0, 0, 26), .opacity = 1};
// A dark shadow is lost on the dark screen: there a soft light glow lifts the card.
const vl::DropShadow kTodayGlow{.radius = 10, .offset = {0, 4}, .color = QColor(255, 255, 255, 56), .opacity = 1};

vl::DropShadow todayShadow() {
    return vl::Appearance::isDark() ? kTodayGlow : kTodayShadow;
}

QLabel* makeLine(QWidget* parent, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

WeekDayCell::WeekDayCell(QWidget* parent)
    : VLInteractiveCell(parent),
      m_shadowView(new vl::ShadowView(this)),
      m_bubbleImageView(new vl::ImageView(this)),
      m_imageView(new vl::ImageView(this)),
      m_nameLabel(makeLine(this, vl::japaneseFont(14, QFont::Bold))),
      m_kanaLabel(makeLine(this, vl::japaneseFont(11, QFont::Medium))),
      m_chineseLabel(makeLine(this, vl::systemFont(11))) {
    m_bubbleImageView->setContentMode(vl::ImageView::ContentMode::scaleAspectFill);
    m_bubbleImageView->layer().cornerRadius = cornerRadius;
    m_imageView->setContentMode(vl::ImageView::ContentMode::scaleAspectFit);
    // The card and its bubble use the same cornerRadius, so their corners round alike.
    layer().cornerRadius = cornerRadius;
    applyAppearance();
}

void WeekDayCell::setWeekDay(std::optional<CalenderData> weekDay) {
    m_weekDay = std::move(weekDay);
    if (!m_weekDay)
        return;
    m_nameLabel->setText(m_weekDay->kanji);
    m_kanaLabel->setText(m_weekDay->hiragana);
    // A day with no meaning shows an empty third line.
    m_chineseLabel->setText(m_weekDay->localizedSignificance().value_or(QString()));
    // Both images are looked up by the romaji, under week_image/ for the picture and color_bubble/
    // for the bubble.
    m_imageView->setImage(vl::Image::named("week_image/" + m_weekDay->romaji));
    m_bubbleImageView->setImage(vl::Image::named("color_bubble/" + m_weekDay->romaji));
    setAccessibleName(m_weekDay->kanji);
    // Takes the meaning from the label just set, so the spoken description matches what is shown.
    setAccessibleDescription(m_weekDay->hiragana + u' ' + m_chineseLabel->text());
}

bool WeekDayCell::isHighlighted() const {
    // The highlight is read back from the shadow itself; no separate flag is kept.
    return m_shadowView->shadow().opacity > 0;
}

void WeekDayCell::highlightToday() {
    m_shadowView->setShadow(todayShadow());
}

void WeekDayCell::prepareForReuse() {
    // Undoes any shrink a press may have left on a reused card.
    setTransformScale(1.0);
    // A copy of the today shadow at opacity 0, so isHighlighted reads false until highlightToday
    // runs.
    vl::DropShadow none = kTodayShadow;
    none.opacity = 0;
    m_shadowView->setShadow(none);
}

QRect WeekDayCell::bubbleRect() const {
    // Centred across the width at the top: on a card 93 wide, x is 14 and the bubble spans 14 to
    // 77.
    return QRect((width() - kBubbleSide) / 2, 0, kBubbleSide, kBubbleSide);
}

void WeekDayCell::resizeEvent(QResizeEvent* event) {
    VLInteractiveCell::resizeEvent(event);
    const QRect bubble = bubbleRect();
    m_shadowView->setGeometry(rect());
    m_shadowView->setShape(bubble, cornerRadius);
    m_bubbleImageView->setGeometry(bubble);
    QRect picture(0, 0, kPictureSide, kPictureSide);
    picture.moveCenter(bubble.center());
    m_imageView->setGeometry(picture);
    // The labels start 4 below the bubble, and each is as tall as its own size hint. For a 64
    // bubble at top 0, bottom() is 63, so the name starts at 67.
    int top = bubble.bottom() + 4;
    for (QLabel* label : {m_nameLabel, m_kanaLabel, m_chineseLabel}) {
        const int height = label->sizeHint().height();
        label->setGeometry(0, top, width(), height);
        top += height;
    }
}

void WeekDayCell::changeEvent(QEvent* event) {
    VLInteractiveCell::changeEvent(event);
    if (vl::Appearance::changedBy(event))
        applyAppearance();
}

void WeekDayCell::applyAppearance() {
    // A highlighted card calls highlightToday again so that it switches between the shadow and the
    // glow.
    if (isHighlighted())
        highlightToday();
    setLabelTextColor(m_nameLabel, vl::SystemColors::label());
    setLabelTextColor(m_kanaLabel, vl::SystemColors::secondaryLabel());
    setLabelTextColor(m_chineseLabel, vl::SystemColors::secondaryLabel());
}
