#pragma once

#include "MemoQuestionScreenKind.h"

class MemoQuestionViewController;

// Makes the screen a question is shown on. A kind whose screen is not part
// of the program yet gets a plain stand-in that still answers, so a session
// never stalls on it.
class MemoQuestionScreenFactory {
public:
    virtual ~MemoQuestionScreenFactory() = default;
    // A new screen of `kind`, without its question yet; the caller owns it.
    virtual MemoQuestionViewController* makeScreen(MemoQuestionScreenKind kind) = 0;

    // The program's own screens.
    static MemoQuestionScreenFactory& standard();
    // Tests hand in screens on their own clock; null returns to the program's.
    static void setStandardForTesting(MemoQuestionScreenFactory* screens);
};
