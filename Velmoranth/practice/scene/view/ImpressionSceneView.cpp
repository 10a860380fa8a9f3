#include "ImpressionSceneView.h"

#include "SceneFit.h"
#include "SharedGraphicsContext.h"
#include "TubeGeometry.h"

#include <Fatal.h>
#include <Resources.h>

#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuick3DObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtMath>

#include <mutex>

namespace {

// The view itself: transparent, so the page's background shows around the model.
constexpr const char* viewSource = R"(import QtQuick
import QtQuick3D
View3D {
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
        antialiasingMode: SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.High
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

ImpressionSceneView::ImpressionSceneView(vl::Console& console, vl::Clock& clock, QWidget* parent)
    : QQuickWidget(parent), m_console(console), m_orbit(clock) {
    static std::once_flag registered;
    std::call_once(registered, &TubeGeometry::registerType);
    // Drawn in a window of its own and shown in the page's: the two contexts share.
    vl::SharedGraphicsContext::ensure();
    // The view draws over the page's background, which shows through it.
    setAttribute(Qt::WA_AlwaysStackOnTop);
    setClearColor(Qt::transparent);
    setResizeMode(QQuickWidget::SizeRootObjectToView);

    auto* component = new QQmlComponent(engine(), this);
    component->setData(viewSource, QUrl());
    QObject* view = component->create();
    QStringList errors;
    if (QObject* root = createFrom(vl::Resources::path(baseSceneName, "scn"), errors); root && view)
        m_root = qobject_cast<QQuick3DObject*>(root);
    if (!m_root)
        vl::fatal("Cannot load scene art.scnassets/lightroom.scn");
    m_root->setParent(view);
    view->setProperty("importScene", QVariant::fromValue(m_root));
    setContent(QUrl(), component, view);
    m_camera = topLevelNode("camera");
    if (m_camera)
        view->setProperty("camera", QVariant::fromValue(m_camera));
    connect(&m_orbit, &SceneOrbitController::poseChanged, this, &ImpressionSceneView::placeCamera);
    connect(quickWindow(), &QQuickWindow::afterRendering, this, &ImpressionSceneView::fitAfterFrame,
            Qt::QueuedConnection);
}

QString ImpressionSceneView::sceneResourceName(const QString& name) {
    return QStringLiteral("art.scnassets/") + name;
}

bool ImpressionSceneView::sceneExists(const QString& name) {
    return !vl::Resources::path(sceneResourceName(name), "scn").isEmpty();
}

QObject* ImpressionSceneView::createFrom(const QString& path, QStringList& errors) {
    if (path.isEmpty()) {
        errors << QStringLiteral("no such file");
        return nullptr;
    }
    QQmlComponent component(engine(), QUrl::fromLocalFile(path), QQmlComponent::PreferSynchronous);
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
    QMetaObject::invokeMethod(rootObject(), "mapFrom3DScene", Q_RETURN_ARG(QVector3D, inView),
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
    QQuickWidget::resizeEvent(event);
    updateMagnification();
}

void ImpressionSceneView::mousePressEvent(QMouseEvent* event) {
    if (m_cameraSetUp && event->button() == Qt::LeftButton)
        m_orbit.press(event->position());
    event->accept();
}

void ImpressionSceneView::mouseMoveEvent(QMouseEvent* event) {
    if (m_cameraSetUp)
        m_orbit.move(event->position());
    event->accept();
}

void ImpressionSceneView::mouseReleaseEvent(QMouseEvent* event) {
    if (m_cameraSetUp && event->button() == Qt::LeftButton)
        m_orbit.release();
    event->accept();
}
