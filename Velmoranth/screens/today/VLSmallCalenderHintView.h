#pragma once

#include <CalenderData.h>
#include <Clock.h>

#include <QDate>
#include <QList>
#include <QWidget>

class QLabel;

// The badge at the right end of the Today screen's navigation bar: today's
// date read in Japanese on two right-aligned lines, the month's traditional
// name and the day in kanji ("睦月 一日") over the weekday ("月曜日").
// Both lines come from one reading of the clock, in the Gregorian calendar,
// and the badge turns over by itself at midnight (through the main
// scheduler). It is at least 85 x 38 and grows to fit longer dates.
class VLSmallCalenderHintView : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize minimumBadgeSize{85, 38};

    explicit VLSmallCalenderHintView(QWidget* parent = nullptr, vl::Clock& clock = vl::Clock::system());

    QLabel* firstLineLabel() const { return m_firstLineLabel; }
    QLabel* secondLineLabel() const { return m_secondLineLabel; }
    QDate shownDate() const { return m_date; }

    // The first line for `date` from the content's calendar rows (in table
    // order): the month's traditional name, else its own kanji, a blank and
    // the day's kanji. A date whose rows are missing is spelled out instead.
    static QString firstLine(const QDate& date, const QList<CalenderData>& rows);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void showToday();
    void applyAppearance();

    vl::Clock& m_clock;
    QLabel* m_firstLineLabel;
    QLabel* m_secondLineLabel;
    QDate m_date;
};
