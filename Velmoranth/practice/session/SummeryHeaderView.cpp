#include "SummeryHeaderView.h"

#include "ColorWithAlpha.h"
#include "ScreenParts.h"

#include <SystemFont.h>

#include <QLabel>
#include <QVBoxLayout>

namespace {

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
    layout->addStretch(1);
    layout->addWidget(m_summeryTitleLabel);
    layout->addWidget(m_summeryDescLabel);
}

void SummeryHeaderView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitTitle();
}

void SummeryHeaderView::fitTitle() {
    QFont font = vl::boldSystemFont(titleSize);
    const int available = width() - 2 * horizontalMargin;
    while (font.pixelSize() > titleSize / 2 &&
           QFontMetrics(font).horizontalAdvance(m_summeryTitleLabel->text()) > available)
        font.setPixelSize(font.pixelSize() - 1);
    m_summeryTitleLabel->setFont(font);
}
