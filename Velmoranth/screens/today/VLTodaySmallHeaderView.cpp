/*
 * Lays out a section title and a details link on one bottom-aligned row. The link's activation
 * reaches callback through moveToCollection. setTitle and setDetails also label the link for
 * screen readers.
 */
#include "VLTodaySmallHeaderView.h"

#include "Appearance.h"
#include "DetailsLink.h"

#include <ScreenParts.h>
#include <SystemColors.h>
#include <SystemFont.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

VLTodaySmallHeaderView::VLTodaySmallHeaderView(QWidget* parent)
    : QWidget(parent), m_titleLabel(new QLabel(this)), m_detailsContainer(new DetailsLink(this)) {
    m_titleLabel->setFont(vl::systemFont(22, QFont::Bold));
    m_titleLabel->setTextFormat(Qt::PlainText);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(titleInset, 14, 14, 6);
    row->setSpacing(12);
    // The title's stretch of 1 pushes the link to the right edge.
    row->addWidget(m_titleLabel, 1, Qt::AlignLeft | Qt::AlignBottom);
    row->addWidget(m_detailsContainer, 0, Qt::AlignRight | Qt::AlignBottom);

    connect(m_detailsContainer, &DetailsLink::activated, this, &VLTodaySmallHeaderView::moveToCollection);
    applyAppearance();
}

QLabel* VLTodaySmallHeaderView::detailsLabel() const {
    return m_detailsContainer->label();
}

void VLTodaySmallHeaderView::setTitle(const QString& title) {
    m_titleLabel->setText(title);
    // The link is described by its section's title, so a screen reader can tell several details
    // links apart.
    m_detailsContainer->setAccessibleDescription(title);
}

void VLTodaySmallHeaderView::setDetails(const QString& details) {
    detailsLabel()->setText(details);
    m_detailsContainer->setAccessibleName(details);
    m_detailsContainer->setToolTip(details);
}

void VLTodaySmallHeaderView::moveToCollection() {
    if (callback)
        callback();
}

void VLTodaySmallHeaderView::prepareForReuse() {
    // Reuse brings back a link that was hidden for a previous section without details.
    m_detailsContainer->show();
    callback = nullptr;
}

QSize VLTodaySmallHeaderView::sizeHint() const {
    return QSize(QWidget::sizeHint().width(), preferredHeight);
}

void VLTodaySmallHeaderView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (vl::Appearance::changedBy(event))
        applyAppearance();
}

void VLTodaySmallHeaderView::applyAppearance() {
    // Only the title is recoloured here; the link's colours are left to DetailsLink.
    setLabelTextColor(m_titleLabel, vl::SystemColors::label());
}
