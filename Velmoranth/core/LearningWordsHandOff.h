#pragma once

// The word book's hand-off to the desktop widget, run whenever a practice
// session is closed (before the review prompt's count) and after a reset.

// Hands the word book to the widget and waits until it is done.
void syncLearningWordsToWidget();
// Writes the word book's ids, in its order, under "UserLearningWords" of the
// app-group suite, then asks the widget host to reload the word widget. Does
// nothing without the app-group suite, and keeps the list the widget has when
// the progress store cannot be read.
void writeLearningWordsForWidget();
