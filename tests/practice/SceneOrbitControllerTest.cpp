/*
 * Drives SceneOrbitController with a manual clock and scheduler. Press, move and release make a
 * drag that turns the camera around its target, and a quick release leaves a coasting turn carried
 * on by scheduled steps. Elevation stays within plus or minus 45 degrees, while the camera keeps
 * its distance and looks straight at the target.
 */
#include "SceneOrbitController.h"

#include <ManualScheduler.h>

#include <gtest/gtest.h>

namespace {

class SceneOrbitControllerTest : public ::testing::Test {
protected:
    // A drag of `points` made in `seconds`, in ten even moves.
    void drag(QPointF points, double seconds) {
        // Every drag starts at the same point; only the offset and the duration matter.
        QPointF at(100, 100);
        orbit.press(at);
        for (int i = 0; i < 10; ++i) {
            // The clock moves before each move, so the drag's speed is points divided by seconds.
            clock.advance(seconds / 10);
            at += points / 10;
            orbit.move(at);
        }
    }

    vl::ManualClock clock;
    vl::ManualScheduler scheduler{&clock};
    SceneOrbitController orbit{clock, &scheduler};
};

TEST_F(SceneOrbitControllerTest, TheCameraStaysAtItsDistanceLookingAtTheTarget) {
    orbit.setTarget({3, -2, 5});
    orbit.setDistance(150);
    const QPointF angles[] = {{0, 0}, {90, 0}, {-135, 30}, {200, -45}, {45, 45}};
    for (const QPointF& a : angles) {
        orbit.setAngles(a.x(), a.y());
        const QVector3D toTarget = orbit.target() - orbit.cameraPosition();
        EXPECT_NEAR(toTarget.length(), 150.0, 1e-3) << a.x() << "," << a.y();
        // The camera looks down its local -z axis, which must point at the target.
        const QVector3D looking = orbit.cameraRotation().rotatedVector({0, 0, -1});
        EXPECT_NEAR((looking - toTarget.normalized()).length(), 0.0, 1e-4) << a.x() << "," << a.y();
    }
}

TEST_F(SceneOrbitControllerTest, DraggingTurnsAroundFreelyButTiltsOnlyWithinFortyFiveDegrees) {
    drag({100, 0}, 1.0);
    orbit.release();
    // Dragging right turns the azimuth the negative way, by degreesPerPoint per point.
    EXPECT_DOUBLE_EQ(orbit.azimuth(), -100 * SceneOrbitController::degreesPerPoint);
    EXPECT_DOUBLE_EQ(orbit.elevation(), 0.0);
    drag({0, 400}, 1.0);
    // 400 points down would tilt past the limit, so elevation stops at 45.
    EXPECT_DOUBLE_EQ(orbit.elevation(), 45.0);
    drag({0, -1000}, 1.0);
    EXPECT_DOUBLE_EQ(orbit.elevation(), -45.0);
}

TEST_F(SceneOrbitControllerTest, AFlickTurnsOnAndSlowsToAStop) {
    // 60 points in 0.1 s is a fast flick, so releasing starts a coast.
    drag({60, 0}, 0.1);
    const double atRelease = orbit.azimuth();
    orbit.release();
    EXPECT_TRUE(orbit.isCoasting());
    scheduler.advance(0.1);
    const double afterAMoment = orbit.azimuth();
    EXPECT_LT(afterAMoment, atRelease);
    scheduler.advance(10.0);
    EXPECT_FALSE(orbit.isCoasting());
    // Once the turn has stopped, no step is left on the scheduler.
    EXPECT_EQ(scheduler.pendingCount(), 0);
    const double resting = orbit.azimuth();
    EXPECT_LT(resting, afterAMoment);
    // A flick of 300 degrees a second runs on for far less than a turn.
    EXPECT_GT(resting, atRelease - 360.0);
}

TEST_F(SceneOrbitControllerTest, ATiltingFlickStopsTiltingAtTheLimit) {
    drag({0, 60}, 0.1);
    orbit.release();
    scheduler.advance(10.0);
    EXPECT_DOUBLE_EQ(orbit.elevation(), 45.0);
}

TEST_F(SceneOrbitControllerTest, LettingGoAfterHoldingStillLeavesNoTurn) {
    drag({60, 0}, 0.1);
    // Holding still for half a second before release leaves no speed to coast on.
    clock.advance(0.5);
    orbit.release();
    EXPECT_FALSE(orbit.isCoasting());
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(SceneOrbitControllerTest, PressingStopsARunningTurn) {
    drag({60, 0}, 0.1);
    orbit.release();
    scheduler.advance(0.05);
    // A press cancels the coast, so later scheduler time no longer moves the azimuth.
    orbit.press({0, 0});
    const double held = orbit.azimuth();
    scheduler.advance(1.0);
    EXPECT_DOUBLE_EQ(orbit.azimuth(), held);
}

}  // namespace
