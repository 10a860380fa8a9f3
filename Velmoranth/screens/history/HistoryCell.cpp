/*
 * Draws one history article as a card: a background image view holding a fixed-size icon beside a
 * column of three wrapping labels, all filled from an optional HistoryData. The constructor builds
 * the layouts and applies the current appearance once, and changeEvent applies it again on each
 * later appearance change, swapping the light picture ground for a plain grey fill when dark.
 * setHistory and prepareForReuse work as a pair for recycled cells: one writes the texts, icon and
 * accessible name, the other clears them. Height follows the wrapped texts but never drops below
 * preferredHeight.
 */
#include "HistoryCell.h"

#include <Appearance.h>
#include <Image.h>
#include <ImageView.h>
#include <ScreenParts.h>
#include <SystemColors.h>
#include <makeWrappingLabel.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The icon keeps this fixed square, so the text column's width is whatever the card has left.
constexpr int iconSide = 56;
// 16 left and right, 12 top and bottom: 12 + 56 + 12 = 80, so a card with short texts still takes
// preferredHeight (93).
constexpr QMargins cardPadding(16, 12, 16, 12);
// The patterned ground is a light picture; dark screens get a plain raised grey.
const QColor darkGround(28, 28, 30);

}  // namespace

// The icon and labels are children of the background view, so they sit over its ground and move
// with it.
HistoryCell::HistoryCell(QWidget* parent)
    : VLInteractiveCell(parent),
      m_bgImageView(new vl::ImageView(this)),
      m_iconImageView(new vl::ImageView(m_bgImageView)),
      m_historyShortDescLabel(makeWrappingLabel(m_bgImageView, 13, QFont::Normal)),
      m_historyTimeLabel(makeWrappingLabel(m_bgImageView, 12, QFont::Normal)),
      m_historyNameLabel(makeWrappingLabel(m_bgImageView, 17, QFont::DemiBold)) {
    m_bgImageView->layer().cornerRadius = cornerRadius;
    // Aspect fill crops the patterned ground to cover any card width, while the icon uses fit so
    // it is never cropped.
    m_bgImageView->setContentMode(vl::ImageView::ContentMode::scaleAspectFill);
    m_iconImageView->setContentMode(vl::ImageView::ContentMode::scaleAspectFit);
    m_iconImageView->setFixedSize(iconSide, iconSide);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_historyNameLabel);
    texts->addWidget(m_historyTimeLabel);
    texts->addWidget(m_historyShortDescLabel);

    auto* card = new QHBoxLayout(m_bgImageView);
    card->setContentsMargins(cardPadding);
    card->setSpacing(14);
    card->addWidget(m_iconImageView, 0, Qt::AlignVCenter);
    // Stretch 1 hands the text column all the width the icon does not use, so the labels wrap
    // against it.
    card->addLayout(texts, 1);

    auto* cell = new QVBoxLayout(this);
    cell->setContentsMargins(0, 0, 0, 0);
    cell->addWidget(m_bgImageView);
    // Needed here because changeEvent only reacts to later appearance changes.
    applyAppearance();
}

void HistoryCell::setHistory(std::optional<HistoryData> history) {
    m_history = std::move(history);
    // An empty optional is still stored, but the labels, icon and accessible texts keep the
    // previous article until prepareForReuse clears them.
    if (!m_history) return;
    m_historyShortDescLabel->setText(m_history->localizedShortDesc());
    m_historyTimeLabel->setText(m_history->localizedHistoryTime());
    m_historyNameLabel->setText(m_history->localizedName());
    m_iconImageView->setImage(vl::Image::named(m_history->icon));
    setAccessibleName(m_historyNameLabel->text());
    // Joined as "period. short description" so a screen reader reads both after the name.
    setAccessibleDescription(m_historyTimeLabel->text() + ". " + m_historyShortDescLabel->text());
    // New texts can change how many lines wrap, and with them heightForWidth.
    updateGeometry();
}

void HistoryCell::prepareForReuse() {
    // Only what is shown is cleared; m_history keeps the old article until setHistory replaces it.
    for (QLabel* label : {m_historyShortDescLabel, m_historyTimeLabel, m_historyNameLabel}) label->clear();
    m_iconImageView->setImage(vl::Image());
    setAccessibleName(QString());
    setAccessibleDescription(QString());
}

// If the laid-out texts need 70 at this width, the result is 93; if they need 120, it is 120.
int HistoryCell::heightForWidth(int width) const { return qMax(preferredHeight, layout()->totalHeightForWidth(width)); }

// The hint's height is the minimum; the real height comes from heightForWidth.
QSize HistoryCell::sizeHint() const { return QSize(VLInteractiveCell::sizeHint().width(), preferredHeight); }

void HistoryCell::changeEvent(QEvent* event) {
    VLInteractiveCell::changeEvent(event);
    if (vl::Appearance::changedBy(event)) applyAppearance();
}

void HistoryCell::applyAppearance() {
    const bool dark = vl::Appearance::isDark();
    // Dark uses no image and a fill colour; light uses the image and no fill, so the two never
    // stack.
    m_bgImageView->setImage(dark ? vl::Image() : vl::Image::named(lightGround));
    m_bgImageView->layer().backgroundColor = dark ? std::optional<QColor>(darkGround) : std::nullopt;
    // The layer fields are assigned directly, so a repaint is requested explicitly.
    m_bgImageView->update();
    // Colours are read again each time because the system colours differ per appearance.
    setLabelTextColor(m_historyNameLabel, vl::SystemColors::label());
    setLabelTextColor(m_historyTimeLabel, vl::SystemColors::secondaryLabel());
    setLabelTextColor(m_historyShortDescLabel, vl::SystemColors::secondaryLabel());
}
