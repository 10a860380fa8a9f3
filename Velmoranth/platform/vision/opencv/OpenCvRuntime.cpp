/*
 * Implements the vision runtime with OpenCV. readNetwork wraps an ONNX network read by the DNN
 * module; its forward turns a grey image into a blob of 0..1 floats and returns the named output
 * flattened to one row. scaleFit makes the square grey input the network takes. OpenCV exceptions
 * become `error` messages and an empty result, and the exported function returns one static
 * runtime.
 */
#include "OpenCvRuntime.h"

#include <opencv2/core.hpp>
#include <opencv2/dnn.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

class OpenCvNetwork : public vl::ClassifierNetwork {
public:
    OpenCvNetwork(cv::dnn::Net net, std::string inputName, std::string outputName)
        : m_net(std::move(net)), m_inputName(std::move(inputName)), m_outputName(std::move(outputName)) {}

    std::optional<std::vector<float>> forward(const QImage& grey, QString* error) override {
        // Wraps the image's pixels without copying; the stride is passed because QImage rows may
        // be padded.
        const cv::Mat pixels(grey.height(), grey.width(), CV_8UC1, const_cast<uchar*>(grey.constBits()),
                             grey.bytesPerLine());
        cv::Mat scaled;
        pixels.convertTo(scaled, CV_32F, 1.0 / 255.0);
        try {
            m_net.setInput(cv::dnn::blobFromImage(scaled), m_inputName);
            // Flattened to one row, so an output shaped [1, 10] gives ten floats in output order.
            const cv::Mat output = m_net.forward(m_outputName).reshape(1, 1);
            return std::vector<float>(output.begin<float>(), output.end<float>());
        } catch (const cv::Exception& e) {
            *error = QString("The classifier failed: %1").arg(QString::fromStdString(e.msg));
            return std::nullopt;
        }
    }

private:
    cv::dnn::Net m_net;
    std::string m_inputName;
    std::string m_outputName;
};

}  // namespace

std::unique_ptr<vl::ClassifierNetwork> OpenCvRuntime::readNetwork(const QString& path, const std::string& inputName,
                                                                  const std::string& outputName, QString* error) {
    try {
        return std::make_unique<OpenCvNetwork>(cv::dnn::readNetFromONNX(path.toStdString()), inputName, outputName);
    } catch (const cv::Exception& e) {
        *error = QString("The classifier model %1 cannot be loaded: %2").arg(path, QString::fromStdString(e.msg));
        return nullptr;
    }
}

QImage OpenCvRuntime::scaleFit(const QImage& image, int side) {
    // Qt's own grey conversion weighs the channels differently from the
    // training tools; OpenCV's matches them.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const cv::Mat colour(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.constBits()), rgb.bytesPerLine());
    cv::Mat grey;
    cv::cvtColor(colour, grey, cv::COLOR_RGB2GRAY);

    // The smaller ratio keeps the whole image inside: 100x50 into 28 gives 0.28, so 28x14.
    const double factor = std::min(double(side) / grey.cols, double(side) / grey.rows);
    // Each side is at least one pixel: 1000x1 at 0.028 would otherwise round to 28x0.
    const cv::Size size(std::max(1, int(std::lround(grey.cols * factor))),
                        std::max(1, int(std::lround(grey.rows * factor))));
    cv::Mat small;
    cv::resize(grey, small, size, 0, 0, cv::INTER_AREA);

    QImage square(side, side, QImage::Format_Grayscale8);
    square.fill(0);
    // Shares the square's pixels, so the copy below writes into the returned image.
    const cv::Mat target(side, side, CV_8UC1, square.bits(), square.bytesPerLine());
    // Centred on black: a 28x14 image goes in at (0, 7).
    small.copyTo(target(cv::Rect((side - size.width) / 2, (side - size.height) / 2, size.width, size.height)));
    return square;
}

vl::VisionRuntime* velmoranth_vision_runtime() {
    static OpenCvRuntime runtime;
    return &runtime;
}
