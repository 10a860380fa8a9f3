#pragma once

#include <Screen.h>
#include <WordBookViewModel.h>

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class WordbookController;

namespace vl {
class SegmentedControl;
}

// The lookup tab: a switch in the navigation bar between the numbers-and-dates
// trainer and the learner's word book, and the chosen one below it. The word
// book is offered only while it holds a word, checked at every appearance;
// each child is made on first use and keeps its state while the other shows.
class QuickLookupController : public vl::Screen {
    Q_OBJECT
public:
    static inline const QString wordbookIdentifier = QStringLiteral("WordbookController");
    static inline const QString numbersAndDateIdentifier = QStringLiteral("NumbersAndDateController");

    // Makes the child screen named by an identifier above; null when there is none.
    using MakeChild = std::function<vl::Screen*(const QString& identifier)>;
    // The program's own children.
    static vl::Screen* instantiateChild(const QString& identifier);

    explicit QuickLookupController(MakeChild makeChild = &QuickLookupController::instantiateChild,
                                   QWidget* parent = nullptr);
    ~QuickLookupController() override;

    vl::SegmentedControl* segmentedControl();
    QWidget* containerView() const { return m_containerView; }
    // Made on first use; null, for good, when the child cannot be made.
    WordbookController* wordbookController();
    vl::Screen* numbersAndDateController();
    vl::Screen* currentViewController() const { return m_currentViewController; }
    // Made on first use, loading the words at once.
    WordBookViewModel& viewModel();

    // Shows `child` in the container in place of the current one.
    void switchChild(vl::Screen* child);

    // The switch at the top.
    bool focusStartingControl(Qt::FocusReason reason = Qt::TabFocusReason) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void segmentedControlValueChanged();
    void updateSegments();

    MakeChild m_makeChild;
    vl::SegmentedControl* m_segmentedControl = nullptr;
    QWidget* m_containerView;
    std::optional<QPointer<WordbookController>> m_wordbookController;
    std::optional<QPointer<vl::Screen>> m_numbersAndDateController;
    QPointer<vl::Screen> m_currentViewController;
    std::unique_ptr<WordBookViewModel> m_viewModel;
};
