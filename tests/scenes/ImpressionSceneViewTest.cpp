/*
 * Tests ImpressionSceneView by loading word scenes into its base scene and checking the nodes and
 * pixels that result. Each view reports errors to a RecordingConsole, so tests can assert on
 * console.printed. Tests that draw follow the same order: resize, clear the backdrop, setupCamera,
 * loadWordScene, show, then wait for isFitted before reading nodes or grabbing the framebuffer.
 * The test that covers every scene also routes Qt's messages through a handler that collects
 * warnings naming .qml files, and restores the previous handler afterwards. Tests needing a
 * display skip themselves through SKIP_WITHOUT_DISPLAY.
 */
#include "ImpressionSceneView.h"
#include "RecordingConsole.h"
#include "SceneDisplay.h"

#include <Resources.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QQuick3DObject>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Warnings the scene files raise while they load and run (bindings, types).
QStringList& sceneWarnings() {
    // A function-local static gives the capture-less message handler somewhere to store messages;
    // the test clears it before installing the handler.
    static QStringList warnings;
    return warnings;
}

void keepSceneWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Warnings, criticals and fatals are kept only when their text names a .qml file; debug and
    // info output and messages from other sources are dropped.
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains(".qml"))
        sceneWarnings() << message;
}

QStringList authoredScenes() {
    // The base scene's path locates the scene folder; every other .qml file beside it counts as an
    // authored scene, listed in name order so the loop order is stable.
    const QFileInfo base(vl::Resources::path(ImpressionSceneView::baseSceneName, "scn"));
    QStringList names;
    for (const QFileInfo& file : base.dir().entryInfoList({"*.qml"}, QDir::Files, QDir::Name))
        if (file.baseName() != base.baseName())
            names << file.baseName();
    return names;
}

// Share of the view's pixels the scene covers: those not of the view's own
// ground, which shows in its corner.
double coveredShare(ImpressionSceneView& view) {
    const QImage image = view.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    // The corner pixel is taken as the ground colour, so a scene that reaches the corner would
    // count its own colour there as uncovered.
    const QRgb ground = image.pixel(0, 0);
    qsizetype covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            covered += image.pixel(x, y) != ground;
    // For example, in a 300x300 view 27000 differing pixels give 27000 / 90000 = 0.3.
    return double(covered) / double(image.width() * image.height());
}

class ImpressionSceneViewTest : public ::testing::Test {
protected:
    void show(const QString& scene) {
        view.resize(400, 400);
        view.setupCamera();
        // The console's printed lines go into the failure message, so a load error shows why the
        // scene failed.
        ASSERT_TRUE(view.loadWordScene(scene)) << console.printed.join('\n').toStdString();
        view.show();
        // Fitting happens only after the shown view renders; the wait gives up after 20 seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.isFitted(); }, 20000)) << scene.toStdString();
    }

    void SetUp() override { view.setBackdrop({}); }

    RecordingConsole console;
    // Declared after console because members are built in declaration order and the view takes the
    // console in its constructor.
    ImpressionSceneView view{console};
};

// Needs no display: the base scene's camera and placeholder are expected to exist at construction,
// and no word node exists before loadWordScene.
TEST_F(ImpressionSceneViewTest, TheBaseSceneHoldsTheCameraAndThePlaceholder) {
    EXPECT_TRUE(view.topLevelNode("camera"));
    EXPECT_TRUE(view.topLevelNode("placeholder"));
    EXPECT_FALSE(view.wordNode());
}

TEST(ImpressionSceneViewScenesTest, EveryAuthoredSceneDrawsFittedWithoutAnError) {
    SKIP_WITHOUT_DISPLAY();
    const QStringList scenes = authoredScenes();
    // Requiring at least ten scenes keeps a failed folder lookup from letting the loop pass with
    // nothing checked.
    EXPECT_GE(scenes.size(), 10);
    sceneWarnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepSceneWarnings);
    for (const QString& scene : scenes) {
        SCOPED_TRACE(scene.toStdString());
        RecordingConsole console;
        // A fresh view and console for each scene keep one scene's printed errors from being
        // blamed on the next.
        ImpressionSceneView view(console);
        view.resize(300, 300);
        view.setBackdrop({});
        view.setupCamera();
        ASSERT_TRUE(view.loadWordScene(scene)) << console.printed.join('\n').toStdString();
        view.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.isFitted(); }, 20000));
        QQuick3DObject* model = view.wordNode();
        ASSERT_TRUE(model);
        EXPECT_GT(model->property("scale").value<QVector3D>().x(), 0.0f);
        // Every scene is expected to end with the same y rotation, within 0.01.
        EXPECT_NEAR(model->property("eulerRotation").value<QVector3D>().y(), 43.54, 0.01);
        const double covered = coveredShare(view);
        // Between 8% and 80% covered: the model neither vanished nor fills the view.
        EXPECT_GT(covered, 0.08);
        EXPECT_LT(covered, 0.8);
        EXPECT_TRUE(console.printed.isEmpty()) << console.printed.join('\n').toStdString();
    }
    qInstallMessageHandler(previous);
    // Checked after the previous handler is back, so this failure message is not itself collected.
    EXPECT_TRUE(sceneWarnings().isEmpty()) << sceneWarnings().join('\n').toStdString();
}

TEST_F(ImpressionSceneViewTest, TheCameraEndsAtItsDistanceFromTheModelLookingAtIt) {
    SKIP_WITHOUT_DISPLAY();
    show("ringo");
    const QVector3D camera = view.topLevelNode("camera")->property("position").value<QVector3D>();
    const QVector3D model = view.wordNode()->property("position").value<QVector3D>();
    EXPECT_NEAR((camera - model).length(), ImpressionSceneView::cameraDistance, 1e-3);
    const QQuaternion rotation = view.topLevelNode("camera")->property("rotation").value<QQuaternion>();
    // A Qt Quick 3D camera looks along its local -Z, so rotating (0,0,-1) by its rotation gives
    // its view direction, which must match the unit vector from camera to model.
    EXPECT_NEAR((rotation.rotatedVector({0, 0, -1}) - (model - camera).normalized()).length(), 0.0, 1e-4);
}

TEST_F(ImpressionSceneViewTest, TheModelTakesSixTenthsOfTheViewAlongItsLongerSide) {
    SKIP_WITHOUT_DISPLAY();
    show("tamago");
    // The egg in its cup stands higher than wide: its height is what fits.
    const QImage image = view.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    const QRgb ground = image.pixel(0, 0);
    // Top starts past the last row and bottom before the first, so the first covered pixel sets
    // both; with nothing covered the ratio is (-1 - 400) / 400 and the check fails.
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == ground)
                continue;
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    // Seen a little from above, the model stands a bit shorter than its
    // front face and the floor it stands on adds a little below.
    EXPECT_NEAR(double(bottom - top) / image.height(), 0.6, 0.12);
}

// Needs no display: a failed load prints exactly one line naming the scene, and the base scene's
// placeholder stays.
TEST_F(ImpressionSceneViewTest, AMissingSceneIsReportedAndTheBaseSceneShowsAlone) {
    EXPECT_FALSE(view.loadWordScene("no-such-scene"));
    ASSERT_EQ(console.printed.size(), 1);
    EXPECT_TRUE(console.printed.first().contains("no-such-scene"));
    EXPECT_FALSE(view.wordNode());
    EXPECT_TRUE(view.topLevelNode("placeholder"));
}

// Builds a resource folder holding a copy of the base scene plus two broken scenes, one cut off
// mid-file and one whose root is a 2D Item, and points VELMORANTH_RESOURCES at it for the loop.
TEST(ImpressionSceneViewBrokenTest, ABrokenSceneFileIsReportedAndTheBaseSceneShowsAlone) {
    QTemporaryDir resources;
    ASSERT_TRUE(QDir(resources.path()).mkpath("art.scnassets"));
    const QString folder = resources.filePath("art.scnassets/");
    ASSERT_TRUE(QFile::copy(vl::Resources::path(ImpressionSceneView::baseSceneName, "scn"), folder + "lightroom.qml"));
    const auto write = [&](const QString& name, const QByteArray& text) {
        QFile file(folder + name + ".qml");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("unfinished", "import QtQuick3D\nNode {\n");
    write("flat", "import QtQuick\nItem {}\n");
    const QByteArray previous = qgetenv("VELMORANTH_RESOURCES");
    qputenv("VELMORANTH_RESOURCES", resources.path().toUtf8());
    for (const QString& name : {QString("unfinished"), QString("flat")}) {
        RecordingConsole console;
        ImpressionSceneView view(console);
        EXPECT_FALSE(view.loadWordScene(name)) << name.toStdString();
        ASSERT_EQ(console.printed.size(), 1) << name.toStdString();
        EXPECT_TRUE(console.printed.first().contains(name));
        EXPECT_FALSE(view.wordNode());
    }
    qputenv("VELMORANTH_RESOURCES", previous);
}

// Before setupCamera a drag leaves the camera where it is; after it, the same drag changes the
// controller's azimuth and the camera's position.
TEST_F(ImpressionSceneViewTest, DraggingTurnsTheCameraOnlyOnceItIsSetUp) {
    SKIP_WITHOUT_DISPLAY();
    view.resize(400, 400);
    view.show();
    const QVector3D before = view.topLevelNode("camera")->property("position").value<QVector3D>();
    QTest::mousePress(&view, Qt::LeftButton, {}, {100, 100});
    QTest::mouseMove(&view, {200, 100});
    QTest::mouseRelease(&view, Qt::LeftButton, {}, {200, 100});
    EXPECT_EQ(view.topLevelNode("camera")->property("position").value<QVector3D>(), before);
    view.setupCamera();
    const double azimuth = view.cameraController().azimuth();
    QTest::mousePress(&view, Qt::LeftButton, {}, {100, 100});
    QTest::mouseMove(&view, {200, 100});
    QTest::mouseRelease(&view, Qt::LeftButton, {}, {200, 100});
    EXPECT_NE(view.cameraController().azimuth(), azimuth);
    EXPECT_NE(view.topLevelNode("camera")->property("position").value<QVector3D>(), before);
}

}  // namespace
