/*
 * Tests a scheduler whose time moves only when advance() is called, the scope object that swaps
 * the main scheduler, and the main scheduler running tasks on the Qt event loop. Each task is
 * bound to a receiver object, and a task whose receiver is gone is dropped.
 */
#include "Clock.h"
#include "ManualScheduler.h"
#include "ScopedScheduler.h"

#include <QCoreApplication>
#include <QObject>
#include <gtest/gtest.h>

#include <memory>

using vl::ManualScheduler;

// Tasks queued with async run on runPending with no time passing; tasks due at the same moment run
// in the order they were queued.
TEST(ManualSchedulerTest, RunsTasksInOrderOfDueTimeThenQueuing) {
    ManualScheduler scheduler;
    QObject receiver;
    QStringList ran;
    scheduler.after(0.5, &receiver, [&] { ran << "0.5"; });
    scheduler.after(0.3, &receiver, [&] { ran << "0.3 first"; });
    scheduler.async(&receiver, [&] { ran << "async"; });
    scheduler.after(0.3, &receiver, [&] { ran << "0.3 second"; });

    scheduler.runPending();
    EXPECT_EQ(ran, QStringList({"async"}));
    scheduler.advance(0.1);
    scheduler.advance(0.2);  // 0.1 + 0.2 must land on 0.3 exactly
    EXPECT_EQ(ran, QStringList({"async", "0.3 first", "0.3 second"}));
    scheduler.advance(0.2);
    EXPECT_EQ(ran.last(), "0.5");
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// A task queued at 0.2 to run 0.2 later falls due at 0.4, inside the step to 0.5, and runs there;
// the one due at 1.2 stays pending.
TEST(ManualSchedulerTest, TaskQueuedWhileAdvancingRunsWhenItFallsDueInTheStep) {
    ManualScheduler scheduler;
    QObject receiver;
    QList<double> times;
    scheduler.after(0.2, &receiver, [&] {
        times << scheduler.now();
        scheduler.after(0.2, &receiver, [&] { times << scheduler.now(); });
        scheduler.after(1.0, &receiver, [&] { times << scheduler.now(); });
    });
    scheduler.advance(0.5);
    EXPECT_EQ(times, QList<double>({0.2, 0.4}));
    EXPECT_EQ(scheduler.pendingCount(), 1);
}

// The count drops to 0 as soon as the receiver dies, before any time passes.
TEST(ManualSchedulerTest, TaskOfDestroyedReceiverNeverRuns) {
    ManualScheduler scheduler;
    auto receiver = std::make_unique<QObject>();
    bool ran = false;
    scheduler.after(0.2, receiver.get(), [&] { ran = true; });
    receiver.reset();
    EXPECT_EQ(scheduler.pendingCount(), 0);
    scheduler.advance(1.0);
    EXPECT_FALSE(ran);
}

TEST(ManualSchedulerTest, UnboundTaskRunsAndClockReadsItsDueTime) {
    vl::ManualClock clock;
    const QDateTime start = clock.now();
    ManualScheduler scheduler(&clock);
    qint64 seenMsecs = -1;
    scheduler.after(0.4, nullptr, [&] { seenMsecs = start.msecsTo(clock.now()); });
    scheduler.advance(1.0);
    EXPECT_EQ(seenMsecs, 400);
    EXPECT_DOUBLE_EQ(clock.monotonicSeconds(), 1.0);
}

TEST(ScopedSchedulerTest, InstallsAndRestoresTheMainScheduler) {
    vl::Scheduler& before = vl::Scheduler::main();
    ManualScheduler manual;
    {
        vl::ScopedScheduler scope(manual);
        EXPECT_EQ(&vl::Scheduler::main(), &manual);
    }
    EXPECT_EQ(&vl::Scheduler::main(), &before);
}

// An application is made only when none exists; nothing runs before the event loop does, so async
// never runs a task inline.
TEST(EventLoopSchedulerTest, QueuedTaskRunsOnTheLoopUnlessItsReceiverIsGone) {
    int argc = 0;
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app = std::make_unique<QCoreApplication>(argc, nullptr);
    QObject kept;
    auto dropped = std::make_unique<QObject>();
    QStringList ran;
    vl::Scheduler::main().async(&kept, [&] { ran << "kept"; });
    vl::Scheduler::main().async(dropped.get(), [&] { ran << "dropped"; });
    dropped.reset();
    EXPECT_TRUE(ran.isEmpty());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, QStringList({"kept"}));
}
