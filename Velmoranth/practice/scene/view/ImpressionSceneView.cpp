#include "ImpressionSceneView.h"

#include "SceneFit.h"
#include "TubeGeometry.h"

#include <Fatal.h>
#include <QuickBackdrop.h>
#include <Resources.h>

#include <QMouseEvent>
#include <QQuickView>
#include <QVBoxLayout>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuick3DObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtMath>

#include <mutex>

namespace {

// The view itself: transparent, so the backdrop shows around the model.
constexpr const char* viewSource = R"(import QtQuick
import QtQuick3D
Item {
    View3D {
        objectName: "view"
        anchors.fill: parent
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            antialiasingMode: SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.High
        }
    }
})";

QVector3D mapToScene(QObject* node, const QVector3D& local) {
    QVector3D result;
    QMetaObject::invokeMethod(node, "mapPositionToScene", Q_RETURN_ARG(QVector3D, result), Q_ARG(QVector3D, local));
    return result;
}

QVector3D mapFromScene(QObject* node, const QVector3D& scene) {
    QVector3D result;
    QMetaObject::invokeMethod(node, "mapPositionFromScene", Q_RETURN_ARG(QVector3D, result),
                              Q_ARG(QVector3D, scene));
    return result;
}

QVector3D gadgetVector(const QVariant& gadget, const char* name) {
    const QMetaObject* type = gadget.metaType().metaObject();
    if (!type)
        return {};
    return type->property(type->indexOfProperty(name)).readOnGadget(gadget.constData()).value<QVector3D>();
}

// The box around every model under a node, in that node's own space (or in
// the scene's when `inScene`); empty while the engine has not measured them.
struct Box {
    QVector3D low;
    QVector3D high;
    bool empty = true;

    void add(const QVector3D& point) {
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = empty ? point[axis] : qMin(low[axis], point[axis]);
            high[axis] = empty ? point[axis] : qMax(high[axis], point[axis]);
        }
        empty = false;
    }

    static Box around(QObject* node, bool inScene) {
        Box box;
        QList<QObject*> parts = node->findChildren<QObject*>();
        parts.prepend(node);
        for (QObject* part : parts) {
            if (!part->inherits("QQuick3DModel"))
                continue;
            const QVariant bounds = part->property("bounds");
            const QVector3D low = gadgetVector(bounds, "minimum");
            const QVector3D high = gadgetVector(bounds, "maximum");
            if (low == high)
                continue;
            for (int corner = 0; corner < 8; ++corner) {
                const QVector3D point(corner & 1 ? high.x() : low.x(), corner & 2 ? high.y() : low.y(),
                                      corner & 4 ? high.z() : low.z());
                const QVector3D scene = mapToScene(part, point);
                box.add(inScene ? scene : mapFromScene(node, scene));
            }
        }
        return box;
    }
};

}  // namespace

// The window the scene draws in; the learner's drags on it turn the camera.
class ImpressionSceneView::SceneWindow : public QQuickView {
public:
    explicit SceneWindow(ImpressionSceneView& view) : m_view(view) {}

    // Every page makes a window of its own and drops it when it leaves. The
    // threaded render loop stops updating the screen of windows made after
    // one has gone (they keep their first, tiny frame); the loop on the main
    // thread does not, and one small scene at a time needs no other thread.
    static SceneWindow* make(ImpressionSceneView& view) {
        if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP"))
            qputenv("QSG_RENDER_LOOP", "basic");
        return new SceneWindow(view);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { m_view.press(event); }
    void mouseMoveEvent(QMouseEvent* event) override { m_view.move(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { m_view.release(event); }

private:
    ImpressionSceneView& m_view;
};

ImpressionSceneView::ImpressionSceneView(vl::Console& console, vl::Clock& clock, QWidget* parent)
    : QWidget(parent), m_console(console), m_orbit(clock), m_window(SceneWindow::make(*this)) {
    static std::once_flag registered;
    std::call_once(registered, &TubeGeometry::registerType);
    // Opaque, as the window it sits in: a window of another depth would
    // show black until its first frame.
    m_window->setColor(palette().color(QPalette::Window));
    m_window->setResizeMode(QQuickView::SizeRootObjectToView);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_container = QWidget::createWindowContainer(m_window, this);
    // Shown with its first backdrop, so it never draws a frame without one.
    m_container->hide();
    layout->addWidget(m_container);

    auto* component = new QQmlComponent(m_window->engine(), m_window);
    component->setData(viewSource, QUrl());
    QObject* content = component->create();
    m_view = content ? content->findChild<QQuickItem*>(QStringLiteral("view")) : nullptr;
    QStringList errors;
    if (QObject* root = createFrom(vl::Resources::path(baseSceneName, "scn"), errors); root && m_view)
        m_root = qobject_cast<QQuick3DObject*>(root);
    if (!m_root)
        vl::fatal("Cannot load scene art.scnassets/lightroom.scn");
    m_root->setParent(m_view);
    m_view->setProperty("importScene", QVariant::fromValue(m_root));
    m_window->setContent(QUrl(), component, content);
    QQuickItem* ground = m_window->rootObject();
    // The page's background under the view, drawn beneath the scene.
    m_backdrop = new QuickBackdrop(ground);
    m_camera = topLevelNode("camera");
    if (m_camera)
        m_view->setProperty("camera", QVariant::fromValue(m_camera));
    connect(&m_orbit, &SceneOrbitController::poseChanged, this, &ImpressionSceneView::placeCamera);
    connect(m_window, &QQuickWindow::afterRendering, this, &ImpressionSceneView::fitAfterFrame,
            Qt::QueuedConnection);
}

// The container owns the window and lets it go with this widget. The base
// scene goes first, while the view it is drawn in still tracks its changes:
// a page closed before its first frame would otherwise leave changed nodes
// behind for a view already gone.
ImpressionSceneView::~ImpressionSceneView() {
    delete m_root;
}

QQuickWindow* ImpressionSceneView::quickWindow() const {
    return m_window;
}

QImage ImpressionSceneView::grabFramebuffer() const {
    return m_window->grabWindow();
}

void ImpressionSceneView::setBackdrop(const QImage& image) {
    m_backdrop->setImage(image);
    m_container->show();
}

QObject* ImpressionSceneView::createFrom(const QString& path, QStringList& errors) {
    if (path.isEmpty()) {
        errors << QStringLiteral("no such file");
        return nullptr;
    }
    QQmlComponent component(m_window->engine(), QUrl::fromLocalFile(path), QQmlComponent::PreferSynchronous);
    QObject* made = component.isReady() ? component.create() : nullptr;
    for (const QQmlError& error : component.errors())
        errors << error.toString();
    if (made && !qobject_cast<QQuick3DObject*>(made)) {
        errors << QStringLiteral("%1 is not a 3D node").arg(path);
        delete made;
        return nullptr;
    }
    return made;
}

QQuick3DObject* ImpressionSceneView::topLevelNode(const QString& name) const {
    for (QQuick3DObject* child : m_root->childItems())
        if (child->objectName() == name)
            return child;
    return nullptr;
}

QQuick3DObject* ImpressionSceneView::wordNode() const {
    QQuick3DObject* node = topLevelNode(QStringLiteral("placeholder"));
    return node && node->property("wordScene").toBool() ? node : nullptr;
}

void ImpressionSceneView::setupCamera() {
    m_cameraSetUp = true;
    // The turn starts from where the base scene put its camera.
    if (m_camera) {
        const QVector3D from = m_camera->property("position").value<QVector3D>();
        if (!from.isNull())
            m_orbit.setAngles(qRadiansToDegrees(std::atan2(from.x(), from.z())),
                              qRadiansToDegrees(std::asin(from.y() / from.length())));
    }
    m_orbit.setDistance(cameraDistance);
    updateMagnification();
    placeCamera();
}

bool ImpressionSceneView::loadWordScene(const QString& name) {
    QStringList errors;
    auto* clone = qobject_cast<QQuick3DObject*>(
        createFrom(vl::Resources::path(sceneResourceName(name), "scn"), errors));
    if (!clone) {
        m_console.print(QStringLiteral("The scene %1 cannot be shown: %2").arg(name, errors.join("; ")));
        return false;
    }
    clone->setObjectName(QStringLiteral("placeholder"));
    clone->setProperty("wordScene", true);
    QQuick3DObject* placeholder = topLevelNode(QStringLiteral("placeholder"));
    if (!placeholder) {
        delete clone;
        return true;
    }
    clone->setParent(m_root);
    clone->setParentItem(m_root);
    placeholder->setParentItem(nullptr);
    placeholder->deleteLater();
    if (!m_camera)
        return true;
    m_orbit.setTarget(mapToScene(clone, {}));
    m_orbit.setDistance(cameraDistance);
    // Hidden until sized: the engine measures the model while drawing it.
    clone->setProperty("opacity", 0.0);
    m_fitPending = true;
    quickWindow()->update();
    return true;
}

void ImpressionSceneView::placeCamera() {
    if (!m_camera || !m_cameraSetUp)
        return;
    m_camera->setProperty("position", m_orbit.cameraPosition());
    m_camera->setProperty("rotation", m_orbit.cameraRotation());
}

void ImpressionSceneView::updateMagnification() {
    if (!m_camera || !m_cameraSetUp || height() <= 0)
        return;
    // The view shows the scale's distance from its middle to its top edge.
    const double magnification = height() / (2.0 * orthographicScale);
    m_camera->setProperty("horizontalMagnification", magnification);
    m_camera->setProperty("verticalMagnification", magnification);
}

void ImpressionSceneView::fitAfterFrame() {
    if (!m_fitPending)
        return;
    m_fitPending = false;
    if (QQuick3DObject* model = wordNode()) {
        fit(model);
        standOnFloor(model);
        model->setProperty("opacity", 1.0);
    }
    m_fitted = true;
    quickWindow()->update();
    emit fitted();
}

QPointF ImpressionSceneView::project(QQuick3DObject* node, const QVector3D& local) const {
    QVector3D inView;
    QMetaObject::invokeMethod(m_view, "mapFrom3DScene", Q_RETURN_ARG(QVector3D, inView),
                              Q_ARG(QVector3D, mapToScene(node, local)));
    return inView.toPointF();
}

void ImpressionSceneView::fit(QQuick3DObject* model) {
    const Box box = Box::around(model, false);
    if (!box.empty) {
        const float z = model->property("position").value<QVector3D>().z();
        const QRectF projected = SceneFit::projectedBox(project(model, {box.low.x(), box.high.y(), z}),
                                                        project(model, {box.high.x(), box.high.y(), z}),
                                                        project(model, {box.high.x(), box.low.y(), z}));
        if (const std::optional<double> scale = SceneFit::scale(projected.size(), size())) {
            const float s = float(*scale);
            model->setProperty("scale", QVector3D(s, s, s));
        }
    }
    model->setProperty("eulerRotation", QVector3D(0.0f, float(qRadiansToDegrees(modelTurn)), 0.0f));
}

void ImpressionSceneView::standOnFloor(QQuick3DObject* model) {
    QQuick3DObject* floor = topLevelNode(QStringLiteral("floor"));
    const Box box = Box::around(model, true);
    if (!floor || box.empty)
        return;
    const float radius = 0.5f * qMax(box.high.x() - box.low.x(), box.high.z() - box.low.z());
    floor->setProperty("position", QVector3D(box.low.x() + box.high.x(), 0.0f, box.low.z() + box.high.z()) * 0.5f +
                                       QVector3D(0.0f, box.low.y(), 0.0f));
    floor->setProperty("scale", QVector3D(radius, 1.0f, radius));
}

void ImpressionSceneView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateMagnification();
}

void ImpressionSceneView::mousePressEvent(QMouseEvent* event) {
    press(event);
}

void ImpressionSceneView::mouseMoveEvent(QMouseEvent* event) {
    move(event);
}

void ImpressionSceneView::mouseReleaseEvent(QMouseEvent* event) {
    release(event);
}

void ImpressionSceneView::press(QMouseEvent* event) {
    if (m_cameraSetUp && event->button() == Qt::LeftButton)
        m_orbit.press(event->position());
    event->accept();
}

void ImpressionSceneView::move(QMouseEvent* event) {
    if (m_cameraSetUp)
        m_orbit.move(event->position());
    event->accept();
}

void ImpressionSceneView::release(QMouseEvent* event) {
    if (m_cameraSetUp && event->button() == Qt::LeftButton)
        m_orbit.release();
    event->accept();
}
