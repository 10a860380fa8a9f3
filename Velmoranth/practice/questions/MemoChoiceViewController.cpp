/*
 * Runs one choice question on screen. The view model turns the question into a prompt and shuffled
 * options. The controller builds a MemoCell per option inside a scrolling area and places the
 * prompt, its kind title, the speaker and the hint by hand. A cell's click goes to selectAnswer,
 * which gets the verdict from the model, marks the cell, shows the hint, reports after reportDelay
 * and locks the grid. Each widget is created by its getter on first call, so any call order finds
 * it.
 */
#include "MemoChoiceViewController.h"

#include "FadeIn.h"
#include "IconButton.h"
#include "InputLock.h"
#include "MemoCell.h"
#include "PracticeSounds.h"
#include "ScreenPalette.h"
#include "ScreenParts.h"
#include "moveFocusInGrid.h"

#include <Console.h>
#include <SystemFont.h>

#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace {

// The hint label is placed so that its bottom edge reaches 5 below this line.
constexpr int promptTop = 100;
constexpr qreal promptFontSize = 40;
// The prompt may take the width but for this margin; a longer one shrinks.
constexpr int promptSideRoom = 120;

}  // namespace

MemoChoiceViewController::MemoChoiceViewController(vl::Clock& clock, vl::RandomSource& random, QWidget* parent)
    : MemoQuestionViewController(clock, parent), m_random(random) {}

void MemoChoiceViewController::setQuestion(std::optional<Question> question) {
    MemoQuestionViewController::setQuestion(std::move(question));
    updateQuestion();
}

void MemoChoiceViewController::updateQuestion() {
    m_model.updateQuestion(question(), m_random);
    // An empty model, with no question or no answer, leaves the previous prompt and grid on
    // screen.
    if (!m_model.isFilled())
        return;
    romajiLabel()->setFont(vl::systemFont(promptFontSize, QFont::Medium, question()->textKind()));
    romajiLabel()->setText(m_model.prompt().value_or(QString()));
    romajiSubsLabel()->setText(m_model.promptKindTitle());
    speakerButton()->setVisible(m_model.hasSound());
    // The grid is rebuilt before the layout pass so that the new cells get frames in it.
    reloadGrid();
    viewDidLayoutSubviews();
}

QLabel* MemoChoiceViewController::romajiLabel() {
    if (!m_romajiLabel)
        m_romajiLabel = makeLabel(this, promptFontSize, screenPalette(style()).textColor);
    return m_romajiLabel;
}

QLabel* MemoChoiceViewController::romajiSubsLabel() {
    if (!m_romajiSubsLabel)
        m_romajiSubsLabel = makeLabel(this, 16, screenPalette(style()).subtleColor);
    return m_romajiSubsLabel;
}

QLabel* MemoChoiceViewController::hintLabel() {
    if (!m_hintLabel)
        m_hintLabel = makeLabel(this, 22, screenPalette(style()).accentColor);
    return m_hintLabel;
}

IconButton* MemoChoiceViewController::speakerButton() {
    if (!m_speakerButton) {
        const VLStylePalette palette = screenPalette(style());
        m_speakerButton = IconButton::makeSpeaker(this, palette.panelColor, palette.iconTintColor);
        connect(m_speakerButton, &IconButton::clicked, this, &MemoChoiceViewController::playSound);
    }
    return m_speakerButton;
}

QWidget* MemoChoiceViewController::memoCollectionView() {
    // The scroll area and its content widget are made together, so any call here guarantees
    // m_gridArea exists for layoutGrid and keyPressEvent.
    if (!m_memoCollectionView) {
        m_gridArea = makeScrollingArea(this);
        m_memoCollectionView = m_gridArea->widget();
    }
    return m_memoCollectionView;
}

void MemoChoiceViewController::viewDidLoad() {
    MemoQuestionViewController::viewDidLoad();
    setupViews();
}

void MemoChoiceViewController::setupViews() {
    // Calling each getter creates every widget in one place; the hint starts hidden so that
    // showMeaningHint can fade it in.
    romajiLabel();
    romajiSubsLabel();
    speakerButton();
    hideForFadeIn(hintLabel());
    memoCollectionView();
    viewDidLayoutSubviews();
}

void MemoChoiceViewController::viewDidAppear(bool animated) {
    playSound();
    // The response time starts once the prompt is heard.
    MemoQuestionViewController::viewDidAppear(animated);
}

void MemoChoiceViewController::keyPressEvent(QKeyEvent* event) {
    const bool vertical = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    // Up and Down move focus through the cells. The key is consumed and the area scrolled to the
    // new focus only when moveFocusInGrid reports a move; otherwise the base class handles it.
    if (vertical && moveFocusInGrid(m_cells, event->key() == Qt::Key_Down)) {
        m_gridArea->ensureWidgetVisible(focusWidget());
        event->accept();
        return;
    }
    MemoQuestionViewController::keyPressEvent(event);
}

QWidget* MemoChoiceViewController::firstFocus() const {
    return m_cells.isEmpty() ? nullptr : m_cells.first();
}

void MemoChoiceViewController::playSound() {
    PracticeSounds::playQuestion(question());
}

void MemoChoiceViewController::showMeaningHint() {
    const auto meaning = m_model.meaningHint();
    // Anything but a word has no meaning, so its hint stays hidden.
    if (!meaning)
        return;
    hintLabel()->setText(*meaning);
    // The prompt is laid out again so the hint label is sized and placed for its new text before
    // it fades in.
    layoutPrompt();
    fadeIn(hintLabel(), 0.1);
}

void MemoChoiceViewController::selectAnswer(int index) {
    const auto status = m_model.select(index);
    // The model judges only the first in-range selection, so later clicks return here and nothing
    // is reported twice.
    if (!status)
        return;
    vl::Console::standard().print(*status == AnswerStatus::right ? "\"bingo\"" : "\"wrong\"");
    m_cells[index]->setAnswerStatus(*status);
    // The announcement gets the right answer's text, or an empty string when the question or that
    // text is missing.
    const std::optional<Answer>& right = question() ? question()->answer : std::nullopt;
    announceVerdict(m_cells[index], *status, right && right->text ? *right->text : QString());
    // The response time is taken at the click, before the hint is laid out and faded in.
    const double responseTime = elapsedSinceBegin();
    showMeaningHint();
    reportAnswer(*status, responseTime, reportDelay);
    lockInput(memoCollectionView());
}

void MemoChoiceViewController::reloadGrid() {
    // Cells are rebuilt from the model each time. Each cell restores its status from the model,
    // and the lock is set again from isAnswered, so a rebuilt grid keeps the answered state.
    qDeleteAll(m_cells);
    m_cells.clear();
    const auto targetKind = question() ? std::optional<LangKind>(question()->targetKind) : std::nullopt;
    for (int i = 0; i < m_model.answers().size(); ++i) {
        auto* cell = new MemoCell(memoCollectionView());
        cell->setStyle(style());
        cell->restoreStatus(m_model.status(i));
        cell->setAnswer(m_model.answers()[i]);
        cell->setTargetKind(targetKind);
        cell->setTextKind(question() ? question()->textKind() : vl::TextKind::interface);
        // The lambda captures the index, so each cell selects its own option.
        connect(cell, &MemoCell::clicked, this, [this, i] { selectAnswer(i); });
        cell->show();
        m_cells << cell;
    }
    lockInput(memoCollectionView(), m_model.isAnswered());
}

void MemoChoiceViewController::viewDidLayoutSubviews() {
    MemoQuestionViewController::viewDidLayoutSubviews();
    // Until the view is loaded, only the base class lays out.
    if (!isViewLoaded())
        return;
    layoutPrompt();
    layoutGrid();
}

void MemoChoiceViewController::layoutPrompt() {
    const int centerX = width() / 2;
    QLabel* prompt = romajiLabel();
    // With a width of 400, the prompt shrinks to fit in 280.
    fitLabelToWidth(prompt, promptFontSize, width() - promptSideRoom);
    const QSize promptSize = prompt->sizeHint();
    prompt->setGeometry(centerX - promptSize.width() / 2, promptTop, promptSize.width(), promptSize.height());
    const QSize subSize = romajiSubsLabel()->sizeHint();
    romajiSubsLabel()->setGeometry(centerX - subSize.width() / 2, prompt->geometry().bottom() + 1, subSize.width(),
                                   subSize.height());
    // The speaker sits 10 to the right of the prompt, centred on the prompt's middle line.
    speakerButton()->move(prompt->geometry().right() + 1 + 10, prompt->geometry().center().y() - IconButton::speakerSide / 2);
    // The hint is capped at the width less 40, and placed above promptTop, reaching 5 into it.
    const QSize hintSize(qMin(hintLabel()->sizeHint().width(), width() - 40), hintLabel()->sizeHint().height());
    hintLabel()->setGeometry(centerX - hintSize.width() / 2, promptTop + 5 - hintSize.height(), hintSize.width(),
                             hintSize.height());
}

// A grid taller than the room below the prompt closes its gaps, then scrolls.
void MemoChoiceViewController::layoutGrid() {
    memoCollectionView();
    const int top = romajiSubsLabel()->geometry().bottom() + 1;
    // Room is clamped at 0 when the prompt's lines reach past the bottom.
    const int room = qMax(0, height() - top);
    const int count = int(m_cells.size());
    m_gridArea->setGeometry(0, top, width(), room);
    // prepare sets the full gaps first; fitHeight then squeezes them for this height and count.
    m_layout.prepare(width());
    m_layout.fitHeight(room, count, width());
    const int contentHeight = int(std::ceil(m_layout.contentHeight(count, width())));
    // The scroll bar's width is taken off only when the content overflows; for example, with room
    // 500 and content 620 the cells narrow so they do not sit under the bar.
    const int scrollBar = contentHeight > room ? m_gridArea->verticalScrollBar()->sizeHint().width() : 0;
    // The content widget is at least as tall as the room, and taller when the content needs it.
    memoCollectionView()->resize(width() - scrollBar, qMax(room, contentHeight));
    const QList<QRectF> frames = m_layout.frames(count, width() - scrollBar);
    for (int i = 0; i < count; ++i)
        m_cells[i]->setGeometry(frames[i].toRect());
}
