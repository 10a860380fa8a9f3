/*
 * Builds the baseline round's intro card in a vertical layout. A stretch above the two labels and
 * one below them centre the texts between the top margin and the next button. The main text comes
 * from the baseline intro question and the sub text from the baseline word line. Colours come from
 * the style's palette, applied on load and again on every layout pass; the button reports the
 * card.
 */
#include "MemoIntroViewController.h"

#include "BaselineQuestions.h"

#include <Strings.h>
#include <SystemFont.h>
#include <VLButton.h>

#include <QLabel>
#include <QVBoxLayout>

MemoIntroViewController::MemoIntroViewController(vl::Clock& clock, QWidget* parent)
    : MemoQuestionViewController(clock, parent),
      m_nextButton(new VLButton),
      m_subTextLabel(new QLabel),
      m_mainTextLabel(new QLabel) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 110, 48, 60);
    layout->setSpacing(28);
    // The stretches around the labels share the free height equally, so the texts stay centred at
    // any window height.
    layout->addStretch(1);
    m_mainTextLabel->setWordWrap(true);
    m_mainTextLabel->setAlignment(Qt::AlignCenter);
    m_mainTextLabel->setFont(vl::systemFont(20));
    m_subTextLabel->setWordWrap(true);
    m_subTextLabel->setAlignment(Qt::AlignCenter);
    m_subTextLabel->setFont(vl::systemFont(34));
    layout->addWidget(m_mainTextLabel);
    layout->addWidget(m_subTextLabel);
    layout->addStretch(1);
    m_nextButton->setMinimumSize(260, 56);
    layout->addWidget(m_nextButton, 0, Qt::AlignHCenter);
    connect(m_nextButton, &QPushButton::clicked, this, &MemoIntroViewController::nextButtonClicked);
}

void MemoIntroViewController::viewDidLoad() {
    MemoQuestionViewController::viewDidLoad();
    applyPalette();
    const std::optional<QString> text = makeBaselineIntroQuestion().sourceText();
    m_mainTextLabel->setText(text.value_or(QString()));
    m_subTextLabel->setText(baselineWordLine());
    m_nextButton->setText(vl::Strings::text(QStringLiteral("title.next")));
}

void MemoIntroViewController::viewDidLayoutSubviews() {
    MemoQuestionViewController::viewDidLayoutSubviews();
    applyPalette();
}

void MemoIntroViewController::applyPalette() {
    // Without a style the colours stay as they were; applying them again at each layout picks up a
    // style set after loading.
    if (!style())
        return;
    const VLStylePalette palette = style()->palette();
    m_nextButton->setTitleColor(palette.accentTextColor);
    m_nextButton->applyStyle(true, palette.accentColor);
    // Only the WindowText role changes, so each label keeps the rest of its palette.
    for (QLabel* label : {m_mainTextLabel, m_subTextLabel}) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, palette.textColor);
        label->setPalette(colours);
    }
}

QWidget* MemoIntroViewController::firstFocus() const {
    return m_nextButton;
}

void MemoIntroViewController::nextButtonClicked() {
    reportAnswer(AnswerStatus::right, 0.0, 0.0);
}
