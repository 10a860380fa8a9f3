/*
 * Builds the Today screen's big card cell. A shadow view spans the whole cell, and a rounded
 * picture card sits above it. The card holds the title and subtitle on the left and, on the right,
 * either the large hint text or a book picture. configure() sets the texts and picks the style
 * from the card type, setStyle() recolours and swaps the pictures, and prepareForReuse() restores
 * what the constructor set. resizeEvent() keeps the bottom kShadowRoom pixels free for the shadow.
 */
#include "TodayBigCardCell.h"

#include "AboutCardColors.h"
#include "StaticTextField.h"
#include "TodayMetrics.h"

#include "Appearance.h"
#include <ColorWithAlpha.h>
#include <ImageView.h>
#include <ScreenParts.h>
#include <ShadowView.h>
#include <SystemFont.h>
#include <VLStyle.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Room under the card for its shadow, which falls 10 points down and fades
// out within the cell.
constexpr int kShadowRoom = 28;
constexpr int kHintImageSide = 64;
const QColor kShadowColor = QColor::fromRgbF(96 / 255.f, 133 / 255.f, 97 / 255.f, 0.52f);

// The hint is the lesson's kana.
QFont resetHintFont() {
    // prepareForReuse() calls this to undo configure()'s switch to the system font, so both places
    // get the same kana font.
    return vl::japaneseFont(82, QFont::DemiBold);
}

void setHintTextColor(StaticTextField* field, const QColor& color) {
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, color);
    field->setPalette(palette);
}

}  // namespace

// The shadow view is created before the card, so Qt stacks the card above it. The labels are
// children of the card, so they move with it.
TodayBigCardCell::TodayBigCardCell(QWidget* parent)
    : VLInteractiveCell(parent),
      m_shadowView(new vl::ShadowView(this)),
      m_bgImageView(new vl::ImageView(this)),
      m_titleLabel(new QLabel(m_bgImageView)),
      m_subTitleLabel(new QLabel(m_bgImageView)),
      m_hintLabel(new StaticTextField(m_bgImageView)),
      m_hintImageView(new vl::ImageView(m_bgImageView)) {
    // It stays hidden until applyShadow(). configure() returns early for review cards, so they
    // never get a shadow.
    m_shadowView->hide();

    m_bgImageView->setContentMode(vl::ImageView::ContentMode::scaleAspectFill);
    m_bgImageView->layer().cornerRadius = today::cardCornerRadius;

    m_titleLabel->setFont(vl::systemFont(26, QFont::Bold));
    m_subTitleLabel->setFont(vl::systemFont(16, QFont::Medium));
    for (QLabel* label : {m_titleLabel, m_subTitleLabel})
        label->setTextFormat(Qt::PlainText);
    m_hintLabel->setFont(resetHintFont());
    // Rounded to -6, this becomes negative top and bottom text margins, so the tall glyph's text
    // area reaches past the field's edges rather than being trimmed.
    m_hintLabel->setInsetY(-6);
    m_hintLabel->setMinimumWidth(120);
    m_hintImageView->setContentMode(vl::ImageView::ContentMode::scaleAspectFit);
    m_hintImageView->setFixedSize(kHintImageSide, kHintImageSide);
    // Only the light grey style shows this, and it hides the hint text in its place.
    m_hintImageView->hide();

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    // The stretches above and below centre the title and subtitle vertically in the card.
    texts->addStretch();
    texts->addWidget(m_titleLabel);
    texts->addWidget(m_subTitleLabel);
    texts->addStretch();

    auto* card = new QHBoxLayout(m_bgImageView);
    card->setContentsMargins(26, 0, 20, 0);
    // Stretch 1 gives the texts all spare width, which pushes the hint and its picture against the
    // 20-pixel right margin.
    card->addLayout(texts, 1);
    card->addWidget(m_hintLabel, 0, Qt::AlignVCenter);
    card->addWidget(m_hintImageView, 0, Qt::AlignVCenter);
}

void TodayBigCardCell::setStyle(CardStyle style) {
    m_style = style;
    switch (style) {
    case CardStyle::green:
        setLabelTextColor(m_titleLabel, VLStyle::cream());
        setLabelTextColor(m_subTitleLabel, withAlpha(VLStyle::cream(), 0.73));
        setHintTextColor(m_hintLabel, VLStyle::cream());
        m_hintLabel->show();
        // With no background colour, only the green picture shows.
        m_bgImageView->layer().backgroundColor = std::nullopt;
        m_bgImageView->setImage(vl::Image::named(lessonGround));
        break;
    case CardStyle::lightGray: {
        // The appearance is read at each call, so changeEvent() can re-run this case to recolour
        // after a switch to or from dark.
        const bool dark = vl::Appearance::isDark();
        const QColor text = dark ? Qt::white : Qt::black;
        setLabelTextColor(m_titleLabel, text);
        setLabelTextColor(m_subTitleLabel, withAlpha(text, dark ? 0.6 : 0.37));
        m_hintLabel->hide();
        m_hintImageView->setImage(vl::Image::named("book"));
        m_hintImageView->show();
        // The grey picture is a light one; dark screens get the about rows' raised grey.
        m_bgImageView->layer().backgroundColor = dark ? std::optional<QColor>(aboutCardColor.dark) : std::nullopt;
        // In the dark appearance an empty image lets the raised grey colour show. In the light
        // appearance the picture shows and there is no colour.
        m_bgImageView->setImage(dark ? vl::Image() : vl::Image::named(reviewGround));
        break;
    }
    }
}

// A review card stops at the grey style, so its lesson and hint text stay as prepareForReuse()
// left them.
void TodayBigCardCell::configure(const CardData& card) {
    m_titleLabel->setText(card.title);
    m_subTitleLabel->setText(card.subTitle);
    setAccessibleName(card.title);
    setAccessibleDescription(card.subTitle);
    if (card.cardType == CardType::review) {
        setStyle(CardStyle::lightGray);
        return;
    }
    // prepareForReuse() must run first: a card without a lesson only swaps the hint to a 60-point
    // system font and keeps whatever lesson an earlier card stored.
    if (card.lesson)
        m_lesson = card.lesson;
    else
        m_hintLabel->setFont(vl::systemFont(60));
    // A card without hint text shows an empty hint.
    m_hintLabel->setText(card.hintTitle.value_or(QString()));
    setStyle(CardStyle::green);
    applyShadow();
}

void TodayBigCardCell::applyShadow() {
    m_shadowView->show();
    m_shadowView->setShadow({.radius = 19, .offset = {0, 10}, .color = kShadowColor, .opacity = 1});
}

// This undoes everything configure() and setStyle() change except the colours and the card's
// ground. The next configure() always sets those again through setStyle().
void TodayBigCardCell::prepareForReuse() {
    m_shadowView->hide();
    m_hintImageView->setImage(vl::Image());
    m_hintImageView->hide();
    m_hintLabel->show();
    m_subTitleLabel->clear();
    m_titleLabel->clear();
    m_hintLabel->clear();
    m_lesson.reset();
    m_hintLabel->setFont(resetHintFont());
}

QSize TodayBigCardCell::sizeHint() const {
    // The width comes from the base class. The height is fixed: 142, of which 28 is shadow room,
    // which leaves a 114-high card.
    return QSize(VLInteractiveCell::sizeHint().width(), preferredHeight);
}

QRect TodayBigCardCell::cardRect() const {
    // For example, a 375×142 cell gives a 375×114 card at the top.
    return rect().adjusted(0, 0, 0, -kShadowRoom);
}

void TodayBigCardCell::changeEvent(QEvent* event) {
    VLInteractiveCell::changeEvent(event);
    // Only the grey style depends on the appearance. Green uses fixed cream colours and its
    // picture, so it is left alone.
    if (vl::Appearance::changedBy(event) && m_style == CardStyle::lightGray)
        setStyle(CardStyle::lightGray);
}

void TodayBigCardCell::resizeEvent(QResizeEvent* event) {
    VLInteractiveCell::resizeEvent(event);
    // The shadow view covers the whole cell, so the card-shaped shadow, offset 10 down, can draw
    // into the room below the card.
    m_shadowView->setGeometry(rect());
    m_shadowView->setShape(cardRect(), today::cardCornerRadius);
    m_bgImageView->setGeometry(cardRect());
}
