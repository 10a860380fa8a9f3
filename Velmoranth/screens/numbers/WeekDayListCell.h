#pragma once

#include <CalenderData.h>
#include <Clock.h>
#include <CollectionViewDataSource.h>

#include <QList>
#include <QWidget>

#include <optional>

namespace vl {
class CollectionView;
}

// The weekday section of the numbers-and-dates screen: a sideways strip of
// weekday cards in the order given (columns fill from the top when the strip
// is high enough for two rows). Today's card is lifted by its shadow; a
// click on a card, or Enter on the focused one, plays the weekday's
// pronunciation. Today is read from the clock once, when first needed.
// When today's card is the last of the order given (the one at the far right
// of the strip), the strip scrolls to its end, and again whenever its width
// changes how far it scrolls, and keyboard focus starts on that card.
class WeekDayListCell : public QWidget, private vl::CollectionViewDataSource {
    Q_OBJECT
public:
    // One row of cards, or two.
    static constexpr int oneRowHeight = 123;
    static constexpr int twoRowHeight = 266;

    explicit WeekDayListCell(QWidget* parent = nullptr, const vl::Clock& clock = vl::Clock::system());

    vl::CollectionView* collectionView() const { return m_collectionView; }

    const QList<CalenderData>& weekdays() const { return m_weekdays; }
    // Shows the cards.
    void setWeekdays(const QList<CalenderData>& weekdays);

    // Today's weekday in Japanese ("月曜日").
    const QString& dayName();

    QSize sizeHint() const override;

private:
    int numberOfItems(const vl::CollectionView& view, int section) const override;
    QWidget* cellForItem(vl::CollectionView& view, const vl::IndexPath& indexPath) override;
    void didSelect(const vl::IndexPath& indexPath);
    void showLastCardIfToday();

    const vl::Clock& m_clock;
    vl::CollectionView* m_collectionView;
    QList<CalenderData> m_weekdays;
    std::optional<QString> m_dayName;
    bool m_todayIsLast = false;
};
