/*
 * Loads the classifier once, in the background, and answers checks with it. prepare starts the
 * load, and classify queues each request in m_waiting while m_loading holds. finishLoading, on the
 * main thread, stores the classifier or the error and then answers the queue. A check runs
 * synchronously and posts its observations to the receiver through the main scheduler.
 */
#include "KanaHandwritingChecker.h"

#include "ColorInvert.h"
#include "Console.h"
#include "ImageClassificationRequest.h"
#include "Scheduler.h"

#include <QThread>

#include <utility>

// Filled by the background work and read by the finishing step; both lambdas share it.
struct KanaHandwritingChecker::Loaded {
    std::unique_ptr<KanaClassifier> classifier;
    QString error;
};

KanaHandwritingChecker::KanaHandwritingChecker(vl::Console& console, Background background)
    : m_console(console), m_background(std::move(background)) {
    if (!m_background)
        m_background = [this](std::function<void()> work, std::function<void()> done) {
            onWorkerThread(std::move(work), std::move(done));
        };
}

KanaHandwritingChecker::~KanaHandwritingChecker() {
    // Lets a still-running load finish before the checker that will receive its result goes away.
    if (m_thread)
        m_thread->wait();
}

KanaHandwritingChecker& KanaHandwritingChecker::shared() {
    static KanaHandwritingChecker checker(vl::Console::standard());
    return checker;
}

void KanaHandwritingChecker::prepare() {
    // A failed load is remembered and never retried.
    if (m_loading || m_classifier || m_loadError)
        return;
    m_loading = true;
    auto loaded = std::make_shared<Loaded>();
    m_background([loaded] { loaded->classifier = KanaClassifier::create(&loaded->error); },
                 [this, loaded] { finishLoading(*loaded); });
}

void KanaHandwritingChecker::onWorkerThread(std::function<void()> work, std::function<void()> done) {
    // Only one thread is ever made, since prepare returns while loading or after it.
    m_thread = QThread::create(std::move(work));
    // Queued to this object's (the main) thread, and dropped if it is gone.
    connect(m_thread, &QThread::finished, this, std::move(done));
    // Once deleted, the QPointer reads null and the destructor skips waiting.
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    m_thread->start();
}

void KanaHandwritingChecker::finishLoading(Loaded& loaded) {
    m_loading = false;
    m_classifier = std::move(loaded.classifier);
    // The error is kept so that later checks print it instead of loading again.
    if (!m_classifier)
        m_loadError = loaded.error;
    // Taken out first, so the member list is empty before any answer runs.
    const QList<Request> waiting = std::exchange(m_waiting, {});
    for (const Request& request : waiting) {
        // A receiver destroyed while waiting leaves a null QPointer, and its request is dropped.
        if (request.receiver)
            answer(request.drawing, request.receiver, request.completion);
    }
}

void KanaHandwritingChecker::classify(const QImage& drawing, const QObject* receiver, Completion completion) {
    // If the background runs both parts at once, loading has ended by the time this returns, and
    // the check is answered directly.
    prepare();
    if (m_loading)
        m_waiting.append({drawing, receiver, std::move(completion)});
    else
        answer(drawing, receiver, std::move(completion));
}

void KanaHandwritingChecker::answer(const QImage& drawing, const QObject* receiver, Completion completion) {
    if (!m_classifier) {
        // Each check prints the load error; no completion is called.
        m_console.print(*m_loadError);
        return;
    }
    QString error;
    auto result = observations(*m_classifier, drawing, &error);
    if (!result) {
        m_console.print(error);
        return;
    }
    // The completion is bound to the receiver, so it is dropped if the receiver is gone before the
    // main queue reaches it.
    vl::Scheduler::main().async(receiver, [completion = std::move(completion), result = std::move(*result)] {
        completion(result);
    });
}

std::optional<QList<ClassificationObservation>> KanaHandwritingChecker::observations(KanaClassifier& classifier,
                                                                                     const QImage& drawing,
                                                                                     QString* error) {
    // Inverts the white-backed drawing into light strokes on black before classifying.
    return vl::ImageClassificationRequest(classifier.model()).perform(vl::ColorInvert::apply(drawing), error);
}
