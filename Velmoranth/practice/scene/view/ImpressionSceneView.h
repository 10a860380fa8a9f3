#pragma once

#include "SceneOrbitController.h"
#include "WordSceneView.h"

#include <Console.h>

#include <QVector3D>
#include <QWidget>

class QQuick3DObject;
class QuickBackdrop;
class QQuickItem;
class QQuickView;
class QQuickWindow;

// The interactive 3D view of the scene impression page. It always holds the
// base scene "art.scnassets/lightroom" (its lights, its floor, a top-level
// "camera" and a top-level "placeholder"); a word's scene is loaded in place
// of the placeholder, turned and sized to the view once the view has drawn
// it at its final size, and the learner turns the camera around it.
//
// The scene draws in a window of its own inside this widget: a GPU view set
// straight into the page's window would make the platform re-create that
// window (it vanishes and comes back black). The page's background under the
// view comes in as a backdrop drawn beneath the scene.
class ImpressionSceneView : public QWidget, public WordSceneView {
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
    ~ImpressionSceneView() override;

    QWidget* widget() override { return this; }
    void setupCamera() override;
    bool isCameraSetUp() const { return m_cameraSetUp; }
    bool loadWordScene(const QString& name) override;
    bool isFitted() const override { return m_fitted; }
    void setBackdrop(const QImage& image) override;

    // The base scene's root node and its direct child named `name` (or null).
    QQuick3DObject* sceneRoot() const { return m_root; }
    QQuick3DObject* topLevelNode(const QString& name) const;
    // The loaded word scene, once it stands in for the placeholder.
    QQuick3DObject* wordNode() const;
    SceneOrbitController& cameraController() { return m_orbit; }
    QQuickWindow* quickWindow() const;
    // The view as drawn: the scene over the backdrop, or over the window's
    // colour where there is none.
    QImage grabFramebuffer() const;

signals:
    void fitted();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class SceneWindow;
    QObject* createFrom(const QString& path, QStringList& errors);
    void placeCamera();
    void updateMagnification();
    void fitAfterFrame();
    void fit(QQuick3DObject* model);
    QPointF project(QQuick3DObject* node, const QVector3D& local) const;
    void standOnFloor(QQuick3DObject* model);
    void press(QMouseEvent* event);
    void move(QMouseEvent* event);
    void release(QMouseEvent* event);

    vl::Console& m_console;
    SceneOrbitController m_orbit;
    SceneWindow* m_window = nullptr;
    QWidget* m_container = nullptr;
    QQuickItem* m_view = nullptr;
    QuickBackdrop* m_backdrop = nullptr;
    QQuick3DObject* m_root = nullptr;
    QObject* m_camera = nullptr;
    bool m_cameraSetUp = false;
    bool m_fitPending = false;
    bool m_fitted = false;
};
