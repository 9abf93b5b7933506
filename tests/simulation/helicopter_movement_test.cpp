// Gun angle, movement, drag, gravity and gun mount of every model.
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "core/world.h"

#include "simulation/helicopters/helicopter_steps.h"

#include "tests/simulation/helicopter_world.h"
#include "tests/support/game_harness.h"

namespace {

class HelicopterMovement : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_helicopter_world();
    }
    GameHarness game;
};

double radians(double degrees) {
    return degrees * 3.14159265358979323846 / 180;
}

struct DragCase {
    const char* model;
    float drag;
};

void PrintTo(const DragCase& c, std::ostream* os) {
    *os << c.model;
}

class HelicopterDrag : public HelicopterMovement, public ::testing::WithParamInterface<DragCase> {};

// It moves by the speeds it had, then drag slows both, then gravity pulls.
TEST_P(HelicopterDrag, MovesThenSlowsThenFalls) {
    const DragCase& c = GetParam();
    HelicopterRecord& h = add_flying_helicopter(1000, 500, c.model);
    h.horizontal_speed = 2;
    h.vertical_speed = -3;
    move_helicopter(h);
    EXPECT_EQ(h.x, 1002);
    EXPECT_EQ(h.y, 497);
    EXPECT_FLOAT_EQ(h.horizontal_speed, 2 - c.drag);
    EXPECT_FLOAT_EQ(h.vertical_speed, -3 + c.drag + 0.05f);
}

// A speed smaller than the drag never settles at 0: it ends positive.
TEST_P(HelicopterDrag, SmallSpeedsFlipToThePositiveSide) {
    const DragCase& c = GetParam();
    HelicopterRecord& h = add_flying_helicopter(1000, 500, c.model);
    for (float start : {c.drag / 2, -c.drag / 2}) {
        h.horizontal_speed = start;
        move_helicopter(h);
        EXPECT_NEAR(h.horizontal_speed, c.drag / 2, 1e-6) << "start speed " << start;
    }
}

INSTANTIATE_TEST_SUITE_P(Models, HelicopterDrag,
                         ::testing::Values(DragCase{"cobra", 0.001f}, DragCase{"huey", 0.002f},
                                           DragCase{"Schweizer", 0.005f}),
                         [](const auto& info) { return std::string(info.param.model); });

TEST_F(HelicopterMovement, PassengersAddToGravity) {
    HelicopterRecord& h = add_flying_helicopter(1000, 500, "huey");
    h.passengers = 12;
    move_helicopter(h);
    EXPECT_FLOAT_EQ(h.vertical_speed, 0.062f);
}

// The game never counts below -1; a count that drifted lower must not make
// gravity lift the helicopter.
TEST_F(HelicopterMovement, DriftedPassengerCountNeverLifts) {
    HelicopterRecord& h = add_flying_helicopter(1000, 500, "huey");
    h.passengers = -1;
    move_helicopter(h);
    EXPECT_FLOAT_EQ(h.vertical_speed, 0.049f);
    h.vertical_speed = 0;
    h.passengers = -128;
    move_helicopter(h);
    EXPECT_FLOAT_EQ(h.vertical_speed, 0.049f);
}

// Without a model: no drag and the gun mount stays, but it moves and falls.
TEST_F(HelicopterMovement, UnknownModelOnlyMovesAndFalls) {
    HelicopterRecord& h = add_flying_helicopter(1000, 500, "");
    h.horizontal_speed = 1;
    h.gun_x = 7;
    h.gun_y = 8;
    move_helicopter(h);
    EXPECT_EQ(h.x, 1001);
    EXPECT_EQ(h.horizontal_speed, 1);
    EXPECT_FLOAT_EQ(h.vertical_speed, 0.05f);
    EXPECT_EQ(h.gun_x, 7);
    EXPECT_EQ(h.gun_y, 8);
}

struct MountCase {
    const char* label;
    const char* model;
    int facing_left;
    float angle, radius, base;
};

void PrintTo(const MountCase& c, std::ostream* os) {
    *os << c.label;
}

class GunMount : public HelicopterMovement, public ::testing::WithParamInterface<MountCase> {};

// The mount lies at the model's radius along the tilt plus its angle, from
// the box corner plus its base.
TEST_P(GunMount, FollowsTheTiltAndTheFacing) {
    const MountCase& c = GetParam();
    for (float tilt : {0.0f, 17.0f, -40.0f}) {
        HelicopterRecord& h = add_flying_helicopter(1000, 500, c.model);
        h.tilt = tilt;
        h.facing_left = int8_t(c.facing_left);
        move_helicopter(h);
        const double heading = radians(tilt + c.angle);
        EXPECT_NEAR(h.gun_x, h.x + c.radius * std::sin(heading) + c.base, 1e-3) << "tilt " << tilt;
        EXPECT_NEAR(h.gun_y, h.y - c.radius * std::cos(heading) + c.base, 1e-3) << "tilt " << tilt;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Models, GunMount,
    ::testing::Values(MountCase{"CobraRight", "cobra", 0, 103, 85, 110},
                      MountCase{"CobraLeft", "cobra", 1, -103, 85, 110},
                      MountCase{"HueyRight", "huey", 0, 90, 55, 110},
                      MountCase{"HueyLeft", "huey", 1, -90, 55, 110},
                      MountCase{"SchweizerRight", "Schweizer", 0, 123, 20, 110},
                      MountCase{"SchweizerLeftSitsLower", "Schweizer", 1, -123, 20, 112}),
    [](const auto& info) { return std::string(info.param.label); });

// With a target the gun points from last frame's mount to the aim point,
// which is kept in screen coordinates.
TEST_F(HelicopterMovement, GunPointsAtTheAimPoint) {
    HelicopterRecord& h = add_flying_helicopter(1000, 500, "cobra");
    scroll_x = -300;
    scroll_y = 40;
    h.has_target = 1;
    h.gun_x = 1100;
    h.gun_y = 600;
    // 100 right and 100 down of the mount: heading 135, less 360.
    h.aim_x = 1200 + scroll_x;
    h.aim_y = 700 + scroll_y;
    move_helicopter(h);
    EXPECT_FLOAT_EQ(h.gun_angle, 135 - 360);
    // Level with the mount: the heading of an axis vector is 0, so left.
    h.gun_x = 1100;
    h.gun_y = 600;
    h.aim_y = 600 + scroll_y;
    move_helicopter(h);
    EXPECT_EQ(h.gun_angle, -90);
}

TEST_F(HelicopterMovement, GunWithoutTargetFollowsTheHull) {
    HelicopterRecord& h = add_flying_helicopter(1000, 500, "huey");
    h.tilt = 12;
    move_helicopter(h);
    EXPECT_EQ(h.gun_angle, 102);
    h.facing_left = 1;
    move_helicopter(h);
    EXPECT_EQ(h.gun_angle, -78);
}

}  // namespace
