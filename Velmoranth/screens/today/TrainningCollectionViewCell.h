#pragma once

#include <CollectionViewDataSource.h>
#include <MemoMode.h>

#include <QList>
#include <QWidget>

#include <functional>

namespace vl {
class CollectionView;
}

// The Today screen's training section: a sideways strip of the four drills
// (spelling, numbers, dates, free kana practice). A click on a card, or
// Enter on the focused one, hands the drill's mode to `callback`; the strip
// starts nothing itself. It scrolls by a sideways wheel or swipe, a drag and
// the arrow keys, and shows no scroll bar. Place it 160 high across the
// collection's width (the strip keeps its own side insets).
class TrainningCollectionViewCell : public QWidget, private vl::CollectionViewDataSource {
    Q_OBJECT
public:
    static constexpr int preferredHeight = 160;

    explicit TrainningCollectionViewCell(QWidget* parent = nullptr);

    vl::CollectionView* collectionView() const { return m_collectionView; }
    const QList<MemoMode>& tranningLesson() const { return m_tranningLesson; }

    // Told the mode of the tapped card; none at first and after reuse.
    std::function<void(MemoMode)> callback;

    void prepareForReuse();

    QSize sizeHint() const override;

private:
    int numberOfItems(const vl::CollectionView& view, int section) const override;
    QWidget* cellForItem(vl::CollectionView& view, const vl::IndexPath& indexPath) override;
    void didSelect(const vl::IndexPath& indexPath);

    const QList<MemoMode> m_tranningLesson{MemoMode::spell, MemoMode::number, MemoMode::calender,
                                           MemoMode::practice};
    vl::CollectionView* m_collectionView;
};
