/*
 * Builds a borderless cell that holds one centred, wrapping 12-point label in a margin-free
 * vertical layout. Its height follows the label's wrapped height, and the text is recoloured to
 * the secondary label colour at construction and on every appearance change.
 */
#include "PureTextTableViewCell.h"

#include <Appearance.h>
#include <ScreenParts.h>
#include <SystemColors.h>
#include <makeWrappingLabel.h>

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

PureTextTableViewCell::PureTextTableViewCell(QWidget* parent) : QWidget(parent), m_label(makeWrappingLabel(this, 12)) {
    m_label->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    applyAppearance();
}

// The layout has zero margins, so this is the label's own wrapped height at the given width.
int PureTextTableViewCell::heightForWidth(int width) const { return layout()->totalHeightForWidth(width); }

void PureTextTableViewCell::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (vl::Appearance::changedBy(event)) applyAppearance();
}

void PureTextTableViewCell::applyAppearance() { setLabelTextColor(m_label, vl::SystemColors::secondaryLabel()); }
