#include "ScaleFit.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace vl {

QImage ScaleFit::apply(const QImage& image, int side) {
    if (image.isNull() || side <= 0)
        return {};
    // Qt's own grey conversion weighs the channels differently from the
    // training tools; OpenCV's matches them.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const cv::Mat colour(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.constBits()), rgb.bytesPerLine());
    cv::Mat grey;
    cv::cvtColor(colour, grey, cv::COLOR_RGB2GRAY);

    const double factor = std::min(double(side) / grey.cols, double(side) / grey.rows);
    const cv::Size size(std::max(1, int(std::lround(grey.cols * factor))),
                        std::max(1, int(std::lround(grey.rows * factor))));
    cv::Mat small;
    cv::resize(grey, small, size, 0, 0, cv::INTER_AREA);

    QImage square(side, side, QImage::Format_Grayscale8);
    square.fill(0);
    const cv::Mat target(side, side, CV_8UC1, square.bits(), square.bytesPerLine());
    small.copyTo(target(cv::Rect((side - size.width) / 2, (side - size.height) / 2, size.width, size.height)));
    return square;
}

}  // namespace vl
