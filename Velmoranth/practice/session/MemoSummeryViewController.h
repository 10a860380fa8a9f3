#pragma once

#include "MemoSummeryModel.h"

#include <VLBackgroundViewController.h>

#include <QList>

#include <optional>

class MemoSummeryDelegate;
class QScrollArea;
class SummeryCell;
class SummeryFooterView;
class SummeryHeaderView;
class SummeryLayout;

// The end of a session: every kept answer with its time and speed grade,
// the average, and a done button that hands the summary back to the session.
// The grades are worked out once, when the summary is given its answers.
// Done has focus when the summary appears; the arrow and page keys scroll
// the list.
class MemoSummeryViewController : public VLBackgroundViewController {
    Q_OBJECT
public:
    explicit MemoSummeryViewController(QWidget* parent = nullptr);

    MemoSummeryDelegate* delegate() const { return m_delegate; }
    void setDelegate(MemoSummeryDelegate* delegate) { m_delegate = delegate; }
    const std::optional<MemoSummeryModel>& summery() const { return m_summery; }
    // Also takes the summary's mode.
    void setSummery(MemoSummeryModel summery);
    double averageResponseTime() const;

    QScrollArea* summeryCollectionView();
    SummeryHeaderView* header() const { return m_header; }
    SummeryFooterView* footer() const { return m_footer; }
    const QList<SummeryCell*>& cells() const { return m_cells; }

    void confirmSummery();

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reloadData();
    void configureCell(SummeryCell* cell, const SummeryRow& row);
    void configureHeader();
    void configureFooter();

    MemoSummeryDelegate* m_delegate = nullptr;
    std::optional<MemoSummeryModel> m_summery;
    QScrollArea* m_summeryCollectionView = nullptr;
    SummeryLayout* m_layout = nullptr;
    SummeryHeaderView* m_header = nullptr;
    SummeryFooterView* m_footer = nullptr;
    QList<SummeryCell*> m_cells;
    bool m_confirmed = false;
};
