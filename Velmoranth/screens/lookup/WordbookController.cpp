/*
 * Shows the word book's words as cards in a single-section collection view and opens one when it
 * is selected. The words come from a WordBookViewModel made on first use, and the data-source
 * methods read its list by item. Selecting a card builds an impression question for that word,
 * asks the factory for a page of the matching kind and presents it. The row is remembered so that
 * viewDidAppear can put the focus back on it once the page closes.
 */
#include "WordbookController.h"

#include "WordBookCell.h"
#include "WordBookLayout.h"

#include "MemoQuestionScreenFactory.h"
#include "MemoQuestionScreenKind.h"
#include "MemoQuestionViewController.h"
#include "VLNavigationController.h"
#include "VLStyle.h"

#include <CollectionView.h>
#include <IdentifierSource.h>
#include <ImageButton.h>
#include <Strings.h>
#include <SystemColors.h>
#include <VLTabBarController.h>

#include <QVBoxLayout>

WordbookController::WordbookController(QWidget* parent)
    : WordbookController(MemoQuestionScreenFactory::standard(), parent) {}

// The factory is held by reference and must outlive the controller.
WordbookController::WordbookController(MemoQuestionScreenFactory& pages, QWidget* parent)
    : vl::Screen(parent), m_pages(pages) {}

WordbookController::~WordbookController() = default;

vl::CollectionView* WordbookController::collectionView() {
    if (!m_collectionView) {
        m_collectionView = new vl::CollectionView(std::make_unique<WordBookLayout>(), this);
        m_collectionView->setAccessibleName(vl::Strings::text(QStringLiteral("title.wordbook")));
        m_collectionView->setFocusRingCornerRadius(15);
    }
    return m_collectionView;
}

WordBookViewModel& WordbookController::viewModel() const {
    // The pointer is mutable, so the const data-source method can make the model.
    if (!m_viewModel)
        m_viewModel = std::make_unique<WordBookViewModel>();
    return *m_viewModel;
}

void WordbookController::viewDidLoad() {
    setBackgroundColor(vl::SystemColors::systemBackground());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(collectionView());
    VLTabBarController::fitContentInset(*collectionView(), QMargins(), bottomContentInset);
    // The data source is set before reloadData, and orderSpeakers runs after it, since it walks
    // the cells that the reload made.
    collectionView()->setDataSource(this);
    connect(collectionView(), &vl::CollectionView::didSelectItem, this,
            [this](const vl::IndexPath& indexPath) { openWord(indexPath.item); });
    collectionView()->reloadData();
    orderSpeakers();
}

// Tab goes from the list through the speakers in the order of their words.
void WordbookController::orderSpeakers() {
    QWidget* previous = collectionView();
    // Example: with three cards the Tab chain runs from the view to the first speaker, then the
    // second, then the third; paths with no WordBookCell are skipped.
    for (const vl::IndexPath& indexPath : collectionView()->indexPaths()) {
        if (auto* cell = qobject_cast<WordBookCell*>(collectionView()->cellForItem(indexPath))) {
            QWidget::setTabOrder(previous, cell->speakButton());
            previous = cell->speakButton();
        }
    }
}

void WordbookController::viewDidLayoutSubviews() {
    VLTabBarController::fitContentInset(*collectionView(), QMargins(), bottomContentInset);
}

void WordbookController::viewDidAppear(bool) {
    // std::exchange clears the remembered word, so the focus is restored once after a page closes
    // and a plain appearance leaves it alone.
    if (const std::optional<vl::IndexPath> opened = std::exchange(m_openedWord, std::nullopt)) {
        collectionView()->setFocus(Qt::OtherFocusReason);
        collectionView()->setFocusedIndexPath(*opened);
    }
}

// The section is ignored because every word is in one section.
int WordbookController::numberOfItems(const vl::CollectionView&, int) const {
    return int(viewModel().words.size());
}

QWidget* WordbookController::cellForItem(vl::CollectionView& view, const vl::IndexPath& indexPath) {
    auto* cell = view.dequeueReusableCell<WordBookCell>(indexPath);
    cell->word = viewModel().words.value(indexPath.item);
    cell->configure();
    return cell;
}

Question WordbookController::wordQuestion(const KanaWord& word, vl::IdentifierSource& ids) {
    Question question(ids.next(), std::nullopt, QuestionType::impression, {}, QuestionData(word), LangKind::hiragana,
                      LangKind::katakana, QuestionCategory::word);
    question.showOrigin = true;
    return question;
}

void WordbookController::openWord(int row) {
    // Rows outside the list open nothing.
    if (row < 0 || row >= viewModel().words.size())
        return;
    const Question question = wordQuestion(viewModel().words.at(row), vl::IdentifierSource::system());
    const std::optional<MemoQuestionScreenKind> kind = questionScreenKind(question);
    // With no page kind for the question, nothing is presented and no row is remembered.
    if (!kind)
        return;
    MemoQuestionViewController* page = m_pages.makeScreen(*kind);
    const VLStyle style = VLStyle::green;
    page->setStyle(style);
    // The green style's background image is set on the page before the question.
    page->bgImageView()->setImage(style.palette().backgroundImage);
    page->setQuestion(question);
    page->setSinglePresetingMode(true);
    auto* navigation = new VLNavigationController(page);
    navigation->setNavigationBarHidden(true);
    // Section 0, because the book has only one section.
    m_openedWord = vl::IndexPath{0, row};
    present(navigation, true);
}
