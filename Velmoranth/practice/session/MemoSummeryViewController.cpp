/*
 * Shows a session's summary model as a scrolling list: a header, one cell per row and a footer
 * with the done button, all stacked in one layout inside a scroll area below a top band. The model
 * can arrive before or after the view loads. reloadData rebuilds the cells and recolours the
 * header and footer from the current theme each time it runs. Confirming passes the model's
 * finishes() to the delegate, at most once per controller.
 */
#include "MemoSummeryViewController.h"

#include "ColorWithAlpha.h"
#include "MemoSummeryDelegate.h"
#include "ScreenParts.h"
#include "SummeryCell.h"
#include "SummeryFooterView.h"
#include "SummeryHeaderView.h"
#include "SummeryLayout.h"

#include <VLButton.h>

#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <limits>

namespace {

// Height of the band above the list; the scroll area fills the rest of the view.
constexpr int listTop = 70;

}  // namespace

MemoSummeryViewController::MemoSummeryViewController(QWidget* parent) : VLBackgroundViewController(parent) {}

void MemoSummeryViewController::setSummery(MemoSummeryModel summery) {
    // The mode is read before the model moves into the member. The view reloads now if it is
    // loaded; otherwise viewDidLoad does it.
    setMode(summery.mode());
    m_summery = std::move(summery);
    if (isViewLoaded())
        reloadData();
}

double MemoSummeryViewController::averageResponseTime() const {
    // NaN without a model, the same value an empty round gives.
    return m_summery ? m_summery->averageResponseTime() : std::numeric_limits<double>::quiet_NaN();
}

// Made on first use, so key presses or layout that come before viewDidLoad still find the scroll
// area.
QScrollArea* MemoSummeryViewController::summeryCollectionView() {
    if (!m_summeryCollectionView) {
        m_summeryCollectionView = new QScrollArea(this);
        // The summary scrolls with the keys wherever focus is; the list is no Tab stop.
        m_summeryCollectionView->setFocusPolicy(Qt::NoFocus);
        m_summeryCollectionView->setFrameShape(QFrame::NoFrame);
        m_summeryCollectionView->setWidgetResizable(true);
        m_summeryCollectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_summeryCollectionView->setAutoFillBackground(false);
        m_summeryCollectionView->verticalScrollBar()->setStyleSheet(QStringLiteral(
            "QScrollBar:vertical { background: transparent; width: 10px; margin: 4px 2px; }"
            "QScrollBar::handle:vertical { background: rgba(255, 255, 255, 90); border-radius: 3px; min-height: 40px; }"
            "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
            "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
        m_summeryCollectionView->viewport()->setAutoFillBackground(false);
    }
    return m_summeryCollectionView;
}

void MemoSummeryViewController::viewDidLoad() {
    VLBackgroundViewController::viewDidLoad();
    // Header, footer and a trailing stretch are laid out first. reloadData puts the cells between
    // header and footer, and the stretch keeps a short list at the top.
    auto* content = new QWidget;
    m_layout = new SummeryLayout;
    content->setLayout(m_layout);
    m_header = new SummeryHeaderView;
    m_header->setFixedHeight(SummeryLayout::headerHeight);
    m_footer = new SummeryFooterView;
    m_footer->setFixedHeight(SummeryLayout::footerHeight);
    m_footer->setCallback([this] { confirmSummery(); });
    m_layout->addWidget(m_header);
    m_layout->addWidget(m_footer);
    m_layout->addStretch(1);
    summeryCollectionView()->setWidget(content);
    // The list lies over the theme's background, as its cells do.
    content->setAutoFillBackground(false);
    summeryCollectionView()->show();
    reloadData();
}

void MemoSummeryViewController::viewDidAppear(bool animated) {
    VLBackgroundViewController::viewDidAppear(animated);
    // Focus starts on done each time the summary appears.
    m_footer->confirmButton()->setFocus(Qt::OtherFocusReason);
}

void MemoSummeryViewController::keyPressEvent(QKeyEvent* event) {
    QScrollBar* bar = summeryCollectionView()->verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_Up: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_Down: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case Qt::Key_Home: bar->triggerAction(QAbstractSlider::SliderToMinimum); break;
    case Qt::Key_End: bar->triggerAction(QAbstractSlider::SliderToMaximum); break;
    // Other keys go to the base class; only the scroll keys are accepted here.
    default: VLBackgroundViewController::keyPressEvent(event); return;
    }
    event->accept();
}

void MemoSummeryViewController::viewDidLayoutSubviews() {
    VLBackgroundViewController::viewDidLayoutSubviews();
    // The height is clamped at zero when the view is shorter than the band.
    summeryCollectionView()->setGeometry(0, listTop, width(), qMax(0, height() - listTop));
}

void MemoSummeryViewController::reloadData() {
    // Old cells are deleted first, so repeated reloads don't stack rows. With no model, only the
    // header and footer remain.
    qDeleteAll(m_cells);
    m_cells.clear();
    if (!m_summery)
        return;
    const QList<SummeryRow> rows = m_summery->rows();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        auto* cell = new SummeryCell;
        cell->setFixedHeight(SummeryLayout::rowHeight);
        configureCell(cell, rows[i]);
        // Index i + 1 puts the cells after the header at 0 and pushes the footer down: three rows
        // land at 1, 2 and 3, and the footer moves to 4.
        m_layout->insertWidget(int(i) + 1, cell);
        m_cells << cell;
    }
    configureHeader();
    configureFooter();
}

void MemoSummeryViewController::configureCell(SummeryCell* cell, const SummeryRow& row) {
    cell->setKanaTextKind(row.kanaTextKind);
    cell->kanaLabel()->setText(row.kanaText);
    // The style is set before the status below, because the cell colours its grade only once it
    // has a style.
    cell->setStyle(style());
    if (style()) {
        const VLStylePalette palette = style()->palette();
        setLabelTextColor(cell->kanaLabel(), palette.textColor);
        setLabelTextColor(cell->responseTimeLabel(), withAlpha(palette.textColor, 0.6));
    }
    cell->responseTimeLabel()->setText(row.responseTimeText);
    cell->setStatus(row.status);
    cell->timeDifferenceLabel()->setText(row.gradeText);
}

void MemoSummeryViewController::configureHeader() {
    // Each header text is replaced only when the model gives one; none keeps the label's current
    // text.
    if (const std::optional<QString> title = m_summery->headerTitle())
        m_header->summeryTitleLabel()->setText(*title);
    if (const std::optional<QString> description = m_summery->headerDescription())
        m_header->summeryDescLabel()->setText(*description);
    // Runs after the new title is set, so the font is fitted to that text.
    m_header->fitTitle();
    if (!style())
        return;
    const VLStylePalette palette = style()->palette();
    setLabelTextColor(m_header->summeryTitleLabel(), palette.textColor);
    setLabelTextColor(m_header->summeryDescLabel(), withAlpha(palette.textColor, 0.5));
}

void MemoSummeryViewController::configureFooter() {
    if (!style())
        return;
    const VLStylePalette palette = style()->palette();
    VLButton* button = m_footer->confirmButton();
    button->setTitleColor(palette.accentTextColor);
    // Half the height gives round ends; the 56-high button gets a radius of 28.
    button->layer().cornerRadius = button->height() / 2.0;
    button->layer().backgroundColor = palette.accentColor;
    button->update();
}

void MemoSummeryViewController::confirmSummery() {
    if (m_confirmed)
        return;
    // The flag is set before the delegate call, and the button then ignores the mouse, so a second
    // click or call does nothing.
    m_confirmed = true;
    m_footer->confirmButton()->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without a delegate or a model, the confirmation is used up but reported nowhere.
    if (m_delegate && m_summery)
        m_delegate->didCloseSummery(m_summery->finishes());
}
