#pragma once

#include "ClassificationObservation.h"

#include <QImage>
#include <QList>
#include <QObject>

#include <functional>

// The image analysis behind the handwriting check: it judges a drawing and
// answers later, on the main thread.
class HandwritingChecker {
public:
    using Completion = std::function<void(const QList<ClassificationObservation>& observations)>;

    virtual ~HandwritingChecker() = default;

    // Gets ready for a first check that may come soon, without waiting.
    virtual void prepare() {}

    // Judges `drawing` (the canvas rendered over white) and hands every label
    // the classifier knows to `completion`, unless `receiver` is gone by then;
    // a failure is reported by the checker and gives no answer at all.
    virtual void classify(const QImage& drawing, const QObject* receiver, Completion completion) = 0;
};
