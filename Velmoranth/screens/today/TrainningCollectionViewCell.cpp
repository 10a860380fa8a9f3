/*
 * Hosts a sideways collection of the four training drills and acts as its data source. Each card
 * is dequeued and configured with one MemoMode from the fixed list, and a selection is passed on
 * to callback as that mode.
 */
#include "TrainningCollectionViewCell.h"

#include "TodayMetrics.h"
#include "TrainningCardFlowLayout.h"
#include "TrainningSmallCardCell.h"

#include <CollectionView.h>
#include <Strings.h>

#include <QVBoxLayout>

TrainningCollectionViewCell::TrainningCollectionViewCell(QWidget* parent)
    : QWidget(parent), m_collectionView(new vl::CollectionView(std::make_unique<TrainningCardFlowLayout>(), this)) {
    // The data source is set before the reloadData below, so the first load already asks this cell
    // for its cards.
    m_collectionView->setDataSource(this);
    m_collectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collectionView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collectionView->setFocusRingCornerRadius(today::cardCornerRadius);
    m_collectionView->setAccessibleName(vl::Strings::text("title.training"));
    connect(m_collectionView, &vl::CollectionView::didSelectItem, this, &TrainningCollectionViewCell::didSelect);

    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(m_collectionView);
    m_collectionView->reloadData();
}

void TrainningCollectionViewCell::prepareForReuse() {
    // Only the callback is reset; the drill list is constant, so the cards need no reload on
    // reuse.
    callback = nullptr;
}

QSize TrainningCollectionViewCell::sizeHint() const {
    // The width is left to the layout; the height is pinned to 160.
    return QSize(QWidget::sizeHint().width(), preferredHeight);
}

int TrainningCollectionViewCell::numberOfItems(const vl::CollectionView&, int) const {
    return int(m_tranningLesson.size());
}

QWidget* TrainningCollectionViewCell::cellForItem(vl::CollectionView& view, const vl::IndexPath& indexPath) {
    auto* card = view.dequeueReusableCell<TrainningSmallCardCell>(indexPath);
    card->configure(m_tranningLesson.at(indexPath.item));
    return card;
}

void TrainningCollectionViewCell::didSelect(const vl::IndexPath& indexPath) {
    if (callback)
        callback(m_tranningLesson.at(indexPath.item));
}
