#pragma once

#include <CollectionView.h>
#include <HistoryData.h>
#include <Screen.h>

#include <optional>

class HistoryCell;

// Every history article of the content, one row each (name, period and short
// description in the interface language), under the title "Origins". Pushed
// onto a navigation stack; a row, or Enter on the focused one, pushes the
// article's reader onto the same stack. The articles are read once, when the
// screen loads. Keyboard focus sits on the first row when the screen appears
// and comes back to the row last opened.
class HistoryCollectionController : public vl::Screen, private vl::CollectionViewDataSource {
    Q_OBJECT
public:
    explicit HistoryCollectionController(QWidget* parent = nullptr);
    ~HistoryCollectionController() override;

    // None until the screen has loaded.
    const std::optional<QList<HistoryData>>& histories() const { return m_histories; }
    vl::CollectionView* collectionView();
    HistoryCell* cell(int item);

    // Pushes the reader of the article at `indexPath` onto this screen's
    // navigation stack; outside a stack nothing is shown.
    void openHistory(const vl::IndexPath& indexPath);

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    int numberOfItems(const vl::CollectionView& view, int section) const override;
    QWidget* cellForItem(vl::CollectionView& view, const vl::IndexPath& indexPath) override;

    std::optional<QList<HistoryData>> m_histories;
    vl::CollectionView* m_collectionView = nullptr;
};
