#pragma once

#include <CollectionViewDataSource.h>
#include <IndexPath.h>
#include <Question.h>
#include <Screen.h>
#include <WordBookViewModel.h>

#include <memory>
#include <optional>

class MemoQuestionScreenFactory;

namespace vl {
class CollectionView;
class IdentifierSource;
}

// The learner's word book: every word met in practice as a card, newest word
// first. The speaker on a card plays the word; opening a card shows the
// word's impression page on its own (with its 3D scene where it has one),
// and closing that page comes back to the list as it was, focus on the word.
// The list is read once, the first time it is shown.
class WordbookController : public vl::Screen, private vl::CollectionViewDataSource {
    Q_OBJECT
public:
    // Room below the last card for the floating tab bar, while it shows.
    static constexpr int bottomContentInset = 80;

    explicit WordbookController(QWidget* parent = nullptr);
    // `pages` makes the impression pages.
    explicit WordbookController(MemoQuestionScreenFactory& pages, QWidget* parent = nullptr);
    ~WordbookController() override;

    // Made on first use.
    vl::CollectionView* collectionView();
    // Made, and the words loaded, on first use.
    WordBookViewModel& viewModel() const;

    // The question an impression page shows a word with, on its own.
    static Question wordQuestion(const KanaWord& word, vl::IdentifierSource& ids);
    // Presents the impression page of the word at `row`.
    void openWord(int row);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    int numberOfItems(const vl::CollectionView& view, int section) const override;
    QWidget* cellForItem(vl::CollectionView& view, const vl::IndexPath& indexPath) override;
    void orderSpeakers();

    MemoQuestionScreenFactory& m_pages;
    vl::CollectionView* m_collectionView = nullptr;
    mutable std::unique_ptr<WordBookViewModel> m_viewModel;
    // The word whose page is open, to take the focus back to.
    std::optional<vl::IndexPath> m_openedWord;
};
