#pragma once

#include "KanaClassifierInput.h"
#include "KanaClassifierOutput.h"
#include "MLModel.h"

#include <QString>

#include <memory>
#include <optional>

// The handwriting classifier shipped as the resource "KanaClassifier": its
// labels are the kanas' romaji.
class KanaClassifier {
public:
    // Where the model is; empty when the resource is missing.
    static QString modelURL();

    // The loaded model, or none with `error` set.
    static std::unique_ptr<KanaClassifier> create(QString* error);

    vl::MLModel& model() { return *m_model; }

    std::optional<KanaClassifierOutput> prediction(const KanaClassifierInput& input, QString* error);

private:
    explicit KanaClassifier(std::unique_ptr<vl::MLModel> model) : m_model(std::move(model)) {}

    std::unique_ptr<vl::MLModel> m_model;
};
