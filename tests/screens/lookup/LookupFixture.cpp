/*
 * Sets up the lookup tab's test world on LearningCoreFixture: a scoped scheduler, the base
 * strings, a recording sound player and scene modules made as null. TearDown undoes these steps in
 * the reverse order of SetUp.
 */
#include "LookupFixture.h"

#include <RecordingPlayer.h>
#include <SceneModule.h>
#include <Screen.h>
#include <Sound.h>
#include <Strings.h>

#include <QCoreApplication>

void LookupFixture::SetUp() {
    LearningCoreFixture::SetUp();
    scopedScheduler = std::make_unique<vl::ScopedScheduler>(scheduler);
    vl::Strings::setTableForTesting("base");
    Sound::resetForTesting();
    Sound::setPlayerKind(RecordingPlayer::kind(played));
    SceneModule::setMakerForTesting([](vl::Console&, vl::Clock&, QWidget*) { return nullptr; });
}

void LookupFixture::TearDown() {
    SceneModule::setMakerForTesting({});
    Sound::resetForTesting();
    vl::Strings::setTableForTesting({});
    scopedScheduler.reset();
    LearningCoreFixture::TearDown();
}

void LookupFixture::learnWords(const QList<int>& ids) {
    for (int id : ids) {
        // Advancing the clock one second before each answer gives every training its own time.
        clock.advance(1);
        ASSERT_TRUE(store().recordTraining(wordQuestion(id), AnswerStatus::right, 1.0)) << id;
    }
}

void LookupFixture::settle() {
    scheduler.advance(vl::Screen::transitionSeconds + 0.1);
    // After transitions end, posted deferred deletes run so dismissed screens are really
    // destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
