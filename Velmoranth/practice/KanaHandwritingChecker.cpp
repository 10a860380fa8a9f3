/*
 * Classifies a handwriting drawing with a kana model that is created on first use and then kept;
 * if creating it fails, the error is remembered so later checks print it again without retrying.
 * classify runs the classification on the calling thread. It prints any failure to the console and
 * returns without calling the completion. On success it queues the completion, with the
 * observations, on the main scheduler for the receiver.
 */
#include "KanaHandwritingChecker.h"

#include "ColorInvert.h"
#include "Console.h"
#include "ImageClassificationRequest.h"
#include "Scheduler.h"

KanaHandwritingChecker::KanaHandwritingChecker(vl::Console& console) : m_console(console) {}

KanaHandwritingChecker& KanaHandwritingChecker::shared() {
    static KanaHandwritingChecker checker(vl::Console::standard());
    return checker;
}

void KanaHandwritingChecker::classify(const QImage& drawing, const QObject* receiver, Completion completion) {
    KanaClassifier* kanaClassifier = classifier();
    if (!kanaClassifier) {
        // `classifier()` returns null only after recording `m_loadError`, so dereferencing it here
        // is backed by that rule. On this path, as on a failed request, the completion is never
        // called.
        m_console.print(*m_loadError);
        return;
    }
    QString error;
    auto result = observations(*kanaClassifier, drawing, &error);
    if (!result) {
        m_console.print(error);
        return;
    }
    // The observations are moved into the closure, so the completion gets its own list when it
    // later runs on the main queue.
    vl::Scheduler::main().async(receiver, [completion = std::move(completion), result = std::move(*result)] {
        completion(result);
    });
}

std::optional<QList<ClassificationObservation>> KanaHandwritingChecker::observations(KanaClassifier& classifier,
                                                                                     const QImage& drawing,
                                                                                     QString* error) {
    return vl::ImageClassificationRequest(classifier.model()).perform(vl::ColorInvert::apply(drawing), error);
}

KanaClassifier* KanaHandwritingChecker::classifier() {
    // The model is loaded at most once: after a failure, `m_loadError` stops further attempts, and
    // every later call reports the same error.
    if (!m_classifier && !m_loadError) {
        QString error;
        m_classifier = KanaClassifier::create(&error);
        if (!m_classifier)
            m_loadError = error;
    }
    return m_classifier.get();
}
