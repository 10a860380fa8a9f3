#pragma once

#include <MemoCell.h>
#include <MemoChoiceViewController.h>
#include <MemoIntroViewController.h>
#include <MemoWordImpressionViewController.h>
#include <MemoWordImpressionWithoutSceneViewController.h>
#include <Screen.h>
#include <VLButton.h>

#include <QTest>

// Clicks a session's question screen as a learner would: Next on an
// introduction, the right option of a choice (a wrong one when `wrong`),
// Continue on a word card or a scene page. For the tests, picture tools and
// the soak that walk real sessions; false when `screen` is none of these.
inline bool clickThroughQuestion(vl::Screen* screen, bool wrong = false) {
    if (auto* intro = qobject_cast<MemoIntroViewController*>(screen)) {
        QTest::mouseClick(intro->nextButton(), Qt::LeftButton);
    } else if (auto* choice = qobject_cast<MemoChoiceViewController*>(screen)) {
        const QString right = *choice->question()->answer->text;
        for (int i = 0; i < choice->answers().size(); ++i) {
            if ((choice->answers()[i].text == right) != wrong) {
                QTest::mouseClick(choice->cells().at(i), Qt::LeftButton);
                break;
            }
        }
    } else if (auto* card = qobject_cast<MemoWordImpressionWithoutSceneViewController*>(screen)) {
        QTest::mouseClick(card->continueButton(), Qt::LeftButton);
    } else if (auto* scene = qobject_cast<MemoWordImpressionViewController*>(screen)) {
        QTest::mouseClick(scene->continueButton(), Qt::LeftButton);
    } else {
        return false;
    }
    return true;
}
