// Speed caps and thrust of every model, with the passengers' share.
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "core/world.h"

#include "simulation/helicopters/helicopter_requests.h"
#include "simulation/helicopters/helicopter_steps.h"

#include "tests/simulation/helicopter_world.h"
#include "tests/support/game_harness.h"

namespace {

class HelicopterThrust : public ::testing::Test {
  protected:
    void SetUp() override {
        // A harness that failed to start would leave the helpers below without a world, so the
        // test stops here rather than failing later.
        ASSERT_TRUE(game.started());
        // Each test begins with an empty helicopter world, so helicopters added by earlier tests
        // don't carry over.
        clear_helicopter_world();
    }
    GameHarness game;
};

struct ThrustCase {
    const char* label;
    const char* model;
    int passengers;
    int throttle;
    // The expected speed change is throttle / divisor along the hull's up direction, so 0 stands
    // for an unchanged speed.
    float divisor;  // 0: no thrust
};

void PrintTo(const ThrustCase& c, std::ostream* os) {
    *os << c.label;
}

class ThrustDivisor : public HelicopterThrust, public ::testing::WithParamInterface<ThrustCase> {};

// The thrust is the hull's up direction, divided by the model's divisor,
// added when climbing and taken away when pushing down.
TEST_P(ThrustDivisor, PushesAlongTheTiltedHull) {
    const ThrustCase& c = GetParam();
    // The tilts cover level, tilted right and steeply tilted left, so both components of the up
    // direction are checked with each sign.
    for (float tilt : {0.0f, 30.0f, -75.0f}) {
        HelicopterRecord& h = add_flying_helicopter(1000, 500, c.model);
        h.passengers = int8_t(c.passengers);
        h.tilt = tilt;
        // Speeds of 1 and 2 stay under the caps of 10, so only the thrust changes them.
        h.horizontal_speed = 1;
        h.vertical_speed = 2;
        heli_throttle = c.throttle;
        thrust_helicopter(h);
        const double up_x = std::sin(tilt * 3.14159265358979323846 / 180);
        // Screen y grows downward, so up at tilt 0 is (0, -1): a climb with divisor 15 takes the
        // vertical speed from 2 to 2 - 1/15.
        const double up_y = -std::cos(tilt * 3.14159265358979323846 / 180);
        // A negative throttle makes the share negative, so the push goes along the hull's down
        // direction.
        const double share = c.divisor == 0 ? 0 : c.throttle / double(c.divisor);
        EXPECT_NEAR(h.horizontal_speed, 1 + share * up_x, 1e-6) << "tilt " << tilt;
        EXPECT_NEAR(h.vertical_speed, 2 + share * up_y, 1e-6) << "tilt " << tilt;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Models, ThrustDivisor,
    ::testing::Values(ThrustCase{"CobraClimbsWithFifteen", "cobra", 0, 1, 15},
                      ThrustCase{"CobraClimbsWithFifteenWhateverItCarries", "cobra", 12, 1, 15},
                      ThrustCase{"CobraPushesDownWithTen", "cobra", 0, -1, 10},
                      ThrustCase{"CobraPushesDownHeavierWhenLoaded", "cobra", 6, -1, 10.5f},
                      ThrustCase{"HueyEmptyClimbsWithTen", "huey", 0, 1, 10},
                      ThrustCase{"HueyFullClimbsWithEleven", "huey", 12, 1, 11},
                      ThrustCase{"HueyFullPushesDownWithEleven", "huey", 12, -1, 11},
                      ThrustCase{"HueyLeftByItsPilot", "huey", -1, 1, 10 - 1.0f / 12},
                      ThrustCase{"SchweizerClimbsWithTen", "Schweizer", 5, 1, 10},
                      ThrustCase{"SchweizerPushesDownWithTen", "Schweizer", 5, -1, 10},
                      ThrustCase{"NoThrottleNoThrust", "huey", 0, 0, 0},
                      // A count drifted so far below zero that the divisor is 0 or
                      // negative gives no thrust, neither infinite nor reversed.
                      ThrustCase{"DivisorZeroGivesNoThrust", "huey", -120, 1, 0},
                      ThrustCase{"NegativeDivisorGivesNoThrust", "huey", -128, 1, 0},
                      ThrustCase{"NegativeDivisorPushesNothingDown", "cobra", -128, -1, 0},
                      ThrustCase{"UnknownModelHasNoThrust", "Huey", 0, 1, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(HelicopterThrust, CapsOnlyFallingAndFlyingRight) {
    // The empty model name gives no thrust, so only the caps act here.
    HelicopterRecord& h = add_flying_helicopter(1000, 500, "");
    h.vertical_speed = 12;
    h.horizontal_speed = 15;
    thrust_helicopter(h);
    EXPECT_EQ(h.vertical_speed, 10);
    EXPECT_EQ(h.horizontal_speed, 10);
    h.vertical_speed = -40;
    h.horizontal_speed = -30;
    thrust_helicopter(h);
    EXPECT_EQ(h.vertical_speed, -40);
    EXPECT_EQ(h.horizontal_speed, -30);
}

// The caps come before the thrust: a capped fall still loses the climb.
TEST_F(HelicopterThrust, ThrustActsOnTheCappedSpeed) {
    HelicopterRecord& h = add_flying_helicopter(1000, 500, "Schweizer");
    h.vertical_speed = 50;
    heli_throttle = 1;
    thrust_helicopter(h);
    // The fall of 50 is capped to 10, and the Schweizer's climb then takes away 1/10, leaving 9.9.
    EXPECT_FLOAT_EQ(h.vertical_speed, 9.9f);
}

}  // namespace
