/*
 * Holds a turntable camera pose (target, distance, azimuth, elevation) and changes it from pointer
 * drags. On release with enough speed the turn coasts in steps queued on the scheduler, each
 * slower than the last, until it drops below the resting speed. Every setter emits poseChanged, so
 * listeners can read the new pose back from cameraPosition and cameraRotation.
 */
#include "SceneOrbitController.h"

#include <QtMath>

SceneOrbitController::SceneOrbitController(vl::Clock& clock, vl::Scheduler* scheduler, QObject* parent)
    : QObject(parent), m_clock(clock), m_scheduler(scheduler) {}

vl::Scheduler& SceneOrbitController::scheduler() const {
    return m_scheduler ? *m_scheduler : vl::Scheduler::main();
}

void SceneOrbitController::setTarget(const QVector3D& target) {
    m_target = target;
    emit poseChanged();
}

void SceneOrbitController::setDistance(double distance) {
    m_distance = distance;
    emit poseChanged();
}

void SceneOrbitController::setAngles(double azimuth, double elevation) {
    m_azimuth = azimuth;
    // Only the tilt is clamped; the azimuth is stored as given.
    m_elevation = qBound(minimumElevation, elevation, maximumElevation);
    emit poseChanged();
}

QVector3D SceneOrbitController::cameraPosition() const {
    // At azimuth 0 and elevation 0 the direction is (0, 0, 1), so the default camera sits 150
    // units along +z from the target.
    const double around = qDegreesToRadians(m_azimuth);
    const double up = qDegreesToRadians(m_elevation);
    const QVector3D direction(float(std::cos(up) * std::sin(around)), float(std::sin(up)),
                              float(std::cos(up) * std::cos(around)));
    return m_target + float(m_distance) * direction;
}

QQuaternion SceneOrbitController::cameraRotation() const {
    return QQuaternion::fromEulerAngles(float(-m_elevation), float(m_azimuth), 0.0f);
}

void SceneOrbitController::press(QPointF point) {
    m_dragging = true;
    m_coasting = false;
    // Bumping the run makes any step already queued from an earlier coast drop out.
    ++m_run;
    m_velocity = {};
    m_lastPoint = point;
    m_lastTime = m_clock.monotonicSeconds();
}

void SceneOrbitController::move(QPointF point) {
    if (!m_dragging)
        return;
    const QPointF delta = point - m_lastPoint;
    const double now = m_clock.monotonicSeconds();
    // Dragging right turns the model right, so the camera goes the other way.
    const QPointF degrees(-delta.x() * degreesPerPoint, delta.y() * degreesPerPoint);
    // Two moves read at the same instant keep the previous velocity instead of dividing by zero.
    if (now > m_lastTime)
        m_velocity = degrees / (now - m_lastTime);
    m_lastPoint = point;
    m_lastTime = now;
    turn(degrees.x(), degrees.y());
}

void SceneOrbitController::release() {
    if (!m_dragging)
        return;
    m_dragging = false;
    // A drag held still for more than 0.1 s before letting go leaves no speed, so the model does
    // not jump on release.
    if (m_clock.monotonicSeconds() - m_lastTime > stillSeconds)
        m_velocity = {};
    if (std::hypot(m_velocity.x(), m_velocity.y()) < restingSpeed)
        return;
    m_coasting = true;
    ++m_run;
    stepLater();
}

void SceneOrbitController::stepLater() {
    // The lambda keeps the run current when it is queued; step ignores it once a later press or
    // release has started a newer run.
    scheduler().after(stepSeconds, this, [this, run = m_run] { step(run); });
}

void SceneOrbitController::turn(double azimuthDegrees, double elevationDegrees) {
    const double elevation = m_elevation + elevationDegrees;
    // At the tilt limit the vertical speed is cleared, so a coast does not keep pressing into the
    // clamp.
    if (elevation > maximumElevation || elevation < minimumElevation)
        m_velocity.setY(0.0);
    // fmod keeps the azimuth within (-360, 360) however long the spin runs.
    setAngles(std::fmod(m_azimuth + azimuthDegrees, 360.0), elevation);
}

void SceneOrbitController::step(quint64 run) {
    if (!m_coasting || run != m_run)
        return;
    turn(m_velocity.x() * stepSeconds, m_velocity.y() * stepSeconds);
    // At 0.93 per step, a turn of 100 degrees per second falls below 2 after about 54 steps, about
    // 0.9 s.
    m_velocity *= keptPerStep;
    if (std::hypot(m_velocity.x(), m_velocity.y()) < restingSpeed) {
        m_coasting = false;
        return;
    }
    stepLater();
}
