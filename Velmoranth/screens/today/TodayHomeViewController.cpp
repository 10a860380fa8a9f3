/*
 * Runs the Today screen as the data source of one collection view with four sections: big cards
 * from the view model, one training strip cell, up to three history articles, and the fixed about
 * rows. viewDidLoad reads the histories and contact details once. viewWillAppear rebuilds the
 * cards and reloads the view, which asks rowCount and cellForItem again. Selections go through
 * handleSelection, which pushes screens on the navigation stack or presents sessions in a new
 * navigation controller. Tab and Shift-Tab are handled by hand through a list of tab stops rebuilt
 * on each press.
 */
#include "TodayHomeViewController.h"

#include "AppIntroCell.h"
#include "ContactConfiguration.h"
#include "DetailsLink.h"
#include "HistoryCell.h"
#include "HistoryCollectionController.h"
#include "HistoryLayout.h"
#include "SettingsViewController.h"
#include "TodayBigCardCell.h"
#include "TodayMetrics.h"
#include "TrainningCollectionViewCell.h"
#include "TrainningSmallCardCell.h"
#include "VLSmallCalenderHintView.h"
#include "VLTodayHeaderView.h"
#include "VLTodaySmallHeaderView.h"
#include "VLWebViewController.h"
#include "setContactRowAvailable.h"

#include <Appearance.h>
#include <Hud.h>
#include <Image.h>
#include <KanaBrain.h>
#include <ListPicking.h>
#include <MemoControlViewController.h>
#include <MemoModeText.h>
#include <NavigationBar.h>
#include <NavigationItem.h>
#include <PickKanasViewController.h>
#include <Strings.h>
#include <SystemColors.h>
#include <SystemFont.h>
#include <SystemHandOff.h>
#include <VLDataManager.h>
#include <VLNavigationController.h>
#include <VLTabBarController.h>

#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Each row has string keys for its title and description and a picture name. The order of
// aboutRows must match the item numbers handleSelection switches on: 0 the other app, 1 settings,
// 2 feedback.
struct AboutRow {
    const char* titleKey;
    const char* descriptionKey;
    const char* imageName;
    // Whether the row has somewhere to go.
    bool (*available)(const ContactConfiguration& contact);
};

// Settings is always available; the other two rows depend on the contact configuration loaded in
// viewDidLoad.
const AboutRow aboutRows[] = {
    {"title.tovask", "title.tovask_desc", "tovask_icon",
     [](const ContactConfiguration& contact) { return contact.promotedAppPage.isValid(); }},
    {"title.settings", "title.settings_desc", "settings-gear", [](const ContactConfiguration&) { return true; }},
    {"title.feedback", "title.feedback_desc", "love-card",
     [](const ContactConfiguration& contact) { return contact.hasFeedbackMail(); }},
};

constexpr int historyRowCount = 3;
constexpr int cardInset = 20;
// Past this width the sections keep a readable column in the middle.
constexpr int widestColumn = 900;
// Room under the last row for the floating tab bar, while it shows.
constexpr int tabBarRoom = 80;

// Cards, training and about rows have fixed heights (cards 142); history rows and any other
// section use the layout's automatic height.
qreal itemHeight(int section) {
    switch (section) {
    case TodayHomeViewController::cards: return TodayBigCardCell::preferredHeight;
    case TodayHomeViewController::training: return TrainningCollectionViewCell::preferredHeight;
    case TodayHomeViewController::about: return AppIntroCell::preferredHeight;
    default: return vl::CollectionLayout::automaticDimension;
    }
}

// Only the cards section gets the large header; every other section gets the small one.
qreal headerHeight(int section) {
    return section == TodayHomeViewController::cards ? VLTodayHeaderView::preferredHeight
                                                     : VLTodaySmallHeaderView::preferredHeight;
}

}  // namespace

std::unique_ptr<vl::VerticalFlowLayout> TodayHomeViewController::makeLayout() {
    auto layout = std::make_unique<HistoryLayout>();
    // Every item's width is automatic; only the height varies by section.
    layout->sizeForItem = [](const vl::IndexPath& indexPath) {
        return QSizeF(vl::CollectionLayout::automaticDimension, itemHeight(indexPath.section));
    };
    // A section with nothing to show takes no room; the training strip keeps
    // its own side insets.
    layout->insetForSection = [this](int section) {
        // Cards always have at least one row, and training and about have fixed counts, so in
        // practice only history can be empty, before histories load or when there are none.
        if (section != cards && rowCount(section) == 0)
            return QMarginsF();
        const qreal side = section == training ? 0 : cardInset;
        // For example, the about section gets HistoryLayout::inset plus 20 on the left and right,
        // while the training strip gets HistoryLayout::inset alone.
        return HistoryLayout::inset + QMarginsF(side, 0, side, 0);
    };
    layout->heightForHeader = [](int section) { return headerHeight(section); };
    return layout;
}

// The default constructor uses the system random source, clock and console; the other constructor
// lets callers supply their own.
TodayHomeViewController::TodayHomeViewController(QWidget* parent)
    : TodayHomeViewController(vl::RandomSource::system(), vl::Clock::system(), vl::Console::standard(), parent) {}

TodayHomeViewController::TodayHomeViewController(vl::RandomSource& random, vl::Clock& clock, vl::Console& console,
                                                 QWidget* parent)
    : vl::Screen(parent), m_random(random), m_clock(clock), m_console(console) {}

TodayHomeViewController::~TodayHomeViewController() = default;

void TodayHomeViewController::preloadPictures() {
    // The lesson card's ground, as on a first start; a learner with reviews
    // due sees the review card's instead, decoded when it shows.
    QStringList names{TodayBigCardCell::lessonGround, DetailsLink::chevronPicture};
    names << TrainningSmallCardCell::pictureNames();
    if (!vl::Appearance::isDark())
        names << HistoryCell::lightGround;
    for (const AboutRow& row : aboutRows)
        names << row.imageName;
    vl::Image::preload(names);
}

// The view is created on first call with this screen as its Qt parent. Every other method reaches
// it through here, so it exists whichever callback comes first.
vl::CollectionView* TodayHomeViewController::historyCollectionView() {
    if (!m_historyCollectionView) {
        m_historyCollectionView = new vl::CollectionView(makeLayout(), this);
        m_historyCollectionView->setAccessibleName(vl::Strings::text("title.today"));
    }
    return m_historyCollectionView;
}

void TodayHomeViewController::viewDidLoad() {
    setTitle(vl::Strings::text("title.today"));
    setUpNavigationItem();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    vl::CollectionView* view = historyCollectionView();
    layout->addWidget(view);
    view->setFocusRingCornerRadius(today::cardCornerRadius);
    view->setDataSource(this);
    connect(view, &vl::CollectionView::didSelectItem, this, &TodayHomeViewController::handleSelection);
    // Histories and contact details are read only here; unlike the cards, they are not refreshed
    // when the screen reappears.
    m_histories = KanaBrain::shared().fetchHistoryData();
    m_contact = ContactConfiguration::load(m_console);
}

void TodayHomeViewController::setUpNavigationItem() {
    if (vl::NavigationController* navigation = navigationController()) {
        navigation->navigationBar()->setPrefersLargeTitles(true);
        navigation->navigationBar()->setLargeTitleFont(vl::systemFont(40, QFont::DemiBold));
    }
    m_calenderHintView = new VLSmallCalenderHintView(nullptr, m_clock);
    navigationItem().setRightBarButtonItem(m_calenderHintView);
}

void TodayHomeViewController::viewWillAppear(bool) {
    m_console.print(QStringLiteral("Today view will appear"));
    // The cards are rebuilt before reloadData(), so the reload sees the new due count and card
    // data.
    m_viewModel.loadCards();
    historyCollectionView()->reloadData();
}

void TodayHomeViewController::viewDidAppear(bool) {
    vl::CollectionView* view = historyCollectionView();
    // Focus moves back to the learning card when nothing is focused or the focused item number is
    // not below the cards count. For example, focus sat on the review card (item 1) and nothing is
    // due any more, so the cards section has one item.
    if (!view->focusedIndexPath() || view->numberOfItems(cards) <= view->focusedIndexPath()->item)
        view->setFocusedIndexPath(vl::IndexPath{cards, 0});
    if (keyboardIsFree())
        view->setFocus(Qt::OtherFocusReason);
}

bool TodayHomeViewController::focusStartingControl(Qt::FocusReason reason) {
    vl::CollectionView* view = historyCollectionView();
    view->setFocusedIndexPath(vl::IndexPath{cards, 0});
    view->setFocus(reason);
    return true;
}

// The stops come from what the view holds right now. Each card is one stop. The strip's inner
// collection view and the All link count only when their cell or header exists. For example, with
// a review due and articles loaded there are six stops: two cards, the strip, All, history and
// about.
QList<TodayHomeViewController::TabStop> TodayHomeViewController::tabStops() {
    vl::CollectionView* view = historyCollectionView();
    QList<TabStop> stops;
    for (int item = 0; item < view->numberOfItems(cards); ++item)
        stops.append({view, vl::IndexPath{cards, item}});
    if (auto* strip = qobject_cast<TrainningCollectionViewCell*>(view->cellForItem({training, 0})))
        stops.append({strip->collectionView(), std::nullopt});
    if (auto* header = qobject_cast<VLTodaySmallHeaderView*>(view->headerForSection(history)))
        stops.append({header->detailsContainer(), std::nullopt});
    // Each of these sections is a single stop, entered at its first item.
    for (const int section : {int(history), int(about)}) {
        if (view->numberOfItems(section) > 0)
            stops.append({view, vl::IndexPath{section, 0}});
    }
    return stops;
}

// The stop the focused control stands for; -1 outside the stops. The view
// stands for the stop of its focused card, or of the section of its focused
// item (the drills' for the strip's own cell).
qsizetype TodayHomeViewController::tabStopHolding(const QList<TabStop>& stops, const QWidget* focused) {
    // Control stops are checked first, so focus inside the strip's own view or on the All link
    // matches even though the outer view is not focused.
    for (qsizetype i = 0; i < stops.size(); ++i) {
        if (!stops[i].item && (focused == stops[i].control || stops[i].control->isAncestorOf(focused)))
            return i;
    }
    vl::CollectionView* view = historyCollectionView();
    const std::optional<vl::IndexPath> at = view->focusedIndexPath();
    // Any other focused widget, or the outer view with no focused item, lies outside the stops,
    // and the caller falls back to Qt's default handling.
    if (focused != view || !at)
        return -1;
    for (qsizetype i = 0; i < stops.size(); ++i) {
        const std::optional<vl::IndexPath>& item = stops[i].item;
        // Focus on the strip's own cell maps to the first stop that is not the outer view. Other
        // sections match the stop of the same section, and cards must match the exact item.
        if (at->section == training ? stops[i].control != view
                                    : item && item->section == at->section && (at->section != cards || *item == *at))
            return i;
    }
    return -1;
}

bool TodayHomeViewController::focusNextPrevChild(bool next) {
    const QList<TabStop> stops = tabStops();
    QWidget* focused = window()->focusWidget();
    const qsizetype at = tabStopHolding(stops, focused);
    if (at < 0)
        return vl::Screen::focusNextPrevChild(next);
    // For example, with six stops, Tab from stop 5 gives 6, past the end, so focus tries to leave
    // the screen; Shift-Tab from stop 0 gives -1 in the same way.
    const qsizetype to = at + (next ? 1 : -1);
    if (to >= 0 && to < stops.size()) {
        enterTabStop(stops[to], next);
        return true;
    }
    // If no control outside the screen takes Tab focus, focus wraps to the first stop, or to the
    // last when going back.
    if (!leaveScreen(focused, next))
        enterTabStop(next ? stops.first() : stops.last(), next);
    return true;
}

void TodayHomeViewController::enterTabStop(const TabStop& stop, bool next) {
    // The item is set before the view takes focus, so the view receives focus already on that
    // item.
    if (stop.item)
        historyCollectionView()->setFocusedIndexPath(stop.item);
    stop.control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// To the window's next Tab stop outside the screen; false when it has none.
bool TodayHomeViewController::leaveScreen(QWidget* from, bool next) {
    // The loop walks the window's focus chain in the Tab direction and stops at a null link or
    // when it comes back round to the starting widget. The screen and its descendants are skipped,
    // so focus really leaves it.
    for (QWidget* other = next ? from->nextInFocusChain() : from->previousInFocusChain(); other && other != from;
         other = next ? other->nextInFocusChain() : other->previousInFocusChain()) {
        if (other != this && !isAncestorOf(other) && other->window() == window() && other->isVisible() &&
            other->isEnabled() && (other->focusPolicy() & Qt::TabFocus)) {
            other->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void TodayHomeViewController::viewDidLayoutSubviews() {
    // For example, a width of 1200 gives (1200 - 900) / 2 = 150 on each side; any width up to 900
    // gives 0.
    const int side = std::max(0, (width() - widestColumn) / 2);
    VLTabBarController::fitContentInset(*historyCollectionView(), QMargins(side, 0, side, 0), tabBarRoom);
}

int TodayHomeViewController::numberOfSections(const vl::CollectionView&) const {
    return sectionCount;
}

int TodayHomeViewController::numberOfItems(const vl::CollectionView&, int section) const {
    return rowCount(section);
}

int TodayHomeViewController::rowCount(int section) const {
    switch (section) {
    // The review card shows while anything is due, as counted when the cards
    // were last made.
    case cards: return m_viewModel.dueCount() > 0 ? 2 : 1;
    case training: return 1;
    // As many articles as the content has, up to three.
    case history: return m_histories ? std::min(historyRowCount, int(m_histories->size())) : 0;
    case about: return int(std::size(aboutRows));
    default: return 0;
    }
}

QWidget* TodayHomeViewController::cellForItem(vl::CollectionView& view, const vl::IndexPath& indexPath) {
    if (indexPath.section == cards) {
        auto* cell = view.dequeueReusableCell<TodayBigCardCell>(indexPath);
        // The cell is reset before filling because a dequeued cell may have shown the other card.
        // An item past the view model's card data stays blank.
        cell->prepareForReuse();
        if (const auto& cardData = m_viewModel.cardData(); cardData && indexPath.item < cardData->size())
            cell->configure(cardData->at(indexPath.item));
        return cell;
    }
    if (indexPath.section == training) {
        auto* strip = view.dequeueReusableCell<TrainningCollectionViewCell>(indexPath);
        strip->prepareForReuse();
        // The callback holds a QPointer rather than this, so a call made after the screen is
        // destroyed does nothing.
        strip->callback = [screen = QPointer<TodayHomeViewController>(this)](MemoMode mode) {
            if (screen)
                screen->trainingCardTapped(mode);
        };
        return strip;
    }
    if (indexPath.section == history) {
        auto* row = view.dequeueReusableCell<HistoryCell>(indexPath);
        row->prepareForReuse();
        // This is reached only for rows counted by rowCount, which requires m_histories to be set
        // and the item to be below both three and the list size.
        row->setHistory(m_histories->at(indexPath.item));
        return row;
    }
    // Any section not handled above lands here; in practice that is only about.
    auto* cell = view.dequeueReusableCell<AppIntroCell>(indexPath);
    // The item is clamped to the last row, so item 5 would show the feedback row.
    const AboutRow& row = aboutRows[std::min<std::size_t>(std::size_t(indexPath.item), std::size(aboutRows) - 1)];
    const QString description = vl::Strings::text(row.descriptionKey);
    cell->setContent(vl::Strings::text(row.titleKey), description, vl::Image::named(row.imageName));
    setContactRowAvailable(cell, row.available(m_contact), description);
    return cell;
}

QWidget* TodayHomeViewController::headerForSection(vl::CollectionView& view, int section) {
    // The cards header is returned as it is dequeued, with no reset and no texts set. Other
    // sections get a header only when they have rows, and null otherwise.
    if (section == cards)
        return view.dequeueReusableHeader<VLTodayHeaderView>(section);
    if (rowCount(section) == 0)
        return nullptr;
    auto* header = view.dequeueReusableHeader<VLTodaySmallHeaderView>(section);
    header->prepareForReuse();
    header->setTitle(vl::Strings::text(section == training ? "title.training"
                                       : section == history ? "title.origin"
                                                            : "title.about"));
    header->setDetails(vl::Strings::text("title.all"));
    // Only the history header shows its All link, and only it gets a callback, which opens the
    // full article list.
    header->detailsContainer()->setVisible(section == history);
    if (section == history) {
        header->callback = [screen = QPointer<TodayHomeViewController>(this)] {
            if (screen)
                screen->openHistoryList();
        };
    }
    return header;
}

void TodayHomeViewController::handleSelection(const vl::IndexPath& indexPath) {
    switch (indexPath.section) {
    case cards:
        // Item 1 exists only while something is due, following rowCount.
        if (indexPath.item == 0)
            openLearningCard(indexPath);
        else if (indexPath.item == 1)
            showReview();
        return;
    case history:
        openHistory(indexPath.item);
        return;
    case about:
        if (indexPath.item == 0)
            openPromotedAppPage();
        else if (indexPath.item == 1)
            openSettings();
        else if (indexPath.item == 2)
            SettingsViewController::sendFeedbackMail();
        return;
    // Training selections don't arrive here as drills; the strip reports them through its own
    // callback.
    default: return;
    }
}

void TodayHomeViewController::openHistoryList() {
    if (vl::NavigationController* navigation = navigationController())
        navigation->pushViewController(new HistoryCollectionController, true);
}

void TodayHomeViewController::openHistory(int item) {
    vl::NavigationController* navigation = navigationController();
    // This guards against a selection outside the loaded list or a screen not on a navigation
    // stack.
    if (!navigation || !m_histories || item >= m_histories->size())
        return;
    VLWebViewController* reader = VLWebViewController::reading(m_histories->at(item));
    // The article starts with its own heading.
    reader->navigationItem().setLargeTitleDisplayMode(vl::NavigationItem::LargeTitleDisplayMode::never);
    navigation->pushViewController(reader, true);
}

void TodayHomeViewController::openSettings() {
    if (vl::NavigationController* navigation = navigationController())
        navigation->pushViewController(new SettingsViewController, true);
}

void TodayHomeViewController::openPromotedAppPage() {
    if (m_contact.promotedAppPage.isValid())
        vl::SystemHandOff::shared().open(m_contact.promotedAppPage);
}

void TodayHomeViewController::openLearningCard(const vl::IndexPath& indexPath) {
    // The lesson is read back from the cell on screen, not from the view model. If that cell is
    // not loaded, nothing opens.
    auto* card = qobject_cast<TodayBigCardCell*>(historyCollectionView()->cellForItem(indexPath));
    if (!card)
        return;
    // An empty lesson means no next lesson, so a two-second notice shows instead of a session.
    if (!card->lesson()) {
        vl::Hud::flash(vl::Strings::text("text.lookforward_course_update"), 2);
        return;
    }
    auto* session = new MemoControlViewController;
    session->setLesson(card->lesson());
    session->setMode(MemoMode::learning);
    // The session hides its stack's bar as it loads and covers the window's
    // content area with its own header.
    present(new vl::NavigationController(session), true);
}

void TodayHomeViewController::showReview() {
    std::optional<QList<KanaStatus>> due = VLDataManager::fetchDueKanaStatuses();
    if (!due) {
        // Not "nothing due": the store could not be read.
        const QString reason = VLDataManager::shared().unavailableReason();
        // An empty reason is logged as "fetch failed".
        m_console.print(QStringLiteral("Review unavailable: %1").arg(reason.isEmpty() ? "fetch failed" : reason));
        vl::Hud::flash(vl::Strings::text("hud.review_unavailable"), 2);
        return;
    }
    // The list is shuffled before the count is taken, so even a round of every due item comes in
    // random order.
    shuffle(*due, m_random);
    const int count = int(due->size());
    if (count == 0) {
        vl::Console& console = m_console;
        // The closure captures the console reference rather than the screen.
        vl::Hud::flash(vl::Strings::text("text.review_done"), 2,
                       [&console] { console.print(QStringLiteral("Review finished.")); });
        return;
    }
    auto* session = new MemoControlViewController;
    session->setMode(MemoMode::review);
    // For example, with 7 due, one round asks all 7 under a title counting 7. With 25 due, a
    // random 10 are picked, and the title still counts 25.
    if (count <= reviewRoundSize) {
        session->setTitle(vl::Strings::format("title.review_round", {QString::number(count)}));
        session->setKanaStatus(*due);
    } else {
        session->setTitle(vl::Strings::format("title.review_round_with_index", {QString::number(count)}));
        session->setKanaStatus(randomPick(*due, reviewRoundSize, m_random));
    }
    present(new vl::NavigationController(session), true);
}

void TodayHomeViewController::startTraining(MemoMode mode) {
    // Only spelling checks its data first. An empty weak-word list stops it, while a failed read
    // (null) still lets the session start.
    if (mode == MemoMode::spell) {
        const std::optional<QList<KanaStatus>> weak = VLDataManager::fetchWeakWordStatuses();
        if (weak && weak->isEmpty()) {
            vl::Hud::flash(vl::Strings::text("hud.please_learn_some_kanas_first"), 2);
            return;
        }
    }
    auto* session = new MemoControlViewController;
    session->setMode(mode);
    session->setTitle(MemoModeText::title(mode));
    present(new VLNavigationController(session), true);
}

void TodayHomeViewController::trainingCardTapped(MemoMode mode) {
    // Free practice first opens the kana picker; every other mode goes through startTraining().
    if (mode != MemoMode::practice) {
        startTraining(mode);
        return;
    }
    present(new vl::NavigationController(new PickKanasViewController), true);
}

void TodayHomeViewController::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), vl::SystemColors::systemBackground());
}
