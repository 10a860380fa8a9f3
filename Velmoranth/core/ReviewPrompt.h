#pragma once

#include <Console.h>

#include <QString>

// The completed-session counter behind the store-review prompt, run whenever
// a practice session is closed (after the word-book hand-off). The prompt is
// asked for at most once per program version, after four closed sessions.

// Counts one closed session; on the fourth since the last prompt, for a
// version not yet prompted, asks for the review half a second later.
void recordProcessCompletion(vl::Console& console = vl::Console::standard());
// Asks the platform for its review prompt and starts the count again.
void requestReview(const QString& version);
