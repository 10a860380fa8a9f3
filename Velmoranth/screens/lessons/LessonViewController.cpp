/*
 * Feeds a grid of lesson tiles from the kana groups that the data store publishes. Each value
 * received rebuilds CourseLessons, and the data-source methods read sections, tiles and progress
 * from it. The view is made on first access and set up in viewDidLoad, which also subscribes to
 * the store. viewWillAppear reloads the tiles, and viewDidAppear puts the focus on the next
 * lesson. Choosing a tile presents that lesson's session inside a navigation controller.
 */
#include "LessonViewController.h"

#include "KanaListTypeSectionView.h"
#include "LessonCell.h"
#include "LessonLayout.h"

#include <MemoControlViewController.h>
#include <Strings.h>
#include <SystemColors.h>
#include <VLNavigationController.h>
#include <VLTabBarController.h>

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Header title keys indexed by section number, one per CourseLessons::sectionCount;
// headerForSection reads one for each section.
const char* const sectionTitleKeys[CourseLessons::sectionCount] = {"title.monographs", "title.diacritics",
                                                                   "title.digraphs"};
// Only the top is inset, by 10; the bottom room comes from tabBarRoom through fitContentInset.
const QMargins contentInset(0, 10, 0, 0);
// Room under the last tile for the floating tab bar, while it shows.
constexpr int tabBarRoom = 80;

}  // namespace

LessonViewController::LessonViewController(QWidget* parent) : vl::Screen(parent) {}

LessonViewController::~LessonViewController() = default;

vl::CollectionView* LessonViewController::lessonCollectionView() {
    // Made on the first call, so any method can reach the view before viewDidLoad has placed it in
    // the layout.
    if (!m_lessonCollectionView) {
        m_lessonCollectionView = new vl::CollectionView(std::make_unique<LessonLayout>(), this);
        m_lessonCollectionView->setAccessibleName(vl::Strings::text("title.study"));
    }
    return m_lessonCollectionView;
}

LessonCell* LessonViewController::cell(const vl::IndexPath& indexPath) {
    // Null when the view has no cell at that path or the cell is not a LessonCell.
    return qobject_cast<LessonCell*>(lessonCollectionView()->cellForItem(indexPath));
}

void LessonViewController::viewDidLoad() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    vl::CollectionView* view = lessonCollectionView();
    layout->addWidget(view);
    VLTabBarController::fitContentInset(*view, contentInset, tabBarRoom);
    // Using half the tile side as the corner radius makes the focus ring a circle around the round
    // tile.
    view->setFocusRingCornerRadius(LessonCell::side / 2.0);
    view->setDataSource(this);
    connect(view, &vl::CollectionView::didSelectItem, this, &LessonViewController::openLesson);
    DataStore::shared().subscribeNatureDataByType(this, [this](const DataStore::Value& value) { receive(value); });
}

void LessonViewController::receive(const DataStore::Value& value) {
    // An empty value keeps the lessons built from the last one instead of clearing the grid.
    if (!value)
        return;
    m_kanaListData = *value;
    buildLessons();
    lessonCollectionView()->reloadData();
}

void LessonViewController::buildLessons() {
    m_lessons = CourseLessons(m_kanaListData);
}

void LessonViewController::viewDidLayoutSubviews() {
    VLTabBarController::fitContentInset(*lessonCollectionView(), contentInset, tabBarRoom);
}

void LessonViewController::viewWillAppear(bool) {
    // Redraws the tiles so that progress read in cellForItem is current; the lessons themselves
    // are rebuilt only when the store sends new data.
    lessonCollectionView()->reloadData();
}

void LessonViewController::viewDidAppear(bool) {
    vl::CollectionView* view = lessonCollectionView();
    view->setFocusedIndexPath(nextLesson());
    // The focused tile is set either way; the view takes the keyboard focus only when
    // keyboardIsFree() is true.
    if (keyboardIsFree())
        view->setFocus(Qt::OtherFocusReason);
}

bool LessonViewController::focusStartingControl(Qt::FocusReason reason) {
    vl::CollectionView* view = lessonCollectionView();
    view->setFocusedIndexPath(nextLesson());
    view->setFocus(reason);
    // Always reports that a control took the focus.
    return true;
}

std::optional<vl::IndexPath> LessonViewController::nextLesson() const {
    // Converts CourseLessons' section and item into an index path; with no place there is no
    // lesson to focus.
    if (const std::optional<CourseLessons::Place> next = m_lessons.nextLesson())
        return vl::IndexPath{next->section, next->item};
    return std::nullopt;
}

int LessonViewController::numberOfSections(const vl::CollectionView&) const {
    return CourseLessons::sectionCount;
}

int LessonViewController::numberOfItems(const vl::CollectionView&, int section) const {
    return int(m_lessons.lessons(section).size());
}

QWidget* LessonViewController::cellForItem(vl::CollectionView& view, const vl::IndexPath& indexPath) {
    auto* cell = view.dequeueReusableCell<LessonCell>(indexPath);
    // Cells are reused, so the status image left by a tile's previous lesson is cleared first.
    cell->setStatusImage(vl::Image());
    const KanaPresent& lesson = m_lessons.lessons(indexPath.section).at(indexPath.item);
    cell->setKanaPresent(lesson);
    cell->updateTexts();
    // Read from the learned flags at every reload.
    cell->setProgress(m_lessons.progress(indexPath.section, indexPath.item));
    return cell;
}

QWidget* LessonViewController::headerForSection(vl::CollectionView& view, int section) {
    auto* header = view.dequeueReusableHeader<KanaListTypeSectionView>(section);
    header->titleLabel()->setText(vl::Strings::text(sectionTitleKeys[section]));
    return header;
}

void LessonViewController::openLesson(const vl::IndexPath& indexPath) {
    const KanaPresent& lesson = m_lessons.lessons(indexPath.section).at(indexPath.item);
    auto* session = new MemoControlViewController;
    session->setLesson(lesson);
    session->setMode(MemoMode::learning);
    // The session hides its stack's bar itself.
    present(new VLNavigationController(session), true);
}

void LessonViewController::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), vl::SystemColors::systemBackground());
}
