/*
 * The base of both cards. The constructor loads the weekday's ground once, paintEvent draws it
 * behind the children, and showGreeting gives a family without its own layout a single centred
 * text.
 */
#include "WidgetEntryView.h"

#include "WidgetPictures.h"
#include "WidgetText.h"

#include <Strings.h>

#include <QPainter>
#include <QVBoxLayout>

WidgetEntryView::WidgetEntryView(WidgetFamily family, const QString& weekdayRomaji, QWidget* parent)
    : QWidget(parent),
      m_family(family),
      m_background(family == WidgetFamily::systemLarge ? vl::Image() : WidgetPictures::background(weekdayRomaji)) {}

void WidgetEntryView::showGreeting() {
    auto* layout = new QVBoxLayout(this);
    auto* greeting =
        new WidgetText(vl::Strings::text(QStringLiteral("hello")), QString(), 0, 1.0, WidgetText::Sizing::fixed);
    greeting->setObjectName(QStringLiteral("hello"));
    layout->addWidget(greeting, 0, Qt::AlignCenter);
}

void WidgetEntryView::paintEvent(QPaintEvent*) {
    // A null ground means the card paints nothing of its own.
    if (m_background.isNull())
        return;
    QPainter painter(this);
    WidgetPictures::drawBackground(painter, m_background, rect());
}
