/*
 * Loads the shipped classifier model and turns its raw probabilities into a labelled output. The
 * constructor is private and create returns none on failure, so every instance holds a loaded
 * model.
 */
#include "KanaClassifier.h"

#include "Resources.h"

QString KanaClassifier::modelURL() {
    return vl::Resources::path("KanaClassifier", "mlmodelc");
}

std::unique_ptr<KanaClassifier> KanaClassifier::create(QString* error) {
    auto model = vl::MLModel::load(modelURL(), error);
    if (!model)
        return nullptr;
    return std::unique_ptr<KanaClassifier>(new KanaClassifier(std::move(model)));
}

std::optional<KanaClassifierOutput> KanaClassifier::prediction(const KanaClassifierInput& input, QString* error) {
    const auto probabilities = m_model->prediction(input.image, error);
    if (!probabilities)
        return std::nullopt;
    // Labels and probabilities are paired by position.
    return KanaClassifierOutput(m_model->labels(), *probabilities);
}
