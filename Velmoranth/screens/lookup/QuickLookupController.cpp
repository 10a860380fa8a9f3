/*
 * Hosts one of two child screens below a segmented switch in the navigation bar. Children come
 * from the MakeChild function, and each is made once and cached. switchChild swaps them inside a
 * container widget and sends appearance transitions only while this screen is on screen. On every
 * appearance updateSegments reloads the words and adds or drops the word book segment. A chosen
 * segment finds its child by its title.
 */
#include "QuickLookupController.h"

#include "WordbookController.h"

#include <NumbersAndDateController.h>

#include <NavigationItem.h>
#include <SegmentedControl.h>
#include <Strings.h>
#include <SystemColors.h>

#include <QPainter>
#include <QVBoxLayout>

namespace {

QString wordbookTitle() {
    return vl::Strings::text(QStringLiteral("title.wordbook"));
}

QString numbersAndDateTitle() {
    return vl::Strings::text(QStringLiteral("title.numbers_date"));
}

}  // namespace

vl::Screen* QuickLookupController::instantiateChild(const QString& identifier) {
    if (identifier == wordbookIdentifier)
        return new WordbookController;
    if (identifier == numbersAndDateIdentifier)
        return new NumbersAndDateController;
    // An unknown identifier yields no child.
    return nullptr;
}

QuickLookupController::QuickLookupController(MakeChild makeChild, QWidget* parent)
    : vl::Screen(parent), m_makeChild(std::move(makeChild)), m_containerView(new QWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_containerView);
    // switchChild adds and removes children through this layout, so it has to exist before the
    // first switch.
    auto* container = new QVBoxLayout(m_containerView);
    container->setContentsMargins(0, 0, 0, 0);
}

QuickLookupController::~QuickLookupController() = default;

vl::SegmentedControl* QuickLookupController::segmentedControl() {
    if (!m_segmentedControl) {
        // Starts with both segments, numbers and dates at index 0; updateSegments drops the word
        // book segment when there are no words.
        m_segmentedControl = new vl::SegmentedControl({numbersAndDateTitle(), wordbookTitle()}, this);
        m_segmentedControl->setAccessibleName(vl::Strings::text(QStringLiteral("title.lookup")));
        m_segmentedControl->hide();
    }
    return m_segmentedControl;
}

WordbookController* QuickLookupController::wordbookController() {
    if (!m_wordbookController)
        m_wordbookController = qobject_cast<WordbookController*>(m_makeChild(wordbookIdentifier));
    return *m_wordbookController;
}

vl::Screen* QuickLookupController::numbersAndDateController() {
    if (!m_numbersAndDateController)
        m_numbersAndDateController = m_makeChild(numbersAndDateIdentifier);
    return *m_numbersAndDateController;
}

WordBookViewModel& QuickLookupController::viewModel() {
    if (!m_viewModel)
        m_viewModel = std::make_unique<WordBookViewModel>();
    return *m_viewModel;
}

void QuickLookupController::viewDidLoad() {
    navigationItem().setTitleView(segmentedControl());
    connect(segmentedControl(), &vl::SegmentedControl::valueChanged, this,
            &QuickLookupController::segmentedControlValueChanged);
    // With no numbers-and-dates child, the container stays empty.
    if (vl::Screen* numbers = numbersAndDateController())
        switchChild(numbers);
    segmentedControl()->setSelectedSegmentIndex(0);
}

// Behind a child and where there is none yet.
void QuickLookupController::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), vl::SystemColors::systemBackground());
}

void QuickLookupController::viewWillAppear(bool) {
    updateSegments();
}

// The switch at the top is where the learner starts, unless a child already
// holds the focus (the word book gives it back to the word whose page was
// closed).
void QuickLookupController::viewDidAppear(bool) {
    if (keyboardIsFree())
        focusStartingControl(Qt::OtherFocusReason);
}

bool QuickLookupController::focusStartingControl(Qt::FocusReason reason) {
    segmentedControl()->setFocus(reason);
    return true;
}

// Only whether the word book segment exists changes here: the selection and
// the child shown stay as the learner left them.
void QuickLookupController::updateSegments() {
    viewModel().loadWords();
    vl::SegmentedControl* control = segmentedControl();
    const bool hasWords = !viewModel().words.isEmpty();
    // Example: the control starts with two segments. With an empty word list the count is 2, so
    // segment 1 is removed. Once words exist again the count is 1, and the word book title goes
    // back in at index 1.
    if (hasWords && control->numberOfSegments() == 1)
        control->insertSegment(wordbookTitle(), 1);
    else if (!hasWords && control->numberOfSegments() == 2)
        control->removeSegment(1);
}

// The segments are told apart by their titles, as the word book's may come and go.
void QuickLookupController::segmentedControlValueChanged() {
    const QString title = segmentedControl()->titleForSegment(segmentedControl()->selectedSegmentIndex());
    vl::Screen* target = nullptr;
    // No selection or an untitled segment switches nothing; a title matching neither child leaves
    // target null and also switches nothing.
    if (title.isEmpty())
        return;
    if (title == wordbookTitle())
        target = wordbookController();
    else if (title == numbersAndDateTitle())
        target = numbersAndDateController();
    if (target)
        switchChild(target);
}

void QuickLookupController::switchChild(vl::Screen* child) {
    const bool onScreen = isOnScreen();
    // A current child that was destroyed reads null through the QPointer, so there is nothing to
    // take down.
    if (vl::Screen* current = m_currentViewController) {
        // The outgoing child is told it is disappearing before it is hidden and detached, and the
        // transition ends after that.
        if (onScreen)
            current->beginAppearanceTransition(false, false);
        m_containerView->layout()->removeWidget(current);
        current->hide();
        current->removeFromParentScreen();
        if (onScreen)
            current->endAppearanceTransition();
    }
    // The child becomes a child screen of this one and is reparented into the container, so the
    // container's layout sizes it.
    addChildScreen(child);
    child->setParent(m_containerView);
    m_containerView->layout()->addWidget(child);
    if (onScreen)
        child->beginAppearanceTransition(true, false);
    child->show();
    if (onScreen)
        child->endAppearanceTransition();
    m_currentViewController = child;
}
