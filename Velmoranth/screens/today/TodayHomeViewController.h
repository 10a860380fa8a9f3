#pragma once

#include "ContactConfiguration.h"
#include "TodayViewModel.h"

#include <Clock.h>
#include <CollectionView.h>
#include <Console.h>
#include <HistoryData.h>
#include <MemoMode.h>
#include <RandomSource.h>
#include <Screen.h>
#include <VerticalFlowLayout.h>

#include <QList>

#include <memory>

#include <optional>

class VLSmallCalenderHintView;

// The home screen, first tab: the learning card (the next lesson) and, while
// anything is due, the review card; the strip of training drills; the first
// history articles with a link to all of them; and the about rows (the other
// app, settings, feedback). Every session starts here full screen over the
// window; the cards are worked out afresh each time the screen appears, so
// closing a session shows the progress just made.
//
// Focus: the learning card when the screen appears (unless the sidebar holds
// the keyboard); arrow keys walk the cards, Enter or Space opens one. Tab
// goes in reading order: the learning card, the review card, the drills,
// "All", the articles, the about rows.
class TodayHomeViewController : public vl::Screen, private vl::CollectionViewDataSource {
    Q_OBJECT
public:
    enum Section { cards, training, history, about, sectionCount };
    // How many due items one review session asks about at most.
    static constexpr int reviewRoundSize = 10;

    explicit TodayHomeViewController(QWidget* parent = nullptr);
    TodayHomeViewController(vl::RandomSource& random, vl::Clock& clock, vl::Console& console,
                            QWidget* parent = nullptr);
    ~TodayHomeViewController() override;

    // Starts decoding the pictures the screen shows as it opens (the lesson
    // card's, the training strip's, the history and about rows'), in the
    // order it draws them, while the window around it is being made.
    static void preloadPictures();

    vl::CollectionView* historyCollectionView();
    const TodayViewModel& viewModel() const { return m_viewModel; }
    // None until the screen has loaded.
    const std::optional<QList<HistoryData>>& histories() const { return m_histories; }
    VLSmallCalenderHintView* calenderHintView() const { return m_calenderHintView; }

    void handleSelection(const vl::IndexPath& indexPath);
    // Starts a review of what is due, or says why there is none.
    void showReview();
    void startTraining(MemoMode mode);
    // A card of the training strip: free practice picks its kana first,
    // every other drill starts at once.
    void trainingCardTapped(MemoMode mode);
    // The other app's page, in the desktop's browser; nothing without one.
    void openPromotedAppPage();

    // The lesson card.
    bool focusStartingControl(Qt::FocusReason reason = Qt::TabFocusReason) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // A Tab stop: a control of its own, or an item of the screen's view.
    struct TabStop {
        QWidget* control = nullptr;
        std::optional<vl::IndexPath> item;
    };
    QList<TabStop> tabStops();
    qsizetype tabStopHolding(const QList<TabStop>& stops, const QWidget* focused);
    void enterTabStop(const TabStop& stop, bool next);
    bool leaveScreen(QWidget* from, bool next);

    int numberOfSections(const vl::CollectionView& view) const override;
    int numberOfItems(const vl::CollectionView& view, int section) const override;
    QWidget* cellForItem(vl::CollectionView& view, const vl::IndexPath& indexPath) override;
    QWidget* headerForSection(vl::CollectionView& view, int section) override;

    std::unique_ptr<vl::VerticalFlowLayout> makeLayout();
    int rowCount(int section) const;
    void setUpNavigationItem();
    void openLearningCard(const vl::IndexPath& indexPath);
    void openHistoryList();
    void openHistory(int item);
    void openSettings();

    vl::RandomSource& m_random;
    vl::Clock& m_clock;
    vl::Console& m_console;
    TodayViewModel m_viewModel;
    std::optional<QList<HistoryData>> m_histories;
    // Read once the screen loads: which about rows have somewhere to go.
    ContactConfiguration m_contact;
    vl::CollectionView* m_historyCollectionView = nullptr;
    VLSmallCalenderHintView* m_calenderHintView = nullptr;
};
