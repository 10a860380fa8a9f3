/*
 * Checks the JavaScript snippets that play, pause and query a page's animation, and how the
 * query's answer is read back. For a css owner, the snippets set the --style custom property on
 * the body and read the first svg's computed animationPlayState. For an svg owner, they call the
 * first svg element's pause and unpause methods and ask whether its animations are paused.
 */
#include <gtest/gtest.h>

#include "AnimationScript.h"

namespace {

TEST(AnimationScriptTest, EachOwnerHasItsOwnHandleOnTheAnimation) {
    EXPECT_EQ(AnimationScript::play(AnimationOwner::css), "document.body.style.setProperty('--style', 'running');");
    EXPECT_EQ(AnimationScript::pause(AnimationOwner::css), "document.body.style.setProperty('--style', 'paused');");
    EXPECT_EQ(AnimationScript::play(AnimationOwner::svg),
              "document.getElementsByTagName('svg')[0].unpauseAnimations();");
    EXPECT_EQ(AnimationScript::pause(AnimationOwner::svg),
              "document.getElementsByTagName('svg')[0].pauseAnimations();");
    EXPECT_EQ(AnimationScript::isPlaying(AnimationOwner::svg),
              "document.getElementsByTagName('svg')[0].animationsPaused();");
    EXPECT_EQ(AnimationScript::isPlaying(AnimationOwner::css),
              "    var svg = document.body.getElementsByTagName(\"svg\")[0];\n"
              "    window.getComputedStyle(svg).animationPlayState;");
}

struct ResultCase {
    AnimationOwner owner;
    QVariant result;
    // Empty when the answer cannot be read as a play state.
    std::optional<bool> playing;
};

// gtest uses this to name a failing parameter: the owner, then the answer as text.
void PrintTo(const ResultCase& c, std::ostream* out) {
    *out << (c.owner == AnimationOwner::css ? "css " : "svg ") << c.result.toString().toStdString();
}

class AnimationResultTest : public ::testing::TestWithParam<ResultCase> {};

TEST_P(AnimationResultTest, ReadsThePagesAnswer) {
    EXPECT_EQ(AnimationScript::isPlayingFromResult(GetParam().owner, GetParam().result), GetParam().playing);
}

INSTANTIATE_TEST_SUITE_P(Answers, AnimationResultTest,
                         ::testing::Values(ResultCase{AnimationOwner::css, QVariant("running"), true},
                                           ResultCase{AnimationOwner::css, QVariant("paused"), false},
                                           ResultCase{AnimationOwner::css, QVariant(1), std::nullopt},
                                           ResultCase{AnimationOwner::css, QVariant(), std::nullopt},
                                           ResultCase{AnimationOwner::svg, QVariant(false), true},
                                           ResultCase{AnimationOwner::svg, QVariant(true), false},
                                           ResultCase{AnimationOwner::svg, QVariant(0.0), true},
                                           ResultCase{AnimationOwner::svg, QVariant(1), false},
                                           ResultCase{AnimationOwner::svg, QVariant(0.5), std::nullopt},
                                           ResultCase{AnimationOwner::svg, QVariant("false"), std::nullopt},
                                           ResultCase{AnimationOwner::svg, QVariant(), std::nullopt}));

}  // namespace
