// The computer pilot: patrol destinations, the altitude band, the tilt
// steps and limits, and what it asks the weapons for.
#include <gtest/gtest.h>
#include <string>

#include "core/world.h"

#include "simulation/helicopters/helicopter_requests.h"
#include "simulation/helicopters/helicopter_steps.h"

#include "tests/simulation/damage_world.h"
#include "tests/simulation/helicopter_pilot_world.h"
#include "tests/simulation/soldier_world.h"

namespace {

using ComputerPilot = HelicopterPilotTest;

// Strictly closer than 50 pixels: a new destination, drawn from the map's
// width and already followed by the same frame's tilt and facing.
TEST_F(ComputerPilot, NewDestinationIsDrawnWhenCloserThan50) {
    map_width = 3000;
    int drawn = 0;
    for (int k = 0; k < 200; ++k) {
        HelicopterRecord& h = pilot_helicopter(1000, 200, 2);
        h.destination_x = 1049.5f;
        computer_pilot_frame(h);
        EXPECT_NE(h.destination_x, 1049.5f);
        EXPECT_GE(h.destination_x, 0);
        EXPECT_LE(h.destination_x, 3000);
        EXPECT_EQ(h.destination_x, float(int(h.destination_x)));
        EXPECT_EQ(h.facing_left, h.destination_x < 1000 ? 1 : 0);
        EXPECT_EQ(h.tilt, h.destination_x > 1000 ? 0.25f : -0.25f);
        drawn += h.destination_x > 1000 ? 1 : 0;
        clear_list(helicopter_list);
    }
    EXPECT_GT(drawn, 100);  // about two in three lie to the right
    EXPECT_LT(drawn, 170);
}

TEST_F(ComputerPilot, NewDestinationTakesOneDraw) {
    HelicopterRecord& h = pilot_helicopter(1000, 200, 2);
    h.destination_x = 951;
    EXPECT_EQ(random_draws([&] { computer_pilot_frame(h); }), 1);
    h.destination_x = 3000;
    h.has_target = 1;
    EXPECT_EQ(random_draws([&] { computer_pilot_frame(h); }), 0);
}

TEST_F(ComputerPilot, DestinationExactly50AwayStays) {
    for (float d : {50.0f, -50.0f}) {
        HelicopterRecord& h = pilot_helicopter(1000, 200, 2);
        h.destination_x = 1000 + d;
        EXPECT_EQ(random_draws([&] { computer_pilot_frame(h); }), 0);
        EXPECT_EQ(h.destination_x, 1000 + d);
    }
}

// y is the top of the box; the throttle after one frame at each height.
struct BandCase {
    const char* label;
    int has_target;
    float y;
    int throttle;
};

void PrintTo(const BandCase& c, std::ostream* os) {
    *os << c.label;
}

class AltitudeBand : public ComputerPilot, public ::testing::WithParamInterface<BandCase> {};

TEST_P(AltitudeBand, ClimbsBelowAndPushesDownAboveTheBand) {
    const BandCase& c = GetParam();
    HelicopterRecord& h = pilot_helicopter(1000, c.y, 2);
    h.destination_x = 3000;
    h.has_target = int8_t(c.has_target);
    h.aim_y = 1900;  // far below: no rocket window
    computer_pilot_frame(h);
    EXPECT_EQ(heli_throttle, c.throttle);
}

INSTANTIATE_TEST_SUITE_P(
    Helicopters, AltitudeBand,
    ::testing::Values(BandCase{"FightingAt61", 1, 61, 1}, BandCase{"FightingAt60", 1, 60, 0},
                      BandCase{"FightingAt45", 1, 45, 0}, BandCase{"FightingAt30", 1, 30, 0},
                      BandCase{"FightingAt29", 1, 29, -1}, BandCase{"PatrolAt101", 0, 101, 1},
                      BandCase{"PatrolAt100", 0, 100, 0}, BandCase{"PatrolAt60", 0, 60, 0},
                      BandCase{"PatrolAt50", 0, 50, 0}, BandCase{"PatrolAt49", 0, 49, -1},
                      BandCase{"PatrolAtTop", 0, -500, -1}),
    [](const auto& info) { return std::string(info.param.label); });

// Tilt and facing after one frame, the destination on the given side.
struct TiltCase {
    const char* label;
    int has_target;
    float tilt;
    bool destination_left;
    float tilt_after;
};

void PrintTo(const TiltCase& c, std::ostream* os) {
    *os << c.label;
}

class TiltSteps : public ComputerPilot, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(TiltSteps, LeansTowardsTheDestinationUpToTheLimit) {
    const TiltCase& c = GetParam();
    HelicopterRecord& h = pilot_helicopter(1000, 200, 2);
    h.tilt = c.tilt;
    h.facing_left = c.destination_left ? 0 : 1;
    h.destination_x = c.destination_left ? 200.0f : 2000.0f;
    h.has_target = int8_t(c.has_target);
    h.aim_y = 1900;
    computer_pilot_frame(h);
    EXPECT_EQ(h.tilt, c.tilt_after);
    EXPECT_EQ(h.facing_left, c.destination_left ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Helicopters, TiltSteps,
                         ::testing::Values(TiltCase{"PatrolLeft", 0, 0, true, -0.25f},
                                           TiltCase{"PatrolRight", 0, 0, false, 0.25f},
                                           TiltCase{"PatrolAtLeftLimit", 0, -30, true, -30},
                                           TiltCase{"PatrolNearLeftLimit", 0, -29.9f, true,
                                                    -30.15f},
                                           TiltCase{"PatrolAtRightLimit", 0, 30, false, 30},
                                           TiltCase{"PatrolBackFromLeft", 0, -30, false, -29.75f},
                                           TiltCase{"FightingAtLimit", 1, -10, true, -10},
                                           TiltCase{"FightingRight", 1, 9.75f, false, 10},
                                           TiltCase{"FightingKeepsPatrolLean", 1, -30, true, -30},
                                           TiltCase{"FightingBeyondRight", 1, 20, false, 20},
                                           TiltCase{"PlayersLeanKept", 0, -400, true, -400}),
                         [](const auto& info) { return std::string(info.param.label); });

// Level with the destination: neither side leans, the facing stays.
TEST_F(ComputerPilot, OnTheDestinationNothingLeans) {
    HelicopterRecord& h = pilot_helicopter(1000, 200, 2);
    h.destination_x = 1000;
    h.tilt = 3;
    h.facing_left = 1;
    map_width = 0;  // the new destination is 0 then
    computer_pilot_frame(h);
    EXPECT_EQ(h.destination_x, 0);
    EXPECT_EQ(h.tilt, 2.75f);
    EXPECT_EQ(h.facing_left, 1);
}

// The gun whenever there is a target, rockets (and a level hull) only within
// 50 pixels of the target's height; never a guided missile, never leaving.
struct FireCase {
    const char* label;
    int has_target;
    float target_y;  // world
    int gun, rocket;
};

void PrintTo(const FireCase& c, std::ostream* os) {
    *os << c.label;
}

class PilotFire : public ComputerPilot, public ::testing::WithParamInterface<FireCase> {};

TEST_P(PilotFire, FiresTheGunAtAnyTargetAndRocketsWhenLevel) {
    const FireCase& c = GetParam();
    scroll_y = -300;
    HelicopterRecord& h = pilot_helicopter(1000, 400, 2);
    h.destination_x = 3000;
    h.tilt = 7;
    h.has_target = int8_t(c.has_target);
    h.aim_y = c.target_y + scroll_y;
    computer_pilot_frame(h);
    EXPECT_EQ(heli_fire_gun, c.gun);
    EXPECT_EQ(heli_fire_rocket, c.rocket);
    EXPECT_EQ(heli_fire_guided, 0);
    EXPECT_EQ(heli_exit, 0);
    EXPECT_EQ(h.tilt, c.rocket == 1 ? 0.0f : 7.25f);
}

INSTANTIATE_TEST_SUITE_P(
    Helicopters, PilotFire,
    ::testing::Values(FireCase{"Level", 1, 400, 1, 1}, FireCase{"Below49", 1, 449, 1, 1},
                      FireCase{"Below50", 1, 450, 1, 0}, FireCase{"Above49", 1, 351, 1, 1},
                      FireCase{"Above50", 1, 350, 1, 0}, FireCase{"NoTarget", 0, 400, 0, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// A fighting helicopter at y 45 gets no throttle; only gravity (in the
// flight step) brings it back below 60.
TEST_F(ComputerPilot, FightingInTheBandNeitherClimbsNorPushesDown) {
    HelicopterRecord& h = pilot_helicopter(1000, 45, 2);
    h.has_target = 1;
    h.aim_y = 45;
    h.destination_x = 200;
    computer_pilot_frame(h);
    EXPECT_EQ(heli_throttle, 0);
    EXPECT_EQ(heli_fire_rocket, 1);
}

// Through real frames: the pass flies a computer helicopter of any team and
// leaves the player's and empty ones to their own control.
TEST_F(ComputerPilot, PassFliesOnlyComputerPilotedHelicopters) {
    simulation_running = 1;
    HelicopterRecord& computer = pilot_helicopter(1000, 200, 0, "huey", "Pilot");
    computer.destination_x = 3000;
    HelicopterRecord& empty = pilot_helicopter(2000, 200, 2, "huey", "Pusty");
    empty.destination_x = 3500;
    HelicopterRecord& players = pilot_helicopter(3000, 200, 2, "huey", PLAYER);
    players.destination_x = 3500;
    players.tilt = 0;
    ASSERT_TRUE(game.frames(4) == 4);
    EXPECT_EQ(computer.tilt, 1.0f);
    EXPECT_EQ(empty.tilt, 0.0f);
    EXPECT_EQ(players.tilt, 0.0f);
}

}  // namespace
