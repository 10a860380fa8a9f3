#pragma once

#include "ClassificationObservation.h"

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

namespace vl {

class MLModel;

// Runs a classifier over a whole image, scaled into the model's input with
// its proportions kept.
class ImageClassificationRequest {
public:
    explicit ImageClassificationRequest(MLModel& model) : m_model(model) {}

    // Every label of the model with its confidence, the most likely first;
    // none with `error` set when the image is null or the model fails.
    std::optional<QList<ClassificationObservation>> perform(const QImage& image, QString* error) const;

private:
    MLModel& m_model;
};

}  // namespace vl
