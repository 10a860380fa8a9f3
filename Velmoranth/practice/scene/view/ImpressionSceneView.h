#pragma once

#include "SceneOrbitController.h"

#include <Console.h>

#include <QQuickWidget>
#include <QVector3D>

class QQuick3DObject;

// The interactive 3D view of the scene impression page. It always holds the
// base scene "art.scnassets/lightroom" (its lights, its floor, a top-level
// "camera" and a top-level "placeholder"); a word's scene is loaded in place
// of the placeholder, turned and sized to the view once the view has drawn
// it at its final size, and the learner turns the camera around it.
//
// The 3D engine starts when the first view is made, never before.
class ImpressionSceneView : public QQuickWidget {
    Q_OBJECT
public:
    static constexpr double orthographicScale = 20.0;
    static constexpr double cameraDistance = 150.0;
    // The model's turn about the vertical axis once fitted, in radians.
    static constexpr double modelTurn = 0.76;
    static inline const QString baseSceneName = QStringLiteral("art.scnassets/lightroom");

    // Stops the program when the base scene is missing or broken: the page
    // cannot be shown without it.
    explicit ImpressionSceneView(vl::Console& console = vl::Console::standard(),
                                 vl::Clock& clock = vl::Clock::system(), QWidget* parent = nullptr);

    // The resource name of the scene called `name`; whether its file exists.
    static QString sceneResourceName(const QString& name);
    static bool sceneExists(const QString& name);

    // The base scene's root node and its direct child named `name` (or null).
    QQuick3DObject* sceneRoot() const { return m_root; }
    QQuick3DObject* topLevelNode(const QString& name) const;

    // Lets the learner turn the camera, and frames the scene through the
    // orthographic camera.
    void setupCamera();
    bool isCameraSetUp() const { return m_cameraSetUp; }
    // Loads the word's scene in place of the placeholder. False, with the
    // errors on the console, when its file is missing or broken; the base
    // scene then shows on its own.
    bool loadWordScene(const QString& name);
    // The loaded word scene, once it stands in for the placeholder.
    QQuick3DObject* wordNode() const;

    // True once the word's model has been sized to the view.
    bool isFitted() const { return m_fitted; }
    SceneOrbitController& cameraController() { return m_orbit; }

signals:
    void fitted();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QObject* createFrom(const QString& path, QStringList& errors);
    void placeCamera();
    void updateMagnification();
    void fitAfterFrame();
    void fit(QQuick3DObject* model);
    QPointF project(QQuick3DObject* node, const QVector3D& local) const;
    void standOnFloor(QQuick3DObject* model);

    vl::Console& m_console;
    SceneOrbitController m_orbit;
    QQuick3DObject* m_root = nullptr;
    QObject* m_camera = nullptr;
    bool m_cameraSetUp = false;
    bool m_fitPending = false;
    bool m_fitted = false;
};
