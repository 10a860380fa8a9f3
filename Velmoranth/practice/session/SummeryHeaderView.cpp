/*
 * Lays out the header's title and description at the bottom of its height, and keeps the title's
 * font fitted to the width as the text and size change.
 */
#include "SummeryHeaderView.h"

#include "ColorWithAlpha.h"
#include "ScreenParts.h"

#include <SystemFont.h>

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Full title size; the fitted font never drops below half of it, 15.
constexpr qreal titleSize = 30;
// Lines the texts up with the rows' prompts.
constexpr int horizontalMargin = 4;

}  // namespace

SummeryHeaderView::SummeryHeaderView(QWidget* parent)
    : QWidget(parent), m_summeryTitleLabel(new QLabel), m_summeryDescLabel(new QLabel) {
    m_summeryTitleLabel->setFont(vl::boldSystemFont(titleSize));
    m_summeryDescLabel->setFont(vl::systemFont(15));
    setLabelTextColor(m_summeryTitleLabel, Qt::white);
    setLabelTextColor(m_summeryDescLabel, withAlpha(Qt::white, 0.5));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(horizontalMargin, 20, horizontalMargin, 10);
    layout->setSpacing(8);
    // The stretch above pushes both labels down to the bottom of the header.
    layout->addStretch(1);
    layout->addWidget(m_summeryTitleLabel);
    layout->addWidget(m_summeryDescLabel);
}

void SummeryHeaderView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resize changes the room available, so the title is refitted.
    fitTitle();
}

void SummeryHeaderView::fitTitle() {
    // The room is the width less both side margins, so a 300-wide header fits the title into 292.
    QFont font = vl::fontFittingWidth(vl::boldSystemFont(titleSize), m_summeryTitleLabel->text(),
                                      width() - 2 * horizontalMargin);
    // Never below half size, however long the title.
    font.setPixelSize(qMax(font.pixelSize(), int(titleSize / 2)));
    m_summeryTitleLabel->setFont(font);
}
