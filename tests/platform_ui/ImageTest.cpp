/*
 * Tests image lookup by name, choice of bitmap by screen density, background preloading, tinting,
 * and ImageView placement. The fixture points VELMORANTH_RESOURCES at a temporary folder for each
 * test and restores the old value afterwards. Named lookups therefore read only the files written
 * here: SVGs drawn as red rectangles and PNG bitmaps, some with an @2x suffix. The ImageView tests
 * need no files and use images built in memory.
 */
#include "Image.h"
#include "ImageView.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>
#include <gtest/gtest.h>

namespace {

// Resources come from a folder of the test's own, named through the
// environment as the program's lookup expects.
class ImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Saved so that TearDown can put back whatever the environment held before.
        previous = qgetenv("VELMORANTH_RESOURCES");
        qputenv("VELMORANTH_RESOURCES", dir.path().toUtf8());
        // Creates the images folder and its sub folder, which the nested-name lookup needs.
        QDir().mkpath(dir.path() + "/images/sub");
    }
    void TearDown() override { qputenv("VELMORANTH_RESOURCES", previous); }

    void writeSvg(const QString& name, int width, int height) {
        QFile file(dir.path() + "/images/" + name + ".svg");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The SVG's width and height become the image's point size, and the red fill gives a known
        // colour to sample.
        file.write(QString("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2'>"
                           "<rect width='%1' height='%2' fill='#ff0000'/></svg>")
                       .arg(width)
                       .arg(height)
                       .toUtf8());
    }

    QTemporaryDir dir;
    QByteArray previous;
};

TEST_F(ImageTest, NamedFindsSvgAndHighDensityBitmapsAndReportsMissingAsNull) {
    writeSvg("sub/drawing", 40, 20);
    QImage bitmap(60, 30, QImage::Format_ARGB32);
    bitmap.fill(Qt::blue);
    ASSERT_TRUE(bitmap.save(dir.path() + "/images/photo@2x.png"));

    EXPECT_EQ(vl::Image::named("sub/drawing").size(), QSizeF(40, 20));
    // A 60x30 bitmap found only as @2x counts as double density, giving a 30x15 point size.
    EXPECT_EQ(vl::Image::named("photo").size(), QSizeF(30, 15));
    EXPECT_TRUE(vl::Image::named("no_such_picture").isNull());
    // Asked twice, so a missing picture must stay null on a repeated lookup too.
    EXPECT_TRUE(vl::Image::named("no_such_picture").isNull());
}

// A screen gets the bitmap of its own density where there is one; the point
// size is the same either way.
TEST_F(ImageTest, NamedTakesTheBitmapOfTheScreensDensity) {
    const auto save = [&](const QString& file, int width) {
        QImage bitmap(width, width, QImage::Format_RGB32);
        bitmap.fill(Qt::red);
        ASSERT_TRUE(bitmap.save(dir.path() + "/images/" + file));
    };
    save("both.png", 20);
    save("both@2x.png", 40);
    save("single.png", 20);
    save("double@2x.png", 40);
    struct Case {
        const char* name;
        qreal screenRatio;
        int pixels;
    };
    // Each row gives the expected pixel width. At 1.5 the @2x file is taken over the 1x one. With
    // only a 1x file, a 2.0 screen gets 20 pixels. With only an @2x file, a 1.0 screen still gets
    // 40. The point size is 20x20 in every row.
    for (const Case& c : {Case{"both", 1.0, 20}, Case{"both", 2.0, 40}, Case{"both", 1.5, 40}, Case{"single", 2.0, 20},
                          Case{"double", 1.0, 40}}) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << c.screenRatio);
        const vl::Image image = vl::Image::named(c.name, c.screenRatio);
        EXPECT_EQ(image.size(), QSizeF(20, 20));
        EXPECT_EQ(image.bitmap().width(), c.pixels);
    }
}

// Preloaded images are decoded on another thread into the cache the screens
// read (a file changed afterwards is not read again), and a drawing read there
// still draws on the screens' thread.
TEST_F(ImageTest, PreloadedImagesAreReadyForTheScreens) {
    const auto savePhoto = [&](const QColor& colour) {
        QImage bitmap(8, 8, QImage::Format_RGB32);
        bitmap.fill(colour);
        return bitmap.save(dir.path() + "/images/preloaded_photo.png");
    };
    ASSERT_TRUE(savePhoto(Qt::blue));
    writeSvg("preloaded_drawing", 10, 10);

    vl::Image::preload({"preloaded_photo", "preloaded_drawing", "no_such_preload"});
    // Waits until the pool has finished decoding before the photo file is overwritten.
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_TRUE(savePhoto(Qt::green));

    // Blue rather than green shows the cached preload is served and the file is not read again.
    EXPECT_EQ(vl::Image::named("preloaded_photo").bitmap().pixelColor(4, 4), QColor(Qt::blue));
    EXPECT_EQ(vl::Image::named("preloaded_drawing").toImage(QSizeF(10, 10)).pixelColor(5, 5), QColor(Qt::red));
    // A missing name passed to preload leaves no entry behind and still looks up as null.
    EXPECT_TRUE(vl::Image::named("no_such_preload").isNull());
}

TEST_F(ImageTest, TintedKeepsShapeAndTakesTheColour) {
    QImage shape(10, 10, QImage::Format_ARGB32);
    shape.fill(Qt::transparent);
    // Only the left half is opaque, so tinting must leave the right half transparent.
    QPainter(&shape).fillRect(0, 0, 5, 10, Qt::black);
    const QImage tinted = vl::Image(shape).tinted(Qt::green).bitmap();
    EXPECT_EQ(tinted.pixelColor(1, 1), QColor(Qt::green));
    EXPECT_EQ(tinted.pixelColor(8, 8).alpha(), 0);
}

TEST(ImageViewTest, ContentModesPlaceTheImage) {
    using Mode = vl::ImageView::ContentMode;
    const QRectF bounds(0, 0, 200, 100);
    const QSizeF square(50, 50);
    // For a 50x50 image in 200x100 bounds: fit scales by 100/50 to 100x100, centred at x 50. Fill
    // scales by 200/50 to 200x200, centred at y -50. Center keeps 50x50 at (75,25).
    EXPECT_EQ(vl::ImageView::imageRect(square, bounds, Mode::scaleToFill), bounds);
    EXPECT_EQ(vl::ImageView::imageRect(square, bounds, Mode::scaleAspectFit), QRectF(50, 0, 100, 100));
    EXPECT_EQ(vl::ImageView::imageRect(square, bounds, Mode::scaleAspectFill), QRectF(0, -50, 200, 200));
    EXPECT_EQ(vl::ImageView::imageRect(square, bounds, Mode::center), QRectF(75, 25, 50, 50));
}

TEST(ImageViewTest, TheBorderLiesOverTheImage) {
    QImage white(40, 40, QImage::Format_ARGB32);
    white.fill(Qt::white);
    vl::ImageView view;
    view.setImage(vl::Image(white));
    view.layer().borderColor = Qt::black;
    view.layer().borderWidth = 2;
    view.resize(40, 40);

    const QImage shown = view.grab().toImage();

    // Column 0 lies in the 2-point border, which is drawn on top of the white image, while the
    // middle stays white.
    EXPECT_EQ(shown.pixelColor(0, 20), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(20, 20), QColor(Qt::white));
}

}  // namespace
