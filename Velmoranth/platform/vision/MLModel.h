#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace vl {

class ClassifierNetwork;
class VisionRuntime;

// A trained image classifier: an ONNX network with its labels
// ("<name>.labels.txt", one per line, line i for output i) and its description
// ("<name>.json": input and output names, input shape) beside it.
class MLModel {
public:
    ~MLModel();
    MLModel(const MLModel&) = delete;
    MLModel& operator=(const MLModel&) = delete;

    // The model at `path` (the ".onnx" file), checked by one run on a blank
    // input; none with `error` set when any part is missing or does not fit.
    static std::unique_ptr<MLModel> load(const QString& path, QString* error);
    // The same through `runtime`; without one (its module missing) an error.
    static std::unique_ptr<MLModel> load(const QString& path, VisionRuntime* runtime, QString* error);

    const QStringList& labels() const { return m_labels; }
    // The side of the square grey image the network takes.
    int inputSide() const { return m_side; }

    // The probability of every label, in label order, for a grey image of
    // inputSide() pixels square; none with `error` set when the network fails.
    std::optional<std::vector<float>> prediction(const QImage& input, QString* error);

private:
    MLModel(std::unique_ptr<ClassifierNetwork> network, QStringList labels, int side);

    std::unique_ptr<ClassifierNetwork> m_network;
    QStringList m_labels;
    int m_side = 0;
};

}  // namespace vl
