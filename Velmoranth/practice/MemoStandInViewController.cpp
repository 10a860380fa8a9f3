/*
 * A fallback question screen: a centred prompt above a vertical stack of buttons, rebuilt on every
 * setQuestion. Intro and impression kinds count as pages and get a single next button. Other kinds
 * get one button for the right answer and one per fake answer, and each button reports to the base
 * class.
 */
#include "MemoStandInViewController.h"

#include <Strings.h>

#include <QLabel>
#include <QLayoutItem>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Passed as the last argument of reportAnswer by the option buttons; the intro's report passes 0
// instead.
constexpr double answerReportDelay = 0.5;

}  // namespace

MemoStandInViewController::MemoStandInViewController(MemoQuestionScreenKind kind, vl::Clock& clock, QWidget* parent)
    : MemoQuestionViewController(clock, parent), m_kind(kind), m_prompt(new QLabel), m_buttons(new QVBoxLayout) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 90, 40, 40);
    // A stretch of 1 above and 2 below splits the spare height 1:2, so the content sits a third of
    // the way down.
    layout->addStretch(1);
    m_prompt->setAlignment(Qt::AlignCenter);
    m_prompt->setWordWrap(true);
    QFont font = m_prompt->font();
    font.setPointSize(28);
    m_prompt->setFont(font);
    layout->addWidget(m_prompt);
    layout->addSpacing(30);
    layout->addLayout(m_buttons);
    layout->addStretch(2);
}

void MemoStandInViewController::setQuestion(std::optional<Question> question) {
    MemoQuestionViewController::setQuestion(std::move(question));
    fill();
}

bool MemoStandInViewController::isPage() const {
    return m_kind == MemoQuestionScreenKind::intro || m_kind == MemoQuestionScreenKind::wordImpression ||
           m_kind == MemoQuestionScreenKind::impressionWithoutScene;
}

void MemoStandInViewController::addButton(const QString& text, std::function<void()> action) {
    auto* button = new QPushButton(text);
    button->setMinimumHeight(44);
    connect(button, &QPushButton::clicked, this, std::move(action));
    m_buttons->addWidget(button);
}

void MemoStandInViewController::fill() {
    // Old buttons and their layout items are deleted first, so a cleared question leaves an empty
    // stack. The prompt text is kept in that case.
    while (QLayoutItem* item = m_buttons->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!question())
        return;
    const Question& shown = *question();
    m_prompt->setText(shown.sourceText().value_or(QString()));
    if (m_kind == MemoQuestionScreenKind::intro) {
        // The intro reports a right answer with zero elapsed time and zero delay.
        addButton(vl::Strings::text(QStringLiteral("title.next")), [this] { reportAnswer(AnswerStatus::right, 0.0, 0.0); });
    } else if (isPage()) {
        addButton(vl::Strings::text(QStringLiteral("title.next")), [this] { reportImpressionFinished(); });
    } else {
        // The right answer's button comes first, followed by the fake answers in their stored
        // order; nothing is shuffled here. Each reports the time since the screen began.
        if (shown.answer)
            addButton(shown.answer->text.value_or(QString()),
                      [this] { reportAnswer(AnswerStatus::right, elapsedSinceBegin(), answerReportDelay); });
        for (const Answer& option : shown.fakeAnswers)
            addButton(option.text.value_or(QString()),
                      [this] { reportAnswer(AnswerStatus::wrong, elapsedSinceBegin(), answerReportDelay); });
    }
}
