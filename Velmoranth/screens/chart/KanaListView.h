#pragma once

#include "CollectionViewDataSource.h"
#include "KanaHintPresentation.h"
#include "KanaListViewModel.h"

#include <QWidget>

class KanaHintView;
class KanaListDelegate;

// The kana chart: the whole kana table as a grid of tiles in three sections
// (basic, voiced and combined kana). In the normal mode a tap on a kana raises
// the hint panel over the grid and plays the kana's sound; any tap while the
// panel shows sends it away. In selection mode a tap picks or unpicks the kana
// in the script the chart shows. The owner hands in the grid and the script
// and reloads kanaCollectionView() after changing either.
//
// Keys: arrows move between tiles, Enter or Space taps the focused tile,
// Escape sends the panel away.
class KanaListView : public QWidget, private vl::CollectionViewDataSource {
    Q_OBJECT
public:
    explicit KanaListView(QWidget* parent = nullptr);
    ~KanaListView() override;

    bool enableSelectionMode() const { return m_model.enableSelectionMode(); }
    void setEnableSelectionMode(bool enable);
    const QList<SelectedKana>& selectedKanas() const { return m_model.selectedKanas(); }
    KanaListType listType() const { return m_model.listType(); }
    void setListType(KanaListType listType) { m_model.setListType(listType); }
    // Shows the script of segment `segment` of a script switch, whose segments
    // follow KanaListType's order, and reloads; no segment changes nothing.
    void showScriptOfSegment(int segment);
    const KanaDataByType& kanaListData() const { return m_model.kanaListData(); }
    void setKanaListData(KanaDataByType data) { m_model.setKanaListData(std::move(data)); }
    const KanaListViewModel& model() const { return m_model; }

    KanaListDelegate* delegate() const { return m_delegate; }
    // Also the hint panel's delegate.
    void setDelegate(KanaListDelegate* delegate);

    vl::CollectionView* kanaCollectionView() const { return m_kanaCollectionView; }
    // Shows the grid and the script set last.
    void reloadData();
    // Puts keyboard focus on the first kana of the grid; its ring shows at
    // once for Tab, with the first key for a window's first focus.
    void focusFirstTile(Qt::FocusReason reason = Qt::ActiveWindowFocusReason);
    KanaHintView* kanaHintView() const { return m_kanaHintView; }
    QWidget* kanaHintViewContainer() const { return m_kanaHintViewContainer; }
    KanaHintPresentation& hintPresentation() { return m_hintPresentation; }

    // A tap on the tile at (section, row).
    void selectKana(int section, int row);
    // Sends a shown panel away.
    void hideHintView();

signals:
    // The picks changed (selection mode).
    void selectionChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int numberOfSections(const vl::CollectionView& view) const override;
    int numberOfItems(const vl::CollectionView& view, int section) const override;
    QWidget* cellForItem(vl::CollectionView& view, const vl::IndexPath& indexPath) override;
    QWidget* headerForSection(vl::CollectionView& view, int section) override;

    void setup();
    void setupHintView();
    void applyHintAppearance();
    void applyHintState();
    void placeHintView();
    void showHintView(const KanaData& kana);

    KanaListViewModel m_model;
    KanaListDelegate* m_delegate = nullptr;
    vl::CollectionView* m_kanaCollectionView = nullptr;
    QWidget* m_kanaHintViewContainer = nullptr;
    KanaHintView* m_kanaHintView = nullptr;
    KanaHintPresentation m_hintPresentation;
};
