/*
 * Shows a romanisation prompt and a text field, and judges what is typed through a SpellViewModel.
 * Every widget sits in a transparent scroll area and is built lazily by its getter, so whichever
 * getter runs first also creates the scroll area. viewDidLoad forces all of them, and
 * layoutContent centres them on the content's width. The first verdict plays a sound, locks the
 * field, announces the answer and reports it.
 */
#include "SpellViewController.h"

#include "IconButton.h"
#include "LayoutHost.h"
#include "PracticeSounds.h"
#include "ScreenPalette.h"
#include "ScreenParts.h"
#include "VLButton.h"
#include "VLTextField.h"

#include <Strings.h>
#include <SystemFont.h>

#include <QLabel>
#include <QScrollArea>

namespace {

constexpr int promptTop = 100;
constexpr QSize fieldSize(200, 50);
constexpr QSize buttonSize(160, 50);

}  // namespace

SpellViewController::SpellViewController(vl::Clock& clock, QWidget* parent)
    : MemoQuestionViewController(clock, parent) {}

void SpellViewController::setQuestion(std::optional<Question> question) {
    MemoQuestionViewController::setQuestion(std::move(question));
    // An empty question leaves the model and the labels as they were.
    if (!this->question())
        return;
    // Setting the answer also clears the model's decision, so the new question can be judged.
    m_model.setAnswer(this->question()->answer);
    romajiLabel()->setText(this->question()->sourceText().value_or(QString()));
    romajiSubsLabel()->setText(this->question()->sourceKind.title());
    // The labels' size hints changed with their text, so they are centred again.
    layoutContent();
}

QScrollArea* SpellViewController::contentScrollView() {
    if (!m_contentScrollView) {
        m_contentScrollView = new QScrollArea(this);
        m_contentScrollView->setFocusPolicy(Qt::NoFocus);
        m_contentScrollView->setFrameShape(QFrame::NoFrame);
        // Resizable content follows the viewport width that layoutContent centres on. Its minimum
        // height of 400 makes a shorter view scroll vertically.
        m_contentScrollView->setWidgetResizable(true);
        m_contentScrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_contentScrollView->setStyleSheet("QScrollArea { background: transparent; }");
        m_contentScrollView->viewport()->setAutoFillBackground(false);
        // layoutContent goes through the getters, so when the host calls it back, any widget not
        // yet made is created then.
        auto* content = new LayoutHost([this] { layoutContent(); });
        content->setMinimumHeight(promptTop + 300);
        m_contentScrollView->setWidget(content);
        m_contentScrollView->show();
    }
    return m_contentScrollView;
}

QWidget* SpellViewController::content() {
    return contentScrollView()->widget();
}

QLabel* SpellViewController::romajiLabel() {
    if (!m_romajiLabel)
        m_romajiLabel = makeLabel(content(), 40, screenPalette(style()).textColor, vl::TextKind::japanese);
    return m_romajiLabel;
}

QLabel* SpellViewController::romajiSubsLabel() {
    if (!m_romajiSubsLabel)
        m_romajiSubsLabel = makeLabel(content(), 14, screenPalette(style()).subtleColor);
    return m_romajiSubsLabel;
}

VLTextField* SpellViewController::spellTextField() {
    if (!m_spellTextField) {
        m_spellTextField = new VLTextField(content());
        m_spellTextField->configure();
        m_spellTextField->setPlaceholderText(vl::Strings::text("title.romaji"));
        m_spellTextField->setAccessibleName(vl::Strings::text("hint.typed_answer"));
        m_spellTextField->setStyleSheet(
            QString("VLTextField { background: transparent; border: none; border-bottom: 2px solid %1; }")
                .arg(screenPalette(style()).borderColor.name(QColor::HexArgb)));
        // setFieldTextColor reads m_spellTextField directly, so it can only run after the field is
        // assigned above.
        setFieldTextColor(screenPalette(style()).accentColor);
        // Edits check as non-final and Return as final; both pass the field's whole text.
        connect(m_spellTextField, &VLTextField::textEdited, this,
                [this](const QString& text) { checkAnswer(text, false); });
        connect(m_spellTextField, &VLTextField::returnPressed, this,
                [this] { checkAnswer(m_spellTextField->text(), true); });
        m_spellTextField->show();
    }
    return m_spellTextField;
}

void SpellViewController::setFieldTextColor(const QColor& color) {
    const VLStylePalette palette = screenPalette(style());
    QPalette colors = m_spellTextField->palette();
    colors.setColor(QPalette::Text, color);
    colors.setColor(QPalette::PlaceholderText, palette.subtleColor);
    m_spellTextField->setPalette(colors);
}

IconButton* SpellViewController::speakButton() {
    if (!m_speakButton) {
        const VLStylePalette palette = screenPalette(style());
        m_speakButton = IconButton::makeSpeaker(content(), palette.panelColor, palette.accentColor);
        connect(m_speakButton, &IconButton::clicked, this, &SpellViewController::speakKana);
    }
    return m_speakButton;
}

VLButton* SpellViewController::continueButton() {
    if (!m_continueButton) {
        const VLStylePalette palette = screenPalette(style());
        m_continueButton = new VLButton(vl::Strings::text("title.next"), content());
        m_continueButton->setTitleColor(palette.accentColor);
        m_continueButton->resize(buttonSize);
        m_continueButton->applyStyle(false, palette.accentColor);
        connect(m_continueButton, &VLButton::clicked, this, &SpellViewController::continueAction);
        m_continueButton->show();
    }
    return m_continueButton;
}

void SpellViewController::viewDidLoad() {
    MemoQuestionViewController::viewDidLoad();
    // The scroll area must fill the view before layoutContent reads the content's width for
    // centring.
    contentScrollView()->setGeometry(rect());
    romajiLabel();
    romajiSubsLabel();
    spellTextField();
    speakButton();
    continueButton();
    layoutContent();
    // Focus given to the controller goes to the field, and the field takes it now so typing can
    // start at once.
    setFocusProxy(spellTextField());
    spellTextField()->setFocus();
    // Tab goes from the field to Next, then to the speaker beside the kana.
    setTabOrder(spellTextField(), continueButton());
    setTabOrder(continueButton(), speakButton());
}

QWidget* SpellViewController::firstFocus() const {
    return m_spellTextField;
}

void SpellViewController::viewDidLayoutSubviews() {
    MemoQuestionViewController::viewDidLayoutSubviews();
    // Only after load, because calling contentScrollView earlier would build the scroll area and
    // its content before viewDidLoad.
    if (isViewLoaded())
        contentScrollView()->setGeometry(rect());
}

// Stacks the widgets on one centre line. With content 600 wide and a prompt hint of 80 by 50, the
// prompt spans x 260 to 339 from y 100, and its subtitle starts at y 150, since a QRect's bottom
// is its last row. The speaker sits 10 px right of the prompt. The field starts 60 px below the
// subtitle at x 200, and the button starts 40 px below the field at x 220.
void SpellViewController::layoutContent() {
    const int centerX = content()->width() / 2;
    const QSize promptSize = romajiLabel()->sizeHint();
    romajiLabel()->setGeometry(QRect(QPoint(centerX - promptSize.width() / 2, promptTop), promptSize));
    const QSize subSize = romajiSubsLabel()->sizeHint();
    romajiSubsLabel()->setGeometry(
        QRect(QPoint(centerX - subSize.width() / 2, romajiLabel()->geometry().bottom() + 1), subSize));
    speakButton()->move(romajiLabel()->geometry().right() + 1 + 10,
                        romajiLabel()->geometry().center().y() - IconButton::speakerSide / 2);
    const int fieldTop = romajiSubsLabel()->geometry().bottom() + 1 + 60;
    spellTextField()->setGeometry(QRect(QPoint(centerX - fieldSize.width() / 2, fieldTop), fieldSize));
    continueButton()->setGeometry(
        QRect(QPoint(centerX - buttonSize.width() / 2, spellTextField()->geometry().bottom() + 1 + 40), buttonSize));
}

void SpellViewController::checkAnswer(const QString& text, bool final) {
    // The time is read first, so the response time ends at this edit or submission rather than
    // after the checks.
    const double responseTime = elapsedSinceBegin();
    if (!delegate() || !question() || !question()->answer)
        return;
    const auto status = m_model.checkAnswer(text, final);
    // None means either an edit that does not match yet or a question already decided; in both
    // cases the screen stays as it is.
    if (!status)
        return;
    PracticeSounds::playStatus(*status);
    const bool right = *status == AnswerStatus::right;
    const VLStylePalette palette = screenPalette(style());
    // After a verdict the text turns accent for right or subtle for wrong. The field stops taking
    // input and the next button is disabled, so no second answer can be given.
    setFieldTextColor(right ? palette.accentColor : palette.subtleColor);
    spellTextField()->setReadOnly(true);
    disableKeepingFocus(continueButton());
    announceVerdict(spellTextField(), *status, question()->answer->text.value_or(QString()));
    reportAnswer(*status, responseTime, right ? rightReportDelay : wrongReportDelay);
}

void SpellViewController::continueAction() {
    // The button submits the field as it stands, the same final check as Return.
    checkAnswer(spellTextField()->text(), true);
}

void SpellViewController::speakKana() {
    PracticeSounds::playQuestion(question());
}
