/*
 * Runs the tile spelling screen over a SpellWithoutSceneViewModel, which keeps the tiles, the
 * typed tiles and the decision. The constructor builds the widgets at once, while styling, filling
 * and tiling wait for viewDidLoad; setQuestion repeats filling, tiling and layout only after load.
 * Taps, Backspace and continue go to the model, and its results update the cells and the read-only
 * field. A decision locks the tile grid and reports the answer after a delay, while layout stacks
 * hint, field, grid and footer in one centred column.
 */
#include "SpellWithoutSceneViewController.h"

#include "FadeIn.h"
#include "IconButton.h"
#include "InputLock.h"
#include "KanaBrain.h"
#include "PracticeSounds.h"
#include "ScreenPalette.h"
#include "ScreenParts.h"
#include "SpellKanaCell.h"
#include "moveFocusInGrid.h"
#include "VLButton.h"
#include "VLTextField.h"

#include <Console.h>
#include <Strings.h>
#include <SystemFont.h>
#include <nameControl.h>

#include <QKeyEvent>
#include <QLabel>

namespace {

constexpr int columnWidth = 440;
constexpr int hintTop = 70;
constexpr int hintHeight = 210;
constexpr int fieldHeight = 100;
constexpr int footerHeight = 120;
constexpr QSize continueSize(200, 50);
constexpr int deleteSide = 50;

}  // namespace

SpellWithoutSceneViewController::SpellWithoutSceneViewController(vl::Clock& clock, vl::RandomSource& random,
                                                                 const QList<KanaData>* allKanaData, QWidget* parent)
    : MemoQuestionViewController(clock, parent), m_random(random), m_allKanaData(allKanaData) {
    // The widgets are built here rather than in viewDidLoad, so the getters return widgets even
    // before the view is loaded.
    buildViews();
}

void SpellWithoutSceneViewController::setQuestion(std::optional<Question> question) {
    MemoQuestionViewController::setQuestion(std::move(question));
    // Before load only the question is stored; viewDidLoad fills the screen from it.
    if (!isViewLoaded())
        return;
    fillLabels();
    makeAnswerTiles();
    viewDidLayoutSubviews();
}

void SpellWithoutSceneViewController::viewDidLoad() {
    MemoQuestionViewController::viewDidLoad();
    styleViews();
    fillLabels();
    makeAnswerTiles();
    viewDidLayoutSubviews();
}

void SpellWithoutSceneViewController::buildViews() {
    m_wordHintView = makeArea(this);
    m_wordTextFieldView = makeArea(this);
    m_wordSpellKanaView = makeArea(this);
    m_footerView = makeArea(this);
    m_romajiLabel = makeLabel(m_wordHintView, 22);
    m_mainTextLabel = makeLabel(m_wordHintView, 40, Qt::white, vl::TextKind::japanese);
    m_subTextLabel = makeLabel(m_wordHintView, 16);
    m_speakerButton = IconButton::makeSpeaker(m_wordHintView, Qt::white, Qt::white);
    m_spellTextField = new VLTextField(m_wordTextFieldView);
    // The field only shows the tiles' text, so it takes neither typing nor focus.
    m_spellTextField->setReadOnly(true);
    m_spellTextField->setFocusPolicy(Qt::NoFocus);
    vl::nameControl(m_spellTextField, "hint.tile_answer");
    m_deleteButton = new IconButton("eraser-33", deleteSide, 28, m_footerView);
    vl::nameControl(m_deleteButton, "hint.take_back_tile");
    m_continueButton = new VLButton(m_footerView);
    connect(m_continueButton, &VLButton::clicked, this, &SpellWithoutSceneViewController::continueAction);
    connect(m_speakerButton, &IconButton::clicked, this, &SpellWithoutSceneViewController::speak);
    connect(m_deleteButton, &QAbstractButton::clicked, this, &SpellWithoutSceneViewController::deleteAction);
}

void SpellWithoutSceneViewController::styleViews() {
    const VLStylePalette palette = screenPalette(style());
    setLabelTextColor(m_romajiLabel, palette.accentColor);
    setLabelTextColor(m_mainTextLabel, palette.textColor);
    setLabelTextColor(m_subTextLabel, palette.subtleColor);
    m_spellTextField->configure();
    QPalette fieldColors = m_spellTextField->palette();
    fieldColors.setColor(QPalette::Text, palette.accentColor);
    fieldColors.setColor(QPalette::PlaceholderText, palette.subtleColor);
    m_spellTextField->setPalette(fieldColors);
    m_spellTextField->setStyleSheet(
        QString("VLTextField { background: transparent; border: none; border-bottom: 2px solid %1; }")
            .arg(palette.borderColor.name(QColor::HexArgb)));
    m_continueButton->setTitleColor(palette.accentTextColor);
    m_continueButton->resize(continueSize);
    m_continueButton->applyStyle(true, palette.accentColor);
    m_continueButton->setText(vl::Strings::text("title.next"));
    m_speakerButton->setColors(palette.panelColor, palette.iconTintColor);
    m_deleteButton->setColors(palette.panelColor, palette.accentColor);
}

void SpellWithoutSceneViewController::fillLabels() {
    // Loading resets the model, so a new question starts with no tiles typed and undecided.
    // Distractors come from the injected list, or else from KanaBrain's shared data.
    m_model.load(question(), m_allKanaData ? *m_allKanaData : KanaBrain::shared().allKanaData(), m_random);
    hideForFadeIn(m_romajiLabel);
    // A single space gives the hidden label a line's height for layout until showMeaningHint
    // replaces it.
    m_romajiLabel->setText(" ");
    // With no main text, both labels keep what they showed before.
    if (const auto text = m_model.mainText()) {
        m_mainTextLabel->setText(*text);
        m_subTextLabel->setText(m_model.sourceKindTitle().value_or(QString()));
    }
    if (const auto placeholder = m_model.placeholder())
        m_spellTextField->setPlaceholderText(*placeholder);
    refreshTypedText();
}

void SpellWithoutSceneViewController::makeAnswerTiles() {
    // Old cells are deleted before the new ones are made, one per tile.
    qDeleteAll(m_cells);
    m_cells.clear();
    for (int i = 0; i < m_model.answers().size(); ++i) {
        auto* cell = new SpellKanaCell(m_wordSpellKanaView);
        cell->setStyle(style());
        // Statuses come from the model, so a rebuilt grid shows tiles already picked or the one
        // that completed the word.
        cell->restoreStatus(m_model.status(i));
        cell->setAnswer(m_model.answers()[i]);
        connect(cell, &SpellKanaCell::clicked, this, [this, i] { selectTile(i); });
        cell->show();
        m_cells << cell;
    }
    // A question decided before the rebuild keeps its grid locked.
    lockInput(m_wordSpellKanaView, m_model.isDecided());
}

void SpellWithoutSceneViewController::viewDidAppear(bool animated) {
    MemoQuestionViewController::viewDidAppear(animated);
    speak();
}

QWidget* SpellWithoutSceneViewController::firstFocus() const {
    // Keyboard focus starts on the first tile, or on continue when there are no tiles.
    return m_cells.isEmpty() ? m_continueButton : static_cast<QWidget*>(m_cells.first());
}

void SpellWithoutSceneViewController::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Backspace: deleteAction(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: continueAction(); break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Up and Down move focus in the grid; when moveFocusInGrid reports no move, the key goes
        // to the base class instead.
        if (!moveFocusInGrid(m_cells, event->key() == Qt::Key_Down)) {
            MemoQuestionViewController::keyPressEvent(event);
            return;
        }
        break;
    default: MemoQuestionViewController::keyPressEvent(event); return;
    }
    // Only keys handled here are accepted.
    event->accept();
}

void SpellWithoutSceneViewController::speak() {
    PracticeSounds::playQuestion(question());
}

void SpellWithoutSceneViewController::selectTile(int index) {
    const auto result = m_model.selectTile(index);
    // A tap on a decided question or on a used tile changes nothing on screen.
    if (result == SpellWithoutSceneViewModel::TapResult::ignored)
        return;
    refreshTypedText();
    // A tap that does not complete the word only marks its tile and logs a marker.
    if (result == SpellWithoutSceneViewModel::TapResult::selected) {
        vl::Console::standard().print("\"wrong\"");
        m_cells[index]->setAnswerStatus(AnswerStatus::selected);
        return;
    }
    // Completing the word marks the tile right, shows the meaning, reports after
    // completedReportDelay and locks the grid against more taps.
    vl::Console::standard().print("\"bingo\"");
    m_cells[index]->setAnswerStatus(AnswerStatus::right);
    announceVerdict(m_cells[index], AnswerStatus::right, m_model.rightAnswer().value_or(QString()));
    const double responseTime = elapsedSinceBegin();
    showMeaningHint();
    reportAnswer(AnswerStatus::right, responseTime, completedReportDelay);
    lockInput(m_wordSpellKanaView);
}

void SpellWithoutSceneViewController::deleteAction() {
    // The model returns the freed index only when a tile could be taken back, so an empty or
    // decided answer changes nothing.
    if (const auto index = m_model.deleteLast()) {
        m_cells[*index]->setAnswerStatus(AnswerStatus::none);
        refreshTypedText();
    }
}

void SpellWithoutSceneViewController::continueAction() {
    if (!delegate() || !question())
        return;
    const double responseTime = elapsedSinceBegin();
    // Submit decides even a wrong or empty text; a second continue gets none and does nothing.
    const auto status = m_model.submit();
    if (!status)
        return;
    lockInput(m_wordSpellKanaView);
    announceVerdict(m_spellTextField, *status, m_model.rightAnswer().value_or(QString()));
    reportAnswer(*status, responseTime, continueReportDelay);
}

void SpellWithoutSceneViewController::refreshTypedText() {
    m_spellTextField->setText(m_model.typedText());
}

void SpellWithoutSceneViewController::showMeaningHint() {
    const auto meaning = m_model.meaningHint();
    if (!meaning)
        return;
    m_romajiLabel->setText(*meaning);
    // The new text changes the label's size hint, so the hint area is laid out again before the
    // fade.
    layoutHint();
    fadeIn(m_romajiLabel, 0.1);
}

void SpellWithoutSceneViewController::viewDidLayoutSubviews() {
    MemoQuestionViewController::viewDidLayoutSubviews();
    if (!isViewLoaded())
        return;
    // Example: a 600 by 800 view gives a column 440 wide at x 80. The hint is at y 70, the field
    // at 280, the grid from 390 and the footer from 680, so the grid is 290 high. Narrower views
    // keep 40 px on each side.
    const int column = qMin(width() - 80, columnWidth);
    const int left = (width() - column) / 2;
    m_wordHintView->setGeometry(left, hintTop, column, hintHeight);
    m_wordTextFieldView->setGeometry(left, hintTop + hintHeight, column, fieldHeight);
    const int gridTop = m_wordTextFieldView->geometry().bottom() + 1 + 10;
    m_footerView->setGeometry(left, height() - footerHeight, column, footerHeight);
    // Clamped so that a view too short for the footer gives an empty grid rather than a negative
    // height.
    m_wordSpellKanaView->setGeometry(left, gridTop, column, qMax(0, m_footerView->y() - gridTop));
    layoutHint();
    // The 56 px field is centred in its 100 px band, at y 22.
    m_spellTextField->setGeometry(0, (fieldHeight - 56) / 2, column, 56);
    layoutGrid();
    layoutFooter();
}

void SpellWithoutSceneViewController::layoutHint() {
    const int centerX = m_wordHintView->width() / 2;
    placeCentered(m_romajiLabel, centerX, 24);
    // Leaving room for the speaker plus 10 px on both sides keeps the centred word's speaker
    // inside the column.
    fitLabelToWidth(m_mainTextLabel, 40, m_wordHintView->width() - 2 * (IconButton::speakerSide + 10));
    placeCentered(m_mainTextLabel, centerX, 76);
    placeCentered(m_subTextLabel, centerX, m_mainTextLabel->geometry().bottom() + 1);
    m_speakerButton->move(m_mainTextLabel->geometry().right() + 1 + 10,
                          m_mainTextLabel->geometry().center().y() - IconButton::speakerSide / 2);
}

void SpellWithoutSceneViewController::layoutGrid() {
    // A long word's rows must still fit above the footer: the grid narrows.
    const int rows = (int(m_cells.size()) + 3) / 4;
    qreal width = m_wordSpellKanaView->width();
    if (rows > 0) {
        // Worked example: 10 tiles make 3 rows, and a grid 290 high with 10 between rows fits
        // sides of (290 - 20) / 3 = 90. The width then shrinks from 440 to 90 * 4 + 30 = 390, and
        // the grid starts 25 px in.
        const qreal fittingSide = (m_wordSpellKanaView->height() - (rows - 1) * m_layout.minimumLineSpacing) / rows;
        width = qMin(width, fittingSide * 4 + 30);
    }
    m_layout.prepare(width);
    const qreal left = (m_wordSpellKanaView->width() - width) / 2;
    const QList<QRectF> frames = m_layout.frames(int(m_cells.size()), width);
    for (int i = 0; i < m_cells.size(); ++i)
        m_cells[i]->setGeometry(frames[i].translated(left, 0).toRect());
}

void SpellWithoutSceneViewController::layoutFooter() {
    // Delete, a 20 px gap and continue form a 270 px row. In a 440 column it starts at x 85, with
    // both buttons centred at y 50, 10 above the footer's middle.
    const int rowWidth = deleteSide + 20 + continueSize.width();
    const int left = (m_footerView->width() - rowWidth) / 2;
    const int centerY = footerHeight / 2 - 10;
    m_deleteButton->move(left, centerY - deleteSide / 2);
    m_continueButton->setGeometry(QRect(QPoint(left + deleteSide + 20, centerY - continueSize.height() / 2), continueSize));
}
