#pragma once

#include "FakeSessionServices.h"
#include "QuestionScreensFixture.h"
#include "TemporarySettings.h"

#include "MemoControlViewController.h"
#include "MemoQuestionScreenFactory.h"

#include <RandomSource.h>
#include <Screen.h>
#include <VLNavigationController.h>

#include <QMainWindow>

class MemoChoiceViewController;

// Questions the session tests put to the screens in a window.
namespace SessionQuestions {

// か among き, く and け.
Question kaChoice();
// か's card, with the kanji it comes from.
Question kaCard();
// し, typed as "shi" or "si".
Question shiTyped();

}  // namespace SessionQuestions

// The program's question screens on the test's clock, random source and kana.
class RealScreens : public MemoQuestionScreenFactory {
public:
    RealScreens(vl::Clock& clock, vl::RandomSource& random, const QList<KanaData>& kana)
        : m_clock(clock), m_random(random), m_kana(kana) {}

    MemoQuestionViewController* makeScreen(MemoQuestionScreenKind kind) override;

private:
    vl::Clock& m_clock;
    vl::RandomSource& m_random;
    const QList<KanaData>& m_kana;
};

// Sessions of real question screens in a desktop window with a menu bar, as
// the program shows them: presented over the window's content area, in the
// light appearance, on fake core services.
class SessionScreensFixture : public QuestionScreensFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a session of `mode` in a window of `windowSize`: a practice
    // session asks `practiceQuestions`, the others the fake services.
    MemoControlViewController* open(MemoMode mode, QSize windowSize = QSize(1000, 900));
    // The window size that leaves `content` to the screens under the menu bar.
    QSize windowAround(QSize content);
    // The screen on top of the session once its slide has ended.
    template <typename Screen>
    Screen* top() {
        advance(vl::Screen::transitionSeconds);
        return qobject_cast<Screen*>(session->questNavigationController()->topViewController());
    }
    // Makes the window the active one, so that keys reach the focused control.
    void activate();
    // Where `option` stands among the choice screen's options; a failure
    // when it is none of them.
    static int optionIndex(const MemoChoiceViewController& screen, const QString& option);

    TemporarySettings settings;
    vl::SeededRandom random{4};
    const QList<KanaData> pool = ScreenTestData::basicKana();
    RealScreens screens{clock, random, pool};
    FakeSessionServices services;
    QList<Question> practiceQuestions;
    QMainWindow window;
    vl::Screen* host = nullptr;
    MemoControlViewController* session = nullptr;
};
