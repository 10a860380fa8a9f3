/*
 * Builds the about-row card. The labels and icon sit inside a rounded LayerView that fills the
 * cell: the icon on the left, the title and description stacked and vertically centred on the
 * right. setContent fills them and names the row for screen readers. applyAppearance sets the card
 * colour, greys the title and fades the icon when the cell is disabled. It runs again on
 * appearance or enabled changes.
 */
#include "AppIntroCell.h"

#include "Appearance.h"
#include "AboutCardColors.h"
#include "TodayMetrics.h"

#include <ImageView.h>
#include <LayerView.h>
#include <ScreenParts.h>
#include <Strings.h>
#include <SystemColors.h>
#include <SystemFont.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kIconSide = 54;
constexpr qreal kUnavailableIconAlpha = 0.4;

}  // namespace

AppIntroCell::AppIntroCell(QWidget* parent)
    : VLInteractiveCell(parent),
      m_backgroundColorView(new vl::LayerView(this)),
      m_titleLabel(new QLabel(m_backgroundColorView)),
      m_descLabel(new QLabel(vl::Strings::text("title.tovask_desc"), m_backgroundColorView)),
      m_iconImageView(new vl::ImageView(m_backgroundColorView)) {
    m_backgroundColorView->layer().cornerRadius = today::cardCornerRadius;
    m_titleLabel->setFont(vl::systemFont(17, QFont::DemiBold));
    m_descLabel->setFont(vl::systemFont(14));
    for (QLabel* label : {m_titleLabel, m_descLabel}) {
        // Plain text, so titles containing markup characters show literally.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
    }
    m_iconImageView->setContentMode(vl::ImageView::ContentMode::scaleAspectFit);
    m_iconImageView->setFixedSize(kIconSide, kIconSide);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // The stretches above and below centre the title and description vertically in the card.
    texts->addStretch();
    texts->addWidget(m_titleLabel);
    texts->addWidget(m_descLabel);
    texts->addStretch();

    auto* card = new QHBoxLayout(m_backgroundColorView);
    card->setContentsMargins(16, 8, 16, 8);
    card->setSpacing(14);
    card->addWidget(m_iconImageView, 0, Qt::AlignVCenter);
    // Stretch 1 gives the texts all the width left after the 54-wide icon and the 14 spacing.
    card->addLayout(texts, 1);

    auto* cell = new QVBoxLayout(this);
    cell->setContentsMargins(0, 0, 0, 0);
    cell->addWidget(m_backgroundColorView);
    applyAppearance();
}

void AppIntroCell::setContent(const QString& title, const QString& description, const vl::Image& icon) {
    m_titleLabel->setText(title);
    m_descLabel->setText(description);
    m_iconImageView->setImage(icon);
    setAccessibleName(title);
    setAccessibleDescription(description);
}

QSize AppIntroCell::sizeHint() const {
    return QSize(VLInteractiveCell::sizeHint().width(), preferredHeight);
}

void AppIntroCell::changeEvent(QEvent* event) {
    VLInteractiveCell::changeEvent(event);
    // EnabledChange is handled too, because the enabled state drives the title colour and the icon
    // alpha.
    if (vl::Appearance::changedBy(event) || event->type() == QEvent::EnabledChange)
        applyAppearance();
}

void AppIntroCell::applyAppearance() {
    m_backgroundColorView->layer().backgroundColor = aboutCardColor.resolved();
    m_backgroundColorView->update();
    // A row with nowhere to go is greyed, its picture faded.
    setLabelTextColor(m_titleLabel, isEnabled() ? vl::SystemColors::label() : vl::SystemColors::secondaryLabel());
    setLabelTextColor(m_descLabel, vl::SystemColors::secondaryLabel());
    m_iconImageView->setAlpha(isEnabled() ? 1.0 : kUnavailableIconAlpha);
}
