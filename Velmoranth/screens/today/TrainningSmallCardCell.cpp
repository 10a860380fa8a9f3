/*
 * Draws one training card from a fixed table of four drills. configure looks the mode up, then
 * sets the title, the faded subtitle, the illustration and the background from that row. The
 * illustration and labels are children of the background image view, which resizeEvent stretches
 * over the whole cell, so the rounded ground frames the content.
 */
#include "TrainningSmallCardCell.h"

#include "TodayMetrics.h"

#include <ColorWithAlpha.h>
#include <ImageView.h>
#include <MemoModeText.h>
#include <ScreenParts.h>
#include <Strings.h>
#include <SystemFont.h>
#include <VLStyle.h>

#include <QLabel>
#include <QVBoxLayout>

#include <array>
#include <optional>

namespace {

struct TrainingCard {
    MemoMode mode;
    const char* titleKey;
    QColor titleColor;
    qreal subtitleAlpha;
    const char* cardImage;
    const char* backgroundImage;
};

// The four drills of the strip; each subtitle is its mode's own subtitle.
const std::array<TrainingCard, 4>& trainingCards() {
    // This is a function-local static, so the table is built once, on first use, and shared by
    // configure and pictureNames.
    static const std::array<TrainingCard, 4> cards{{
        {MemoMode::spell, "title.spell", VLStyle::cream(), 0.65, "spell_hint", "red_bg"},
        {MemoMode::number, "title.numbers", Qt::black, 0.44, "numbers_hint", "yellow_bg"},
        {MemoMode::calender, "title.date", Qt::white, 0.67, "date_hint", "blue_bg"},
        {MemoMode::practice, "title.practice", Qt::white, 0.67, "pantone", "purple_bg"},
    }};
    return cards;
}

std::optional<TrainingCard> cardFor(MemoMode mode) {
    // A linear search over the four rows; it returns a copy of the row, or none for a mode with no
    // row.
    for (const TrainingCard& card : trainingCards()) {
        if (card.mode == mode)
            return card;
    }
    return std::nullopt;
}

constexpr int kIllustrationSide = 36;

}  // namespace

TrainningSmallCardCell::TrainningSmallCardCell(QWidget* parent)
    : VLInteractiveCell(parent),
      m_bgImageView(new vl::ImageView(this)),
      m_cardImageView(new vl::ImageView(m_bgImageView)),
      m_titleLabel(new QLabel(m_bgImageView)),
      m_subTitleLabel(new QLabel(m_bgImageView)) {
    m_bgImageView->setContentMode(vl::ImageView::ContentMode::scaleAspectFill);
    m_bgImageView->layer().cornerRadius = today::cardCornerRadius;
    m_cardImageView->setContentMode(vl::ImageView::ContentMode::scaleAspectFit);
    m_cardImageView->setFixedSize(kIllustrationSide, kIllustrationSide);
    m_titleLabel->setFont(vl::systemFont(16, QFont::Bold));
    m_subTitleLabel->setFont(vl::systemFont(11, QFont::Medium));
    for (QLabel* label : {m_titleLabel, m_subTitleLabel}) {
        // Plain text keeps the translated titles from being read as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }

    auto* card = new QVBoxLayout(m_bgImageView);
    card->setContentsMargins(11, 12, 9, 10);
    card->setSpacing(2);
    card->addWidget(m_cardImageView, 0, Qt::AlignLeft);
    // The stretch pushes the title and subtitle to the bottom edge and leaves the illustration at
    // the top left.
    card->addStretch();
    card->addWidget(m_titleLabel);
    card->addWidget(m_subTitleLabel);
}

QStringList TrainningSmallCardCell::pictureNames() {
    QStringList names;
    for (const TrainingCard& card : trainingCards())
        names << card.cardImage << card.backgroundImage;
    return names;
}

void TrainningSmallCardCell::configure(MemoMode mode) {
    const std::optional<TrainingCard> card = cardFor(mode);
    if (!card)
        return;
    setLabelTextColor(m_titleLabel, card->titleColor);
    m_titleLabel->setText(vl::Strings::text(card->titleKey));
    // The subtitle reuses the title colour at the row's alpha; for example, the numbers card gets
    // black at 0.44.
    setLabelTextColor(m_subTitleLabel, withAlpha(card->titleColor, card->subtitleAlpha));
    m_subTitleLabel->setText(MemoModeText::subtitle(mode));
    m_cardImageView->setImage(vl::Image::named(card->cardImage));
    m_bgImageView->setImage(vl::Image::named(card->backgroundImage));
    setAccessibleName(m_titleLabel->text());
    setAccessibleDescription(m_subTitleLabel->text());
}

void TrainningSmallCardCell::resizeEvent(QResizeEvent* event) {
    VLInteractiveCell::resizeEvent(event);
    // The ground is not in any layout of the cell, so it has to be resized here to cover the cell.
    m_bgImageView->setGeometry(rect());
}
