#pragma once

#include "LearningCoreFixture.h"

#include <ManualScheduler.h>
#include <ScopedScheduler.h>

#include <QStringList>

#include <memory>

// The lookup tab over a progress store and the small content database of its
// own: the main queue runs on the test's scheduler, the sound player only
// writes down the files it is asked to play, word scene pages are made
// without their 3D view (which needs a display), and texts come from the
// base table unless a test picks another.
class LookupFixture : public LearningCoreFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // One right answer to the choice question of each word, a second apart.
    void learnWords(const QList<int>& ids);
    // Lets animated presentations and dismissals finish.
    void settle();

    vl::ManualScheduler scheduler{&clock};
    std::unique_ptr<vl::ScopedScheduler> scopedScheduler;
    QStringList played;
};
