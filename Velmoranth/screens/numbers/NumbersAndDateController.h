#pragma once

#include "NumbersAndDateViewModel.h"

#include <Clock.h>
#include <CollectionView.h>
#include <Screen.h>

class DateCell;
class VLPickerView;

// The numbers-and-dates trainer, the lookup tab's first child: three
// sections under their headers, the seven weekdays as cards that speak when
// clicked, a number translator, and a date translator that opens on today.
// Clicking the date (or Enter on it) brings up the month-day picker over the
// screen; its wheels set the date card as they turn. Where the screen is
// wide enough the weekdays stand in one row in the content's order, else in
// two rows, the first four on top.
//
// Focus: the weekday strip when the screen appears; the date card again
// when the picker closes.
class NumbersAndDateController : public vl::Screen, private vl::CollectionViewDataSource {
    Q_OBJECT
public:
    enum Section { weekdaySection, numberSection, dateSection, sectionCount };

    explicit NumbersAndDateController(QWidget* parent = nullptr, const vl::Clock& clock = vl::Clock::system());
    ~NumbersAndDateController() override;

    vl::CollectionView* collectionView();
    NumbersAndDateViewModel& viewModel();
    // Made when the date card is first shown.
    VLPickerView* datePickerView() const { return m_datePickerView; }
    QWidget* cell(Section section) const;

    // Whether the weekdays fit one row at this width.
    static bool fitsOneWeekRow(int width);
    // The weekdays in the order a two-row strip shows them: columns fill from
    // the top, so this puts the first four across the top row.
    static QList<CalenderData> twoRowOrder(const QList<CalenderData>& weekdays);

    void selectItem(const vl::IndexPath& indexPath);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void paintEvent(QPaintEvent* event) override;

private:
    int numberOfSections(const vl::CollectionView& view) const override;
    int numberOfItems(const vl::CollectionView& view, int section) const override;
    QWidget* cellForItem(vl::CollectionView& view, const vl::IndexPath& indexPath) override;
    QWidget* headerForSection(vl::CollectionView& view, int section) override;

    void configureDateCell(DateCell* cell);
    VLPickerView* pickerView();
    int weekdaySectionHeight() const;
    void leaveRoomForTabBar();

    const vl::Clock& m_clock;
    vl::CollectionView* m_collectionView = nullptr;
    std::optional<NumbersAndDateViewModel> m_viewModel;
    VLPickerView* m_datePickerView = nullptr;
    bool m_oneWeekRow = false;
};
