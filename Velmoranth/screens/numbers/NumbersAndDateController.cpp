/*
 * Serves a three-section collection view as its own data source, one cell per section. It builds
 * the view, the model and the date picker lazily on first use. Section heights come from
 * sizeForItem, where only the weekday strip varies, between one and two rows as m_oneWeekRow says.
 * viewDidLoad sets m_oneWeekRow from the width before the first reload, and viewDidLayoutSubviews
 * flips it and reloads when a resize changes the fit. Each configured date cell is bound to the
 * single picker, whose wheels drive setPickedDate and whose hiding returns focus to the date card.
 */
#include "NumbersAndDateController.h"

#include "DateCell.h"
#include "NumbersAndDateLayout.h"
#include "NumberTranslateCell.h"
#include "VLPickerView.h"
#include "WeekDayListCell.h"
#include "WeekdayListLayout.h"

#include <Strings.h>
#include <SystemColors.h>
#include <DetailsLink.h>
#include <VLTabBarController.h>
#include <VLTodaySmallHeaderView.h>

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Indexed by Section, so its order must match the enum.
const char* const sectionTitleKeys[NumbersAndDateController::sectionCount] = {"title.weekday", "title.numbers",
                                                                                "title.date"};
// Matches the sizeHint height of the number and date cells.
constexpr int translatorHeight = 180;
// Room under the last section for the floating tab bar, while it shows.
constexpr int tabBarRoom = 120;

}  // namespace

NumbersAndDateController::NumbersAndDateController(QWidget* parent, const vl::Clock& clock)
    : vl::Screen(parent), m_clock(clock) {}

NumbersAndDateController::~NumbersAndDateController() = default;

vl::CollectionView* NumbersAndDateController::collectionView() {
    if (!m_collectionView) {
        auto layout = std::make_unique<NumbersAndDateLayout>();
        // Read at every layout, so flipping m_oneWeekRow and reloading changes the strip's height.
        layout->sizeForItem = [this](const vl::IndexPath& indexPath) {
            const int height = indexPath.section == weekdaySection ? weekdaySectionHeight() : translatorHeight;
            return QSizeF(vl::CollectionLayout::automaticDimension, height);
        };
        // The translators line up with the section titles; the weekday strip
        // runs edge to edge and keeps its own insets.
        layout->insetForSection = [inset = layout->sectionInset](int section) {
            const qreal side = section == weekdaySection ? 0 : VLTodaySmallHeaderView::titleInset;
            return inset + QMarginsF(side, 0, side, 0);
        };
        // The view takes ownership of the layout; it is made once and returned by every later
        // call.
        m_collectionView = new vl::CollectionView(std::move(layout), this);
        m_collectionView->setAccessibleName(vl::Strings::text("title.numbers_date"));
    }
    return m_collectionView;
}

NumbersAndDateViewModel& NumbersAndDateController::viewModel() {
    if (!m_viewModel) {
        // Weekdays load only on the first access.
        m_viewModel.emplace();
        m_viewModel->loadWeekDays();
    }
    return *m_viewModel;
}

QWidget* NumbersAndDateController::cell(Section section) const {
    // Null before the collection view exists; each section has one item, at row 0.
    return m_collectionView ? m_collectionView->cellForItem({section, 0}) : nullptr;
}

bool NumbersAndDateController::fitsOneWeekRow(int width) {
    const WeekdayListLayout strip;
    // Seven items, the six gaps between them and both insets; any width at least that long fits
    // one row.
    const qreal row = strip.sectionInset.left() + 7 * strip.itemSize.width() + 6 * strip.itemSpacing +
                      strip.sectionInset.right();
    return width >= row;
}

QList<CalenderData> NumbersAndDateController::twoRowOrder(const QList<CalenderData>& weekdays) {
    QList<CalenderData> ordered;
    // Columns fill top first, so this order puts 0, 1, 2, 3 across the top and 4, 5, 6 below;
    // indexes past a shorter list are skipped, so five weekdays give 0, 4, 1, 2, 3.
    for (int index : {0, 4, 1, 5, 2, 6, 3}) {
        if (index < weekdays.size())
            ordered.append(weekdays.at(index));
    }
    return ordered;
}

int NumbersAndDateController::weekdaySectionHeight() const {
    return m_oneWeekRow ? WeekDayListCell::oneRowHeight : WeekDayListCell::twoRowHeight;
}

void NumbersAndDateController::viewDidLoad() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    vl::CollectionView* view = collectionView();
    layout->addWidget(view);
    // Called after the view exists, since leaveRoomForTabBar dereferences it.
    leaveRoomForTabBar();
    view->setFocusRingCornerRadius(15);
    view->setDataSource(this);
    connect(view, &vl::CollectionView::didSelectItem, this, &NumbersAndDateController::selectItem);
    // The fit is set before the first reload, so the strip gets its right height at once.
    m_oneWeekRow = fitsOneWeekRow(width());
    view->reloadData();
}

// A width that changes how many weekdays fit a row lays the strip out anew.
// The tab bar comes and goes with the window's size.
void NumbersAndDateController::viewDidLayoutSubviews() {
    // Layout can run before viewDidLoad has made the view.
    if (!m_collectionView)
        return;
    leaveRoomForTabBar();
    // Reload only when the fit changes, not on every layout pass.
    if (fitsOneWeekRow(width()) == m_oneWeekRow)
        return;
    m_oneWeekRow = !m_oneWeekRow;
    m_collectionView->reloadData();
}

void NumbersAndDateController::leaveRoomForTabBar() {
    VLTabBarController::fitContentInset(*m_collectionView, QMargins(), tabBarRoom);
}

int NumbersAndDateController::numberOfSections(const vl::CollectionView&) const {
    return sectionCount;
}

int NumbersAndDateController::numberOfItems(const vl::CollectionView&, int) const {
    return 1;
}

QWidget* NumbersAndDateController::cellForItem(vl::CollectionView& view, const vl::IndexPath& indexPath) {
    switch (indexPath.section) {
    case weekdaySection: {
        auto* weekdays = view.dequeueReusableCell<WeekDayListCell>(indexPath, nullptr, m_clock);
        const QList<CalenderData>& all = viewModel().weekDays;
        // The two-row strip gets the reordered list; one row keeps the content's order.
        weekdays->setWeekdays(m_oneWeekRow ? all : twoRowOrder(all));
        return weekdays;
    }
    case numberSection:
        return view.dequeueReusableCell<NumberTranslateCell>(indexPath);
    // Only dateSection reaches here.
    default: {
        auto* date = view.dequeueReusableCell<DateCell>(indexPath, nullptr, m_clock);
        configureDateCell(date);
        return date;
    }
    }
}

void NumbersAndDateController::configureDateCell(DateCell* cell) {
    VLPickerView* picker = pickerView();
    // Each configuration rebinds the one picker to this cell, so the picker drives the cell
    // configured last.
    picker->timeDidPickedCallback = [cell](QuickLookTime date) { cell->setPickedDate(date); };
    // The picker starts from the card's date.
    picker->setCurrentDate(cell->pickedDate());
}

VLPickerView* NumbersAndDateController::pickerView() {
    if (!m_datePickerView) {
        m_datePickerView = new VLPickerView(this, m_clock);
        connect(m_datePickerView, &VLPickerView::hiding, this, [this] {
            // When the picker hides, focus returns to the date card.
            m_collectionView->setFocusedIndexPath(vl::IndexPath{dateSection, 0});
            m_collectionView->setFocus(Qt::OtherFocusReason);
        });
    }
    return m_datePickerView;
}

QWidget* NumbersAndDateController::headerForSection(vl::CollectionView& view, int section) {
    auto* header = view.dequeueReusableHeader<VLTodaySmallHeaderView>(section);
    // A reused header is reset before its title is set; every section hides its details link.
    header->prepareForReuse();
    header->setTitle(vl::Strings::text(sectionTitleKeys[section]));
    header->detailsContainer()->hide();
    return header;
}

void NumbersAndDateController::selectItem(const vl::IndexPath& indexPath) {
    // Only the date card reacts to selection.
    if (indexPath.section == dateSection)
        pickerView()->show();
}

void NumbersAndDateController::paintEvent(QPaintEvent*) {
    // The screen paints its own background colour.
    QPainter painter(this);
    painter.fillRect(rect(), vl::SystemColors::systemBackground());
}
