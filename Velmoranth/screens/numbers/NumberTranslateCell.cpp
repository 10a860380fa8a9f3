/*
 * Builds a number field and a readings bubble side by side, and keeps the bubble in step with the
 * field's text. Every text change reaches textFieldUpdate. It either reads the text through the
 * converter into three labels and the copy string, or falls back to showHint, which clears both.
 * Rejected edits reach inputRejected, which uses the validator's last refusal and the m_keyTyped
 * flag set by eventFilter to decide whether to explain. A click on the bubble copies the stored
 * string, and changeEvent reapplies colours on an appearance change.
 */
#include "NumberTranslateCell.h"

#include "Appearance.h"
#include "NumberInputValidator.h"
#include "NumbersCellColors.h"

#include <ColorWithAlpha.h>
#include <Hud.h>
#include <ImageView.h>
#include <LayerView.h>
#include <ScreenParts.h>
#include <Strings.h>
#include <SystemColors.h>
#include <SystemFont.h>
#include <VLInteractiveCell.h>
#include <VLStyle.h>
#include <announce.h>
#include <makeWrappingLabel.h>

#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <utility>

namespace {

// One radius for the bubble, its image and the field's border, so their corners match.
constexpr int kCornerRadius = 15;

QLabel* makeReading(QWidget* parent, qreal size, QFont::Weight weight, const QColor& color) {
    QLabel* label = makeWrappingLabel(parent, size, weight);
    label->setAlignment(Qt::AlignCenter);
    // An empty line keeps its height, so the readings do not jump.
    label->setMinimumHeight(label->fontMetrics().height());
    setLabelTextColor(label, color);
    return label;
}

}  // namespace

// Each child is parented as it is made, so Qt deletes the whole tree with the cell; the labels
// live in the bubble, and the field and bubble in the background view.
NumberTranslateCell::NumberTranslateCell(QWidget* parent, vl::Console& console)
    : QWidget(parent),
      m_console(console),
      m_containerBGView(new vl::LayerView(this)),
      m_numberTextField(new QLineEdit(m_containerBGView)),
      m_stackContainerView(new VLInteractiveCell(m_containerBGView)),
      m_bubbleImageView(new vl::ImageView(m_stackContainerView)),
      m_numberKanjiLabel(makeReading(m_stackContainerView, 26, QFont::Bold, Qt::black)),
      m_numberKanaLabel(makeReading(m_stackContainerView, 17, QFont::Medium, withAlpha(Qt::black, 0.8))),
      m_numberRomajiLabel(makeReading(m_stackContainerView, 15, QFont::Normal, withAlpha(Qt::black, 0.6))) {
    m_bubbleImageView->setImage(vl::Image::named("number_bubble_bg"));
    m_bubbleImageView->setContentMode(vl::ImageView::ContentMode::scaleAspectFill);
    m_bubbleImageView->layer().cornerRadius = kCornerRadius;
    m_stackContainerView->layer().cornerRadius = kCornerRadius;
    m_stackContainerView->setToolTip(vl::Strings::text("hint.copy_readings"));

    m_numberTextField->setPlaceholderText(vl::Strings::text("title.enter_number"));
    m_numberTextField->setAccessibleName(vl::Strings::text("title.enter_number"));
    // The validator is owned by the field and also kept here, so inputRejected can ask it why an
    // edit was refused.
    m_validator = new NumberInputValidator(m_numberTextField);
    m_numberTextField->setValidator(m_validator);
    // The filter lets eventFilter tell typed keys from pastes before the validator runs.
    m_numberTextField->installEventFilter(this);
    m_numberTextField->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_numberTextField->setFont(vl::systemFont(22, QFont::Medium));
    m_numberTextField->setMinimumHeight(56);
    // textChanged also fires for setText, so the readings follow any change of the text, not only
    // typing.
    connect(m_numberTextField, &QLineEdit::textChanged, this, &NumberTranslateCell::textFieldUpdate);
    connect(m_numberTextField, &QLineEdit::inputRejected, this, &NumberTranslateCell::inputRejected);
    connect(m_stackContainerView, &VLInteractiveCell::clicked, this, &NumberTranslateCell::copyNumberResult);

    auto* readings = new QVBoxLayout;
    readings->setContentsMargins(16, 10, 16, 10);
    readings->setSpacing(2);
    readings->addStretch();
    readings->addWidget(m_numberKanjiLabel);
    readings->addWidget(m_numberKanaLabel);
    readings->addWidget(m_numberRomajiLabel);
    readings->addStretch();
    auto* bubble = new QGridLayout(m_stackContainerView);
    bubble->setContentsMargins(0, 0, 0, 0);
    // Image and readings share grid cell (0,0), so the text draws over the image; the stretches
    // above and below the readings centre the three lines.
    bubble->addWidget(m_bubbleImageView, 0, 0);
    bubble->addLayout(readings, 0, 0);

    auto* row = new QHBoxLayout(m_containerBGView);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    // Stretches 2 and 3 split the spare width between the field and the bubble in that ratio.
    row->addWidget(m_numberTextField, 2, Qt::AlignVCenter);
    row->addWidget(m_stackContainerView, 3);

    auto* cell = new QVBoxLayout(this);
    cell->setContentsMargins(0, 0, 0, 0);
    cell->addWidget(m_containerBGView);

    // Tab goes from the field to the bubble, which takes focus only while it has something to
    // copy.
    setTabOrder(m_numberTextField, m_stackContainerView);
    // The cell opens on the hint, with nothing to copy.
    showHint(QString());
    applyAppearance();
}

// An edit undone (a paste refused over a selection) ends on the text read
// last, and leaves what the readings say alone.
void NumberTranslateCell::textFieldUpdate() {
    const QString text = m_numberTextField->text();
    // std::exchange stores the new text and returns the one read before; equal texts mean there is
    // nothing to redo.
    if (std::exchange(m_readText, text) == text)
        return;
    // Empty text and a lone point show the bare hint.
    if (!NumberInputValidator::holdsNumber(text))
        return showHint(QString());
    const std::optional<QString> hiragana = m_converter.convert(text, ConvertType::hiragana);
    const std::optional<QString> romaji = m_converter.convert(text, ConvertType::romaji);
    const std::optional<QString> kanji = m_converter.convert(text, ConvertType::kanji);
    // If any of the three conversions fails, the over-length line shows and nothing is left to
    // copy.
    if (!hiragana || !romaji || !kanji)
        return showHint(vl::Strings::text("title.overlength"));
    // The font kind switches before the texts change, so the readings are laid out in the Japanese
    // face.
    setReadingsKind(vl::TextKind::japanese);
    m_numberKanaLabel->setText(*hiragana);
    m_numberRomajiLabel->setText(*romaji);
    m_numberKanjiLabel->setText(*kanji);
    m_finalNumberResult = *kanji + u' ' + *hiragana + u' ' + *romaji;
    m_stackContainerView->setAccessibleName(*m_finalNumberResult);
    // Reachable by Tab only now, so the copy can be done from the keyboard.
    m_stackContainerView->setFocusPolicy(Qt::TabFocus);
}

void NumberTranslateCell::setReadingsKind(vl::TextKind kind) {
    for (QLabel* label : {m_numberKanjiLabel, m_numberKanaLabel, m_numberRomajiLabel})
        label->setFont(vl::fontOfKind(label->font(), kind));
}

// A refused key says nothing, as a number field's keys do; a refused paste,
// drop or input-method text (many characters at once, unseen until refused)
// says why, in the words typing shows.
void NumberTranslateCell::inputRejected() {
    const std::optional<NumberInputValidator::Refusal> refusal = m_validator->lastRefusal();
    // std::exchange clears the flag as it reads it, so the flag covers one rejection only; with no
    // recorded refusal there is nothing to say.
    if (std::exchange(m_keyTyped, false) || !refusal)
        return;
    const QString reason = vl::Strings::text(*refusal == NumberInputValidator::Refusal::tooLong
                                                 ? QStringLiteral("title.overlength")
                                                 : QStringLiteral("title.digits_only"));
    showHint(reason);
    // The reason shows in the bubble and is also announced from the field for screen readers.
    vl::announce(m_numberTextField, reason);
}

bool NumberTranslateCell::eventFilter(QObject* watched, QEvent* event) {
    // A key press counts as a typed key unless it is the paste shortcut, which must explain itself
    // like any other paste.
    if (watched == m_numberTextField && event->type() == QEvent::KeyPress)
        m_keyTyped = !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste);
    else if (watched == m_numberTextField && event->type() == QEvent::KeyRelease)
        m_keyTyped = false;
    // A release clears the mark, so a later paste from the menu or a drop is not taken for a key;
    // the filter only watches and returns the base result.
    return QWidget::eventFilter(watched, event);
}

void NumberTranslateCell::showHint(const QString& kanjiLine) {
    // Hint texts are interface strings, so the labels go back to the interface face.
    setReadingsKind(vl::TextKind::interface);
    m_numberKanjiLabel->setText(kanjiLine);
    m_numberKanaLabel->setText(vl::Strings::text("title.digits_hint"));
    m_numberRomajiLabel->clear();
    // Dropping the result makes a click on the bubble copy nothing until a number is read again.
    m_finalNumberResult.reset();
    // With no kanji line, screen readers hear the digits hint instead.
    m_stackContainerView->setAccessibleName(kanjiLine.isEmpty() ? m_numberKanaLabel->text() : kanjiLine);
    // Tab passes over the readings while there is nothing to copy.
    m_stackContainerView->setFocusPolicy(Qt::NoFocus);
}

void NumberTranslateCell::copyNumberResult() {
    // Nothing is copied while the bubble shows a hint.
    if (!m_finalNumberResult)
        return;
    QGuiApplication::clipboard()->setText(*m_finalNumberResult);
    // The callback captures the console reference rather than this.
    vl::Hud::flash(window(), vl::Strings::text("title.copied"), 1.0,
                   [&console = m_console] { console.print("Copy finished."); });
}

QSize NumberTranslateCell::sizeHint() const {
    // Height 180 matches the controller's translator rows.
    return QSize(QWidget::sizeHint().width(), 180);
}

void NumberTranslateCell::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (vl::Appearance::changedBy(event))
        applyAppearance();
}

void NumberTranslateCell::applyAppearance() {
    // The placeholder colour goes through the palette; the style sheet sets the rest.
    QPalette palette = m_numberTextField->palette();
    palette.setColor(QPalette::PlaceholderText, vl::SystemColors::secondaryLabel());
    m_numberTextField->setPalette(palette);
    // On focus the border grows by one and the padding shrinks by one (1 + 15 = 2 + 14 = 16), so
    // the text does not shift; colours use HexArgb to keep their alpha.
    m_numberTextField->setStyleSheet(
        QString("QLineEdit { border: 1px solid %1; border-radius: %2px; padding: 0 15px; background: %3; color: %4; }"
                "QLineEdit:focus { border: 2px solid %5; padding: 0 14px; }")
            .arg(NumbersCellColors::border().name(QColor::HexArgb))
            .arg(kCornerRadius)
            .arg(vl::SystemColors::systemBackground().name(QColor::HexArgb),
                 vl::SystemColors::label().name(QColor::HexArgb), VLStyle::accentGreen().name()));
}
