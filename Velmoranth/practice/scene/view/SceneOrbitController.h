#pragma once

#include <Clock.h>
#include <Scheduler.h>

#include <QObject>
#include <QPointF>
#include <QQuaternion>
#include <QVector3D>

// Turns the camera of a 3D view around its target like a turntable: sideways
// drags spin around the vertical axis without limit, upward and downward
// drags tilt within ±45 degrees. Let go while moving and the turn runs on and
// slows to a stop; the run is stepped on the scheduler, so tests move time by
// hand.
class SceneOrbitController : public QObject {
    Q_OBJECT
public:
    static constexpr double maximumElevation = 45.0;
    static constexpr double minimumElevation = -45.0;
    static constexpr double degreesPerPoint = 0.5;
    static constexpr double stepSeconds = 1.0 / 60.0;
    // Share of its speed the turn keeps from one step to the next.
    static constexpr double keptPerStep = 0.93;
    // Degrees per second below which the turn stops.
    static constexpr double restingSpeed = 2.0;
    // A drag held still this long before letting go leaves no turn behind.
    static constexpr double stillSeconds = 0.1;

    explicit SceneOrbitController(vl::Clock& clock = vl::Clock::system(), vl::Scheduler* scheduler = nullptr,
                                  QObject* parent = nullptr);

    void setTarget(const QVector3D& target);
    QVector3D target() const { return m_target; }
    void setDistance(double distance);
    double distance() const { return m_distance; }

    // Degrees around the vertical axis, and of tilt above the target.
    double azimuth() const { return m_azimuth; }
    double elevation() const { return m_elevation; }
    void setAngles(double azimuth, double elevation);

    QVector3D cameraPosition() const;
    // Faces the camera (which looks down its -z axis) at the target.
    QQuaternion cameraRotation() const;

    void press(QPointF point);
    void move(QPointF point);
    void release();
    bool isCoasting() const { return m_coasting; }

signals:
    void poseChanged();

private:
    void turn(double azimuthDegrees, double elevationDegrees);
    void step(quint64 run);
    void stepLater();
    vl::Scheduler& scheduler() const;

    vl::Clock& m_clock;
    vl::Scheduler* m_scheduler;
    QVector3D m_target;
    double m_distance = 150.0;
    double m_azimuth = 0.0;
    double m_elevation = 0.0;
    bool m_dragging = false;
    bool m_coasting = false;
    // Each press and release starts a new run; steps of an older one drop out.
    quint64 m_run = 0;
    QPointF m_lastPoint;
    double m_lastTime = 0.0;
    QPointF m_velocity;  // degrees per second, around and up
};
