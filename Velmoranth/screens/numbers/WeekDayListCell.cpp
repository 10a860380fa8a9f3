#include "WeekDayListCell.h"

#include "WeekDayCell.h"
#include "WeekdayListLayout.h"

#include <CollectionView.h>
#include <JapaneseFormatting.h>
#include <Sound.h>
#include <Strings.h>

#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// The card at the far right of the strip in either order the screen gives.
constexpr int lastCard = 6;

}  // namespace

WeekDayListCell::WeekDayListCell(QWidget* parent, const vl::Clock& clock)
    : QWidget(parent),
      m_clock(clock),
      m_collectionView(new vl::CollectionView(std::make_unique<WeekdayListLayout>(), this)) {
    m_collectionView->setDataSource(this);
    m_collectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collectionView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collectionView->setFocusRingCornerRadius(WeekDayCell::cornerRadius);
    m_collectionView->setAccessibleName(vl::Strings::text("title.weekday"));
    connect(m_collectionView, &vl::CollectionView::didSelectItem, this, &WeekDayListCell::didSelect);
    // The range changes once the strip is placed at its width.
    connect(m_collectionView->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            &WeekDayListCell::showLastCardIfToday);

    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(m_collectionView);
}

const QString& WeekDayListCell::dayName() {
    if (!m_dayName)
        m_dayName = japaneseWeekdayName(m_clock.now());
    return *m_dayName;
}

void WeekDayListCell::setWeekdays(const QList<CalenderData>& weekdays) {
    m_weekdays = weekdays;
    // Read once per reload, not once per card: the day may have turned since.
    m_dayName.reset();
    m_collectionView->reloadData();
    m_todayIsLast = m_weekdays.size() > lastCard && m_weekdays.at(lastCard).kanji == dayName();
    // Focus starts there too, or taking focus would scroll back to the first card.
    if (m_todayIsLast)
        m_collectionView->setFocusedIndexPath(vl::IndexPath{0, lastCard});
    showLastCardIfToday();
}

// The last card stands in the strip's last column: the far end shows it whole,
// whatever width the strip is given and in whatever order it is resized.
void WeekDayListCell::showLastCardIfToday() {
    if (!m_todayIsLast)
        return;
    QScrollBar* bar = m_collectionView->horizontalScrollBar();
    bar->setValue(bar->maximum());
}

QSize WeekDayListCell::sizeHint() const {
    return QSize(QWidget::sizeHint().width(), twoRowHeight);
}

int WeekDayListCell::numberOfItems(const vl::CollectionView&, int) const {
    return int(m_weekdays.size());
}

QWidget* WeekDayListCell::cellForItem(vl::CollectionView& view, const vl::IndexPath& indexPath) {
    auto* card = view.dequeueReusableCell<WeekDayCell>(indexPath);
    card->prepareForReuse();
    const CalenderData& weekday = m_weekdays.at(indexPath.item);
    card->setWeekDay(weekday);
    if (weekday.kanji == dayName())
        card->highlightToday();
    return card;
}

void WeekDayListCell::didSelect(const vl::IndexPath& indexPath) {
    const QString name = QStringLiteral("calender_%1.mp3").arg(m_weekdays.at(indexPath.item).id);
    if (const std::optional<QUrl> url = Sound::bundleURL(name))
        Sound::playURL(*url, 0);
}
