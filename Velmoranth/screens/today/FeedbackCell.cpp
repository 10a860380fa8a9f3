/*
 * Builds the feedback card: a title, a description and a version line, stacked and vertically
 * centred inside a rounded LayerView. All three texts are fixed at construction from the strings
 * and the app version. applyAppearance sets the card colour and the text colours, and reruns only
 * on appearance changes; there is no greyed disabled state.
 */
#include "FeedbackCell.h"

#include <Appearance.h>
#include <AppVersion.h>
#include <LayerView.h>
#include <ScreenParts.h>
#include <Strings.h>
#include <SystemColors.h>
#include <makeWrappingLabel.h>

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "AboutCardColors.h"

namespace {

constexpr qreal kCornerRadius = 8;

}  // namespace

FeedbackCell::FeedbackCell(QWidget* parent)
    : VLInteractiveCell(parent),
      m_backgroundColorView(new vl::LayerView(this)),
      m_subTitleLabel(
          makeWrappingLabel(m_backgroundColorView, 14, QFont::Normal, vl::Strings::text("title.feedback_desc"))),
      m_titleLabel(makeWrappingLabel(m_backgroundColorView, 17, QFont::DemiBold, vl::Strings::text("title.feedback"))),
      m_versionLabel(makeWrappingLabel(m_backgroundColorView, 12, QFont::Normal, versionText(appVersion()))) {
    m_backgroundColorView->layer().cornerRadius = kCornerRadius;

    auto* card = new QVBoxLayout(m_backgroundColorView);
    card->setContentsMargins(16, 8, 16, 8);
    card->setSpacing(2);
    card->addStretch();
    card->addWidget(m_titleLabel);
    card->addWidget(m_subTitleLabel);
    card->addWidget(m_versionLabel);
    card->addStretch();

    auto* cell = new QVBoxLayout(this);
    cell->setContentsMargins(0, 0, 0, 0);
    cell->addWidget(m_backgroundColorView);
    // The screen-reader name and description copy the labels' texts.
    setAccessibleName(m_titleLabel->text());
    setAccessibleDescription(m_subTitleLabel->text());
    applyAppearance();
}

QString FeedbackCell::versionText(const std::optional<QString>& version) {
    // Without a version, the text is empty, so the label stays in the stack with no text.
    return version ? vl::Strings::format("title.version", {*version}) : QString();
}

QSize FeedbackCell::sizeHint() const { return QSize(VLInteractiveCell::sizeHint().width(), preferredHeight); }

void FeedbackCell::changeEvent(QEvent* event) {
    VLInteractiveCell::changeEvent(event);
    if (vl::Appearance::changedBy(event)) applyAppearance();
}

void FeedbackCell::applyAppearance() {
    m_backgroundColorView->layer().backgroundColor = aboutCardColor.resolved();
    m_backgroundColorView->update();
    setLabelTextColor(m_titleLabel, vl::SystemColors::label());
    setLabelTextColor(m_subTitleLabel, vl::SystemColors::secondaryLabel());
    setLabelTextColor(m_versionLabel, vl::SystemColors::secondaryLabel());
}
