/*
 * Checks, for SIGTERM and then SIGINT, that a vl::TerminationSignals object turns a raised signal
 * into exactly one later call of its callback, run by the main thread's event loop rather than
 * from inside the handler. It also checks that destroying the object puts back the disposition the
 * process had before. SetUpTestSuite creates the core application once, because the test pumps
 * that application's event loop.
 */
#include "TerminationSignals.h"

#include "CoreApplication.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

#include <csignal>

namespace {

class TerminationSignalsTest : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { ensureCoreApplication(); }

    // Reads the current disposition without changing it: with nullptr as the new action, sigaction
    // only fills in the old one.
    static void (*handlerOf(int signal))(int) {
        struct sigaction action {};
        ::sigaction(signal, nullptr, &action);
        return action.sa_handler;
    }
};

// The signal reaches the main thread as a call of `quit`; the handlers found
// before are back once the object goes.
TEST_P(TerminationSignalsTest, ASignalQuitsOnTheMainThread) {
    const int signal = GetParam();
    // The test needs the default disposition at the start, or the last check could not tell a
    // restored handler from one left over by earlier code.
    ASSERT_EQ(handlerOf(signal), SIG_DFL);
    int quits = 0;
    {
        vl::TerminationSignals termination([&] { ++quits; });
        ASSERT_TRUE(termination.isInstalled());
        ASSERT_EQ(::raise(signal), 0);
        EXPECT_EQ(quits, 0) << "not from within the handler";
        // Waits at most 10 seconds, pumping events in slices of up to 100 ms, so a delivery that
        // never comes fails the test instead of hanging it.
        const QDeadlineTimer deadline(10000);
        while (quits == 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        EXPECT_EQ(quits, 1);
    }
    EXPECT_EQ(handlerOf(signal), SIG_DFL);
}

// Each instance is named after its signal, giving names such as
// Signals/TerminationSignalsTest.ASignalQuitsOnTheMainThread/Term.
INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM ? "Term" : "Int");
                         });

}  // namespace
