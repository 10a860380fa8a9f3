/*
 * Builds the chart screen. On load it fills the list view from the data store, puts the script
 * switch in the navigation title, starts on both scripts, and forwards switch changes to the view.
 * The view calls back through openStrokePractice, which builds the handwriting screen with the
 * replaceable maker and presents it inside its own navigation controller. An event filter on the
 * list view waits for its first paint and then schedules the warm-up once on the main queue.
 */
#include "KanaListController.h"

#include "Appearance.h"
#include "KanaListView.h"
#include "NavigationController.h"
#include "NavigationItem.h"
#include "Scheduler.h"
#include "SegmentedControl.h"
#include "Strings.h"
#include "StrokeViewController.h"
#include "SystemColors.h"
#include "WebEngine.h"
#include "nameControl.h"

#include <QEvent>
#include <QVBoxLayout>

KanaListController::KanaListController(DataStore& store, vl::Console& console, QWidget* parent)
    : vl::Screen(parent),
      m_store(store),
      m_console(console),
      m_makeStrokeScreen([] { return new StrokeViewController; }),
      m_warmUp(vl::WebEngine::warmUp) {}

KanaListController::~KanaListController() = default;

// Created on first use and parented to the screen, so every caller gets the same control.
vl::SegmentedControl* KanaListController::segmentedControl() {
    if (!m_segmentedControl) {
        m_segmentedControl = new vl::SegmentedControl(
            {vl::Strings::text("title.hiragana"), vl::Strings::text("title.katakana"), vl::Strings::text("title.both")},
            this);
        vl::nameControl(m_segmentedControl, "hint.chart_script_switch");
    }
    return m_segmentedControl;
}

KanaListView* KanaListController::kanaListView() {
    if (!m_kanaListView)
        m_kanaListView = new KanaListView(this);
    return m_kanaListView;
}

// Only a katakana chart opens handwriting in katakana; hiragana and both open it in hiragana.
KanaListType KanaListController::strokeScriptFor(KanaListType listType) {
    return listType == KanaListType::katakana ? KanaListType::katakana : KanaListType::hiragana;
}

void KanaListController::viewDidLoad() {
    // The grid is filled only when the store holds data; otherwise the view stays empty.
    if (const DataStore::Value& grid = m_store.kanaUIDataByType()) {
        kanaListView()->setKanaListData(*grid);
        kanaListView()->reloadData();
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(kanaListView());
    kanaListView()->setDelegate(this);
    setTitle(vl::Strings::text("title.lookup"));
    applyAppearance();

    navigationItem().setTitleView(segmentedControl());
    // The segment index must follow KanaListType's order, because showScriptOfSegment converts the
    // index directly to the type.
    segmentedControl()->setSelectedSegmentIndex(int(KanaListType::both));
    kanaListView()->setListType(KanaListType::both);
    kanaListView()->reloadData();
    connect(segmentedControl(), &vl::SegmentedControl::valueChanged, this,
            &KanaListController::segmentedControlValueChanged);
    kanaListView()->installEventFilter(this);
}

void KanaListController::viewDidAppear(bool) {
    if (keyboardIsFree())
        kanaListView()->focusFirstTile();
}

bool KanaListController::focusStartingControl(Qt::FocusReason reason) {
    kanaListView()->focusFirstTile(reason);
    return true;
}

bool KanaListController::eventFilter(QObject* watched, QEvent* event) {
    // The engine starts once the chart is on screen, in the turn after its first paint.
    if (watched == m_kanaListView && event->type() == QEvent::Paint && !m_warmUpAsked) {
        m_warmUpAsked = true;
        // Removed at once so later paints skip this check; the flag guards against a paint that
        // was already queued.
        m_kanaListView->removeEventFilter(this);
        vl::Scheduler::main().async(this, [this] {
            // An empty function set through setWarmUp is skipped.
            if (m_warmUp)
                m_warmUp();
        });
    }
    return vl::Screen::eventFilter(watched, event);
}

void KanaListController::segmentedControlValueChanged() {
    kanaListView()->showScriptOfSegment(segmentedControl()->selectedSegmentIndex());
}

void KanaListController::openStrokePractice(const KanaData& kana) {
    m_console.print("practice " + kana.hiragana);
    StrokeViewController* screen = m_makeStrokeScreen();
    screen->setCurrentKanaType(strokeScriptFor(kanaListView()->listType()));
    screen->setCurrentKana(kana);
    present(new vl::NavigationController(screen), true);
}

void KanaListController::applyAppearance() {
    setBackgroundColor(vl::SystemColors::systemBackground());
}

void KanaListController::changeEvent(QEvent* event) {
    // Skipped until the view has loaded; viewDidLoad applies the background itself.
    if (isViewLoaded() && vl::Appearance::changedBy(event))
        applyAppearance();
    vl::Screen::changeEvent(event);
}
