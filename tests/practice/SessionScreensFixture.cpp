/*
 * Runs real question screens in a main window for session tests. RealScreens builds the choice,
 * card-without-scene and spell screens on the test's clock and random source, and leaves every
 * other kind to the standard factory. open presents a MemoControlViewController inside a
 * navigation controller on the window's host screen. It then runs the queued work and waits out
 * the slide, so the first screen has settled.
 */
#include "SessionScreensFixture.h"

#include "MemoChoiceViewController.h"
#include "MemoWordImpressionWithoutSceneViewController.h"
#include "SpellViewController.h"
#include "SpellWithoutSceneViewController.h"

#include <Appearance.h>
#include <VLNavigationController.h>

#include <QMenuBar>
#include <QTest>

namespace SessionQuestions {

using namespace ScreenTestData;

namespace {

// か with 加 as its origin, shared by the choice and card questions.
KanaData ka() { return kana("ka", "か", "カ", "kana", "加", "加"); }

}  // namespace

Question kaChoice() {
    return question(QuestionType::choice, QuestionCategory::kana, ka(), LangKind::romaji, LangKind::hiragana,
                    text("か"), {text("き"), text("く"), text("け")});
}

Question kaCard() {
    Question card = question(QuestionType::impression, QuestionCategory::kana, ka(), LangKind::romaji,
                             LangKind::hiragana);
    // The card shows the kanji the kana comes from.
    card.showOrigin = true;
    return card;
}

Question shiTyped() {
    // Prompted by し in hiragana and answered in romaji, accepting either "shi" or "si".
    return question(QuestionType::spell, QuestionCategory::kana, kana("shi", "し", "シ"), LangKind::hiragana,
                    LangKind::romaji, text("shi", QString("si")));
}

}  // namespace SessionQuestions

MemoQuestionViewController* RealScreens::makeScreen(MemoQuestionScreenKind kind) {
    switch (kind) {
    case MemoQuestionScreenKind::choice: return new MemoChoiceViewController(m_clock, m_random);
    case MemoQuestionScreenKind::impressionWithoutScene: return new MemoWordImpressionWithoutSceneViewController(m_clock);
    case MemoQuestionScreenKind::spell: return new SpellViewController(m_clock);
    case MemoQuestionScreenKind::spellWithoutScene:
        // Only this screen takes the kana pool, passed by address.
        return new SpellWithoutSceneViewController(m_clock, m_random, &m_kana);
    // Any other kind comes from the standard factory.
    default: return MemoQuestionScreenFactory::standard().makeScreen(kind);
    }
}

void SessionScreensFixture::SetUp() {
    QuestionScreensFixture::SetUp();
    // Forces the light appearance so the result does not follow the system setting; TearDown
    // clears the override.
    vl::Appearance::setDarkForTesting(false);
    // The menu bar takes height from the window, which windowAround adds back.
    window.menuBar()->addMenu("Velmoranth")->addAction("Quit Velmoranth");
    host = new vl::Screen;
    window.setCentralWidget(host);
}

void SessionScreensFixture::TearDown() {
    vl::Appearance::setDarkForTesting(std::nullopt);
    QuestionScreensFixture::TearDown();
}

MemoControlViewController* SessionScreensFixture::open(MemoMode mode, QSize windowSize) {
    window.resize(windowSize);
    window.show();
    session = new MemoControlViewController(services, screens);
    session->setMode(mode);
    // Only a practice session gets its questions here; other modes take theirs from the fake
    // services.
    if (mode == MemoMode::practice)
        session->setQuestions(practiceQuestions);
    host->present(new VLNavigationController(session), false);
    // Runs the work the session queued on being presented, then waits out the slide.
    scheduler.runPending();
    advance(vl::Screen::transitionSeconds);
    return session;
}

QSize SessionScreensFixture::windowAround(QSize content) {
    // Adds the menu bar's height, so a 1000x800 content gives a window of 1000 by 800 plus the
    // bar.
    return content + QSize(0, window.menuBar()->sizeHint().height());
}

void SessionScreensFixture::activate() {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

int SessionScreensFixture::optionIndex(const MemoChoiceViewController& screen, const QString& option) {
    for (int i = 0; i < screen.answers().size(); ++i) {
        if (screen.answers()[i].text == option)
            return i;
    }
    // An unknown option records a failure but returns 0 so that the test can go on.
    ADD_FAILURE() << "no option " << option.toStdString();
    return 0;
}
