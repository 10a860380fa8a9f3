#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vl {

// A loaded neural network with one input and one output.
class ClassifierNetwork {
public:
    virtual ~ClassifierNetwork() = default;
    // The output for a grey image of the network's input size, the pixels
    // scaled to 0..1; none with `error` set when the network fails.
    virtual std::optional<std::vector<float>> forward(const QImage& grey, QString* error) = 0;
};

// The image-analysis runtime (OpenCV) behind the classifier. It lives in a
// module of its own, loaded when a classifier is first needed (the
// handwriting screen), so a start never maps it.
class VisionRuntime {
public:
    static inline const char* const moduleName = "velmoranth_vision";

    virtual ~VisionRuntime() = default;

    // The ONNX network at `path`; none with `error` set when it cannot be read.
    virtual std::unique_ptr<ClassifierNetwork> readNetwork(const QString& path, const std::string& inputName,
                                                           const std::string& outputName, QString* error) = 0;
    // A grey image `side` pixels square: 0.299 R + 0.587 G + 0.114 B, the
    // whole image scaled in with its proportions kept (area averaging when
    // shrinking), centred on black.
    virtual QImage scaleFit(const QImage& image, int side) = 0;

    // The runtime, loading its module on first use from any thread; null,
    // said once on the console, when the module is missing.
    static VisionRuntime* shared();
};

}  // namespace vl
