#pragma once

#include "HandwritingChecker.h"
#include "KanaClassifier.h"

#include <QString>

#include <memory>
#include <optional>

namespace vl {
class Console;
}

// The handwriting check's image analysis with the shipped kana classifier.
// The model is loaded on the first check and kept; a check itself takes a
// few milliseconds, so it runs where it is asked and answers through the
// main scheduler.
class KanaHandwritingChecker : public HandwritingChecker {
public:
    explicit KanaHandwritingChecker(vl::Console& console);

    // The one the program's screens share, so the model loads once.
    static KanaHandwritingChecker& shared();

    void classify(const QImage& drawing, const QObject* receiver, Completion completion) override;

    // The labels for a drawing rendered over white: inverted into light
    // strokes on black, as the model was trained, then classified.
    static std::optional<QList<ClassificationObservation>> observations(KanaClassifier& classifier,
                                                                        const QImage& drawing, QString* error);

private:
    KanaClassifier* classifier();

    vl::Console& m_console;
    std::unique_ptr<KanaClassifier> m_classifier;
    std::optional<QString> m_loadError;
};
