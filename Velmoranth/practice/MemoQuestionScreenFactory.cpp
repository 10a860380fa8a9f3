#include "MemoQuestionScreenFactory.h"

#include "MemoIntroViewController.h"
#include "MemoStandInViewController.h"

namespace {

class StandardQuestionScreens : public MemoQuestionScreenFactory {
public:
    MemoQuestionViewController* makeScreen(MemoQuestionScreenKind kind) override {
        switch (kind) {
        case MemoQuestionScreenKind::intro: return new MemoIntroViewController;
        case MemoQuestionScreenKind::choice:
        case MemoQuestionScreenKind::wordImpression:
        case MemoQuestionScreenKind::impressionWithoutScene:
        case MemoQuestionScreenKind::spell:
        case MemoQuestionScreenKind::spellWithoutScene: break;
        }
        return new MemoStandInViewController(kind);
    }
};

}  // namespace

MemoQuestionScreenFactory& MemoQuestionScreenFactory::standard() {
    // A function-local static: it is built on the first call and the same instance is returned
    // after that.
    static StandardQuestionScreens screens;
    return screens;
}
