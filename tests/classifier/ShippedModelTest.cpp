#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>
#include <opencv2/dnn.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

// The committed classifier as the program ships it: it loads with OpenCV's DNN
// module, keeps the interface its description promises, and still recognises
// held-out drawings made as the canvas renders them (dark strokes on white).

namespace {

const QString sourceDir = QStringLiteral(VELMORANTH_SOURCE_DIR);
const QString resourcesDir = sourceDir + "/Velmoranth/resources/";
const QString fixturesDir = sourceDir + "/tests/fixtures/classifier/";

QStringList readLabels() {
    QFile file(resourcesDir + "KanaClassifier.labels.txt");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

QJsonObject readDescription() {
    QFile file(resourcesDir + "KanaClassifier.json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

class ShippedModel : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        net = new cv::dnn::Net(cv::dnn::readNetFromONNX((resourcesDir + "KanaClassifier.onnx").toStdString()));
    }
    static void TearDownTestSuite() {
        delete net;
        net = nullptr;
    }

    void SetUp() override {
        labels = readLabels();
        const QJsonObject description = readDescription();
        input = description["input"].toObject();
        output = description["output"].toObject();
        side = input["shape"].toArray().at(3).toInt();
        ASSERT_GT(side, 0);
        ASSERT_FALSE(labels.isEmpty());
    }

    // Inverted, scaled to fit with its proportions kept, centred on black.
    cv::Mat toInput(const cv::Mat& canvas) const {
        cv::Mat inverted = 255 - canvas;
        const double factor = std::min(double(side) / canvas.cols, double(side) / canvas.rows);
        const cv::Size size(std::max(1, int(std::lround(canvas.cols * factor))),
                            std::max(1, int(std::lround(canvas.rows * factor))));
        cv::Mat small;
        cv::resize(inverted, small, size, 0, 0, cv::INTER_AREA);
        cv::Mat square = cv::Mat::zeros(side, side, CV_8UC1);
        small.copyTo(square(cv::Rect((side - size.width) / 2, (side - size.height) / 2, size.width, size.height)));
        cv::Mat scaled;
        square.convertTo(scaled, CV_32F, 1.0 / 255.0);
        return cv::dnn::blobFromImage(scaled);
    }

    cv::Mat probabilities(const cv::Mat& canvas) const {
        net->setInput(toInput(canvas), input["name"].toString().toStdString());
        return net->forward(output["name"].toString().toStdString()).reshape(1, 1);
    }

    static inline cv::dnn::Net* net = nullptr;
    QStringList labels;
    QJsonObject input;
    QJsonObject output;
    int side = 0;
};

TEST_F(ShippedModel, KeepsTheDescribedInterface) {
    EXPECT_EQ(input["name"].toString(), "image");
    EXPECT_EQ(output["name"].toString(), "classLabelProbs");
    EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size()) << "labels are distinct";

    const cv::Mat blank(300, 300, CV_8UC1, cv::Scalar(255));
    const cv::Mat probs = probabilities(blank);
    ASSERT_EQ(probs.cols, labels.size());
    EXPECT_NEAR(cv::sum(probs)[0], 1.0, 1e-4) << "the model gives probabilities, not scores";
}

TEST_F(ShippedModel, RecognisesHeldOutDrawings) {
    const QStringList files = QDir(fixturesDir).entryList({"*.png"}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), labels.size()) << "a few drawings per label";
    int right = 0;
    for (const QString& file : files) {
        const QString label = file.left(file.lastIndexOf('-'));
        ASSERT_TRUE(labels.contains(label)) << file.toStdString();
        const cv::Mat canvas = cv::imread((fixturesDir + file).toStdString(), cv::IMREAD_GRAYSCALE);
        ASSERT_FALSE(canvas.empty()) << file.toStdString();
        cv::Point best;
        cv::minMaxLoc(probabilities(canvas), nullptr, nullptr, nullptr, &best);
        if (labels.at(best.x) == label)
            ++right;
        else
            std::cout << file.toStdString() << " read as " << labels.at(best.x).toStdString() << '\n';
    }
    EXPECT_GE(double(right) / files.size(), 0.95) << right << " of " << files.size();
}

}  // namespace
