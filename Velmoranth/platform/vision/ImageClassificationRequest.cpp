/*
 * Scales the image into the model's square input, runs the model once and pairs each output with
 * its label, the most confident first.
 */
#include "ImageClassificationRequest.h"

#include "MLModel.h"
#include "ScaleFit.h"

#include <algorithm>

namespace vl {

std::optional<QList<ClassificationObservation>> ImageClassificationRequest::perform(const QImage& image,
                                                                                    QString* error) const {
    if (image.isNull()) {
        *error = QStringLiteral("There is no image to classify.");
        return std::nullopt;
    }
    // The network ends in a softmax: its outputs are the confidences as they are.
    const auto probabilities = m_model.prediction(ScaleFit::apply(image, m_model.inputSide()), error);
    if (!probabilities)
        return std::nullopt;
    QList<ClassificationObservation> observations;
    // Labels and outputs are paired by index; loading checked that their counts agree.
    observations.reserve(m_model.labels().size());
    for (qsizetype i = 0; i < m_model.labels().size(); ++i)
        observations.append({m_model.labels().at(i), (*probabilities)[std::size_t(i)]});
    // Stable, so labels with equal confidence keep the model's label order.
    std::stable_sort(observations.begin(), observations.end(),
                     [](const auto& a, const auto& b) { return a.confidence > b.confidence; });
    return observations;
}

}  // namespace vl
