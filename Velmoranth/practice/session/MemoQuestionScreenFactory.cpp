/*
 * Builds the question screen for each screen kind. It also hands out either this program maker or
 * a factory that a test has installed. standard() returns the test factory while one is set, and
 * otherwise a function-local static made on first call.
 */
#include "MemoQuestionScreenFactory.h"

#include "MemoChoiceViewController.h"
#include "MemoIntroViewController.h"
#include "MemoWordImpressionViewController.h"
#include "MemoWordImpressionWithoutSceneViewController.h"
#include "SpellViewController.h"
#include "SpellWithoutSceneViewController.h"

namespace {

class StandardQuestionScreens : public MemoQuestionScreenFactory {
public:
    // Each call makes a fresh screen of the class matching the kind, and the caller owns it.
    MemoQuestionViewController* makeScreen(MemoQuestionScreenKind kind) override {
        switch (kind) {
        case MemoQuestionScreenKind::intro: return new MemoIntroViewController;
        case MemoQuestionScreenKind::choice: return new MemoChoiceViewController;
        case MemoQuestionScreenKind::impressionWithoutScene: return new MemoWordImpressionWithoutSceneViewController;
        case MemoQuestionScreenKind::spell: return new SpellViewController;
        case MemoQuestionScreenKind::spellWithoutScene: return new SpellWithoutSceneViewController;
        case MemoQuestionScreenKind::wordImpression: return new MemoWordImpressionViewController;
        }
        // Every enumerator returns above, so this is reached only by a value outside the enum.
        Q_UNREACHABLE();
        return nullptr;
    }
};

// While this is null, standard() returns the program's own factory.
MemoQuestionScreenFactory* testingScreens = nullptr;

}  // namespace

MemoQuestionScreenFactory& MemoQuestionScreenFactory::standard() {
    static StandardQuestionScreens screens;
    return testingScreens ? *testingScreens : screens;
}

void MemoQuestionScreenFactory::setStandardForTesting(MemoQuestionScreenFactory* screens) {
    testingScreens = screens;
}
