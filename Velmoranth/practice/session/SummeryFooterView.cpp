/*
 * Builds the done button with fixed colours, size and title, and forwards its clicks to the
 * callback the summary sets.
 */
#include "SummeryFooterView.h"

#include <Strings.h>
#include <SystemFont.h>
#include <VLButton.h>

#include <QHBoxLayout>

SummeryFooterView::SummeryFooterView(QWidget* parent) : QWidget(parent), m_confirmButton(new VLButton) {
    m_confirmButton->setTitleColor(QColor::fromRgbF(82 / 255.0f, 125 / 255.0f, 83 / 255.0f));
    m_confirmButton->layer().backgroundColor = QColor::fromRgbF(241.9f / 255.0f, 232 / 255.0f, 171 / 255.0f);
    m_confirmButton->setFont(vl::boldSystemFont(22));
    m_confirmButton->setText(vl::Strings::text(QStringLiteral("title.done")));
    m_confirmButton->setFixedSize(260, 56);
    // Half of the 56 height, so the button's ends are round.
    m_confirmButton->layer().cornerRadius = 28;
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addWidget(m_confirmButton, 0, Qt::AlignCenter);
    connect(m_confirmButton, &QPushButton::clicked, this, &SummeryFooterView::confirmAction);
}

void SummeryFooterView::confirmAction() {
    // With no callback set, a click does nothing.
    if (m_callback)
        m_callback();
}
