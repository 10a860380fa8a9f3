/*
 * Shows today's date as two Japanese lines and keeps it current. showToday reads the clock once,
 * fills both labels from the shared calendar rows and the weekday formatter, then schedules itself
 * again just after the next midnight. Colours follow the appearance through changeEvent.
 */
#include "VLSmallCalenderHintView.h"

#include <Appearance.h>
#include <JapaneseFormatting.h>
#include <KanaBrain.h>
#include <ScreenParts.h>
#include <Scheduler.h>
#include <SystemColors.h>
#include <SystemFont.h>

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString monthName(int month, const QList<CalenderData>& months) {
    // Rows are indexed by month - 1, so row 0 is January. A month beyond the rows, for example 12
    // with only 11 rows, is spelled out with the month suffix.
    if (month > months.size())
        return japaneseSpellOut(month) + QStringLiteral("月");
    const CalenderData& row = months[month - 1];
    return row.traditional_name.value_or(row.kanji);
}

QString dayName(int day, const QList<CalenderData>& days) {
    // Days follow the same rule: day 31 with 30 day rows is spelled out.
    return day <= days.size() ? days[day - 1].kanji : japaneseSpellOut(day) + QStringLiteral("日");
}

// A timer that fires a little early still finds the old date: it is simply
// set again for what is left.
double secondsUntilNextDay(const QDateTime& now) {
    QDateTime midnight = now;
    midnight.setTime(QTime(0, 0));
    midnight = midnight.addDays(1);
    const qint64 left = now.msecsTo(midnight);
    // Example: at 23:59:30 the wait is 30000 ms, which gives 30.0 s. A wait of 0 or less falls
    // back to a retry after 60 s.
    return left > 0 ? double(left) / 1000.0 : 60.0;
}

QLabel* makeLine(QWidget* parent, qreal size) {
    auto* label = new QLabel(parent);
    label->setFont(vl::japaneseFont(size, QFont::DemiBold));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

VLSmallCalenderHintView::VLSmallCalenderHintView(QWidget* parent, vl::Clock& clock)
    : QWidget(parent), m_clock(clock), m_firstLineLabel(makeLine(this, 13)), m_secondLineLabel(makeLine(this, 15)) {
    auto* stackview = new QVBoxLayout(this);
    stackview->setContentsMargins(0, 0, 0, 0);
    stackview->setSpacing(0);
    // The stretches above and below keep the two lines vertically centred.
    stackview->addStretch();
    stackview->addWidget(m_firstLineLabel);
    stackview->addWidget(m_secondLineLabel);
    stackview->addStretch();
    applyAppearance();
    showToday();
}

QString VLSmallCalenderHintView::firstLine(const QDate& date, const QList<CalenderData>& rows) {
    return monthName(date.month(), CalenderData::ofType(rows, CalenderData::month)) + QLatin1Char(' ') +
           dayName(date.day(), CalenderData::ofType(rows, CalenderData::dayOfMonth));
}

void VLSmallCalenderHintView::showToday() {
    const QDateTime now = m_clock.now();
    m_date = now.date();
    m_firstLineLabel->setText(firstLine(m_date, KanaBrain::shared().calenderData()));
    m_secondLineLabel->setText(japaneseWeekdayName(m_date));
    setAccessibleName(m_firstLineLabel->text() + QLatin1Char(' ') + m_secondLineLabel->text());
    // A longer date can widen the size hint, so the layout is told to ask again.
    updateGeometry();
    // Each run schedules exactly one next run, so the badge keeps turning over day after day.
    vl::Scheduler::main().after(secondsUntilNextDay(now), this, [this] { showToday(); });
}

QSize VLSmallCalenderHintView::sizeHint() const {
    return QWidget::sizeHint().expandedTo(minimumBadgeSize);
}

QSize VLSmallCalenderHintView::minimumSizeHint() const {
    return sizeHint();
}

void VLSmallCalenderHintView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (vl::Appearance::changedBy(event))
        applyAppearance();
}

void VLSmallCalenderHintView::applyAppearance() {
    setLabelTextColor(m_firstLineLabel, vl::SystemColors::secondaryLabel());
    setLabelTextColor(m_secondLineLabel, vl::SystemColors::label());
}
