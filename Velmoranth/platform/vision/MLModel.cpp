/*
 * Loads a classifier from an ONNX file and two files beside it, a label list and a JSON
 * description. It checks the result with one run on a blank image before handing it out.
 * prediction is the path every image takes to the network, and it refuses any image that is not
 * exactly the model's side square. Failures return nothing and describe themselves through
 * `error`.
 */
#include "MLModel.h"

#include "VisionRuntime.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vl {

namespace {

QString besideModel(const QString& path, const QString& suffix) {
    // "digits.onnx" gives "digits.labels.txt" and "digits.json"; a path without the suffix just
    // has the suffix appended.
    const QString base = path.endsWith(".onnx") ? path.chopped(5) : path;
    return base + suffix;
}

std::optional<QByteArray> readFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QString("The classifier file %1 cannot be read.").arg(path);
        return std::nullopt;
    }
    return file.readAll();
}

}  // namespace

MLModel::MLModel(std::unique_ptr<ClassifierNetwork> network, QStringList labels, int side)
    : m_network(std::move(network)), m_labels(std::move(labels)), m_side(side) {}

MLModel::~MLModel() = default;

std::unique_ptr<MLModel> MLModel::load(const QString& path, QString* error) {
    return load(path, VisionRuntime::shared(), error);
}

std::unique_ptr<MLModel> MLModel::load(const QString& path, VisionRuntime* runtime, QString* error) {
    if (path.isEmpty()) {
        *error = QStringLiteral("The classifier model is missing.");
        return nullptr;
    }
    const auto labelText = readFile(besideModel(path, ".labels.txt"), error);
    // The description is read only when the labels were, so `error` keeps the first failure.
    const auto descriptionText = labelText ? readFile(besideModel(path, ".json"), error) : std::nullopt;
    if (!descriptionText)
        return nullptr;
    // Empty lines are dropped, so line i is label i only when no blank line comes between labels.
    const QStringList labels = QString::fromUtf8(*labelText).split('\n', Qt::SkipEmptyParts);
    const QJsonObject description = QJsonDocument::fromJson(*descriptionText).object();
    const QJsonObject input = description["input"].toObject();
    // The fourth shape entry is the side, e.g. 28 in [1, 1, 28, 28]; a missing or non-numeric
    // entry reads as 0 and is refused below.
    const int side = input["shape"].toArray().at(3).toInt();
    if (labels.isEmpty() || side <= 0) {
        *error = QString("The classifier description beside %1 is damaged.").arg(path);
        return nullptr;
    }

    if (!runtime) {
        *error = QStringLiteral("The image-analysis runtime is missing.");
        return nullptr;
    }
    auto network = runtime->readNetwork(path, input["name"].toString().toStdString(),
                                        description["output"].toObject()["name"].toString().toStdString(), error);
    if (!network)
        return nullptr;
    std::unique_ptr<MLModel> model(new MLModel(std::move(network), labels, side));
    // A black image of the right size shows that the network runs and that its output count
    // matches the labels.
    QImage blank(side, side, QImage::Format_Grayscale8);
    blank.fill(0);
    const auto probabilities = model->prediction(blank, error);
    if (!probabilities)
        return nullptr;
    if (probabilities->size() != std::size_t(labels.size())) {
        *error = QString("The classifier model gives %1 outputs for %2 labels.")
                     .arg(probabilities->size())
                     .arg(labels.size());
        return nullptr;
    }
    return model;
}

std::optional<std::vector<float>> MLModel::prediction(const QImage& input, QString* error) {
    const QImage grey = input.convertToFormat(QImage::Format_Grayscale8);
    // Only the exact size passes; ImageClassificationRequest scales first with ScaleFit.
    if (grey.width() != m_side || grey.height() != m_side) {
        *error = QString("The classifier takes %1x%1 images.").arg(m_side);
        return std::nullopt;
    }
    return m_network->forward(grey, error);
}

}  // namespace vl
