/*
 * Builds a section header with a 20-point demi-bold title in the label colour, inset 30 pixels on
 * each side, over a background it fills itself.
 */
#include "KanaListTypeSectionView.h"

#include "SystemColors.h"
#include "SystemFont.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int leadingMargin = 30;

}  // namespace

KanaListTypeSectionView::KanaListTypeSectionView(QWidget* parent)
    : QWidget(parent), m_titleLabel(new QLabel(this)) {
    m_titleLabel->setFont(vl::systemFont(20, QFont::DemiBold));
    QPalette colors = m_titleLabel->palette();
    colors.setColor(QPalette::WindowText, vl::SystemColors::label());
    m_titleLabel->setPalette(colors);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(leadingMargin, 0, leadingMargin, 0);
    layout->addWidget(m_titleLabel);
}

QSize KanaListTypeSectionView::sizeHint() const {
    // Keeps the layout's preferred width but fixes the height at 60.
    return QSize(QWidget::sizeHint().width(), height);
}

void KanaListTypeSectionView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // An opaque fill, so tiles scrolled beneath a pinned header do not show through.
    painter.fillRect(rect(), vl::SystemColors::systemBackground());
}
