#pragma once

#include "HandwritingChecker.h"
#include "KanaClassifier.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

namespace vl {
class Console;
}

// The handwriting check's image analysis with the shipped kana classifier.
// Reading the model takes longer than a frame, so it is read once, off the
// main thread, as soon as a screen asks to prepare; a check itself takes a
// few milliseconds and runs where it is asked, answering through the main
// scheduler. Checks asked while the model is still being read wait for it.
class KanaHandwritingChecker : public QObject, public HandwritingChecker {
public:
    // Runs `work` away from the main thread, then `done` on it.
    using Background = std::function<void(std::function<void()> work, std::function<void()> done)>;

    // Without `background`, the model is read on a thread of its own.
    explicit KanaHandwritingChecker(vl::Console& console, Background background = {});
    ~KanaHandwritingChecker() override;

    // The one the program's screens share, so the model is read once.
    static KanaHandwritingChecker& shared();

    void prepare() override;
    void classify(const QImage& drawing, const QObject* receiver, Completion completion) override;

    // The labels for a drawing rendered over white: inverted into light
    // strokes on black, as the model was trained, then classified.
    static std::optional<QList<ClassificationObservation>> observations(KanaClassifier& classifier,
                                                                        const QImage& drawing, QString* error);

private:
    struct Loaded;
    struct Request {
        QImage drawing;
        QPointer<const QObject> receiver;
        Completion completion;
    };

    void finishLoading(Loaded& loaded);
    void answer(const QImage& drawing, const QObject* receiver, Completion completion);
    void onWorkerThread(std::function<void()> work, std::function<void()> done);

    vl::Console& m_console;
    Background m_background;
    bool m_loading = false;
    std::unique_ptr<KanaClassifier> m_classifier;
    std::optional<QString> m_loadError;
    QList<Request> m_waiting;
    QPointer<QThread> m_thread;
};
