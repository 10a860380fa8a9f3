#pragma once

#include "VisionRuntime.h"

// The image-analysis runtime over OpenCV: its DNN reader and its colour
// conversion and resizing, which match the training tools'. Built into a
// module of its own.
class OpenCvRuntime : public vl::VisionRuntime {
public:
    std::unique_ptr<vl::ClassifierNetwork> readNetwork(const QString& path, const std::string& inputName,
                                                       const std::string& outputName, QString* error) override;
    QImage scaleFit(const QImage& image, int side) override;
};

extern "C" Q_DECL_EXPORT vl::VisionRuntime* velmoranth_vision_runtime();
