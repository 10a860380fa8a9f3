#include "PureTextTableViewCell.h"

#include <ScreenParts.h>
#include <SystemColors.h>
#include <SystemFont.h>

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

PureTextTableViewCell::PureTextTableViewCell(QWidget* parent) : QWidget(parent), m_label(new QLabel(this)) {
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFont(vl::systemFont(12));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    applyAppearance();
}

int PureTextTableViewCell::heightForWidth(int width) const {
    return layout()->totalHeightForWidth(width);
}

void PureTextTableViewCell::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        applyAppearance();
}

void PureTextTableViewCell::applyAppearance() {
    setLabelTextColor(m_label, vl::SystemColors::secondaryLabel());
}
