// The computer pilots' targeting: which candidate becomes the target, from
// how far, through which sight lines, where the aim point lies, and the
// passenger recount.
#include "simulation/targeting/helicopter_targeting.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "core/world.h"

#include "simulation/helicopters/helicopter_steps.h"

#include "tests/simulation/damage_world.h"
#include "tests/simulation/helicopter_pilot_world.h"
#include "tests/simulation/soldier_world.h"

namespace {

using HelicopterTargeting = HelicopterPilotTest;

// The aim point in world coordinates.
float aim_world_x(const HelicopterRecord& h) {
    return h.aim_x - scroll_x;
}
float aim_world_y(const HelicopterRecord& h) {
    return h.aim_y - scroll_y;
}

bool aims_at_soldier(const HelicopterRecord& h, const SoldierRecord& s) {
    const float x = aim_world_x(h), y = aim_world_y(h);
    return h.has_target == 1 && x >= s.x && x <= s.x + 25 && y >= s.y && y <= s.y + 32;
}

bool aims_at_helicopter(const HelicopterRecord& h, const HelicopterRecord& other) {
    const float x = aim_world_x(h), y = aim_world_y(h);
    return h.has_target == 1 && x >= other.x && x <= other.x + 256 && y >= other.y &&
           y <= other.y + 256;
}

// Enemy soldiers are measured from the corner (1000, 1000); a soldier at
// distance d straight to the right stands at (1000 + d, 1000).
struct RangeCase {
    const char* label;
    float distance;
    int has_target;  // of the soldier
    bool named;      // the helicopter's target_name names him (he is of its team)
    bool targeted;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.label;
}

class TargetRange : public HelicopterTargeting, public ::testing::WithParamInterface<RangeCase> {};

// An enemy with no target of his own is seen closer than 899, one with a
// target closer than 999; the named soldier closer than 999 or 1199.
TEST_P(TargetRange, SoldierRangeDependsOnHisOwnTarget) {
    const RangeCase& c = GetParam();
    HelicopterRecord& h = pilot_helicopter(1000, 1000, 2);
    SoldierRecord& s = add_soldier(1000 + c.distance, 1000, "Wrog", c.named ? 2 : 1);
    s.has_target = int8_t(c.has_target);
    if (c.named) h.target_name = "Wrog";
    scan_helicopter_targets();
    EXPECT_EQ(h.has_target, c.targeted ? 1 : 0);
    if (c.targeted) {
        EXPECT_TRUE(aims_at_soldier(h, s));
    }
}

INSTANTIATE_TEST_SUITE_P(Helicopters, TargetRange,
                         ::testing::Values(RangeCase{"Enemy898NoTarget", 898, 0, false, true},
                                           RangeCase{"Enemy899NoTarget", 899, 0, false, false},
                                           RangeCase{"Enemy950NoTarget", 950, 0, false, false},
                                           RangeCase{"Enemy950WithTarget", 950, 1, false, true},
                                           RangeCase{"Enemy999WithTarget", 999, 1, false, false},
                                           RangeCase{"Named998NoTarget", 998, 0, true, true},
                                           RangeCase{"Named999NoTarget", 999, 0, true, false},
                                           RangeCase{"Named1150WithTarget", 1150, 1, true, true},
                                           RangeCase{"Named1199WithTarget", 1199, 1, true, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(HelicopterTargeting, OwnSoldierNotNamedIsNoTarget) {
    HelicopterRecord& h = pilot_helicopter(1000, 1000, 2);
    add_soldier(1100, 1000, "Kolega", 2).has_target = 1;
    h.target_name = "Inny";
    scan_helicopter_targets();
    EXPECT_EQ(h.has_target, 0);
}

// Not the nearest: the last visible one in list order.
TEST_F(HelicopterTargeting, LaterEnemySoldierWinsOverCloserOne) {
    HelicopterRecord& h = pilot_helicopter(1000, 1000, 2);
    const SoldierRecord& near = add_soldier(1100, 1100, "Blisko", 1);
    const SoldierRecord& far = add_soldier(1700, 1300, "Daleko", 3);
    scan_helicopter_targets();
    EXPECT_TRUE(aims_at_soldier(h, far));
    EXPECT_FALSE(aims_at_soldier(h, near));
}

TEST_F(HelicopterTargeting, VisibleEnemyHelicopterWinsOverSoldiers) {
    HelicopterRecord& h = pilot_helicopter(1000, 1000, 2);
    const HelicopterRecord& enemy = pilot_helicopter(1500, 700, 1, "huey", "Wrogi");
    add_soldier(1100, 1100, "Wrog", 1);
    h.target_name = "Wrog";
    scan_helicopter_targets();
    EXPECT_TRUE(aims_at_helicopter(h, enemy));
}

// Measured to the corner, seen at the centre.
TEST_F(HelicopterTargeting, EnemyHelicopterRangeIsToItsCorner) {
    HelicopterRecord& h = pilot_helicopter(1000, 1000, 2);
    HelicopterRecord& enemy = pilot_helicopter(1998, 1000, 1, "huey", "Wrogi");
    scan_helicopter_targets();
    EXPECT_TRUE(aims_at_helicopter(h, enemy));
    enemy.x = 1999;
    scan_helicopter_targets();
    EXPECT_EQ(h.has_target, 0);
}

TEST_F(HelicopterTargeting, OwnSoldierNamedAsTargetIsTheTarget) {
    HelicopterRecord& h = pilot_helicopter(1000, 1000, 2);
    const SoldierRecord& friend_ = add_soldier(1300, 1200, "Kolega", 2);
    h.target_name = "Kolega";
    scan_helicopter_targets();
    EXPECT_TRUE(aims_at_soldier(h, friend_));
}

TEST_F(HelicopterTargeting, HelicopterNamingItsOwnPilotTakesItselfAsTarget) {
    HelicopterRecord& h = pilot_helicopter(1000, 1000, 2, "cobra", "Sam");
    h.target_name = "Sam";
    scan_helicopter_targets();
    EXPECT_TRUE(aims_at_helicopter(h, h));
}

// A named soldier of team 0 and soldiers of team 0 are never targets.
TEST_F(HelicopterTargeting, NeutralSoldiersAreNeverTargets) {
    HelicopterRecord& h = pilot_helicopter(1000, 1000, 2);
    add_soldier(1100, 1100, "Cywil", 0);
    h.target_name = "Cywil";
    scan_helicopter_targets();
    EXPECT_EQ(h.has_target, 0);
}

// Without a match the aim point is the screen's top-left corner.
TEST_F(HelicopterTargeting, NoTargetAimsAtTheScreenCorner) {
    scroll_x = -300.4f;
    scroll_y = -120.6f;
    HelicopterRecord& h = pilot_helicopter(1000, 1000, 2);
    h.has_target = 1;
    scan_helicopter_targets();
    EXPECT_EQ(h.has_target, 0);
    EXPECT_NEAR(h.aim_x, 300 - 300.4f, 1e-3);
    EXPECT_NEAR(h.aim_y, 121 - 120.6f, 1e-3);
}

// The aim point is stored on the screen: world plus scroll.
TEST_F(HelicopterTargeting, AimPointIsInScreenCoordinates) {
    scroll_x = -500;
    scroll_y = -200;
    HelicopterRecord& h = pilot_helicopter(1000, 1000, 2);
    const SoldierRecord& s = add_soldier(1200, 1100, "Wrog", 1);
    scan_helicopter_targets();
    EXPECT_TRUE(aims_at_soldier(h, s));
    EXPECT_GE(h.aim_x, 700);
    EXPECT_LE(h.aim_x, 725);
}

TEST_F(HelicopterTargeting, AnyTriangleAcrossTheSightHidesTheTarget) {
    HelicopterRecord& h = pilot_helicopter(1000, 1000, 2);
    add_soldier(1600, 1128, "Wrog", 1);
    // Water between the helicopter's centre (1128, 1128) and the soldier.
    add_triangle(1400, 1000, 1450, 1300, 1350, 1300, 3);
    scan_helicopter_targets();
    EXPECT_EQ(h.has_target, 0);
    clear_list(triangle_list);
    scan_helicopter_targets();
    EXPECT_EQ(h.has_target, 1);
}

struct SightPointCase {
    const char* label;
    float blocker_x, blocker_y;
    bool hidden;
};

void PrintTo(const SightPointCase& c, std::ostream* os) {
    *os << c.label;
}

class TargetSightPoint : public HelicopterTargeting,
                         public ::testing::WithParamInterface<SightPointCase> {};

// The soldier at (1600, 1123) is seen at (1610, 1128), level with the
// helicopter's centre (1128, 1128): a small triangle on that line just short
// of his sight point hides him, one just past it does not.
TEST_P(TargetSightPoint, ASoldierIsSeenTenRightAndFiveDownOfHisCorner) {
    const SightPointCase& c = GetParam();
    HelicopterRecord& h = pilot_helicopter(1000, 1000, 2);
    add_soldier(1600, 1123, "Wrog", 1);
    add_triangle(c.blocker_x - 3, c.blocker_y - 3, c.blocker_x + 3, c.blocker_y - 3, c.blocker_x,
                 c.blocker_y + 3);
    scan_helicopter_targets();
    EXPECT_EQ(h.has_target, c.hidden ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Helicopters, TargetSightPoint,
                         ::testing::Values(SightPointCase{"JustShortOfIt", 1605, 1128, true},
                                           SightPointCase{"JustPastIt", 1615, 1128, false},
                                           SightPointCase{"AtHisCornersHeight", 1605, 1123, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// Nothing of a skipped helicopter changes, its passengers included.
struct SkipCase {
    const char* label;
    int team;
    const char* pilot;
    bool visited;
};

void PrintTo(const SkipCase& c, std::ostream* os) {
    *os << c.label;
}

class TargetVisits : public HelicopterTargeting, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(TargetVisits, OnlyTeamsOtherThan0NotFlownByThePlayerAreVisited) {
    const SkipCase& c = GetParam();
    HelicopterRecord& h = pilot_helicopter(1000, 1000, c.team, "huey", c.pilot);
    h.passengers = 5;
    h.has_target = 7;
    h.aim_x = 33;
    add_soldier(1100, 1100, "Wrog", 9);
    scan_helicopter_targets();
    if (c.visited) {
        EXPECT_EQ(h.has_target, 1);
        EXPECT_EQ(h.passengers, 0);
    } else {
        EXPECT_EQ(h.has_target, 7);
        EXPECT_EQ(h.passengers, 5);
        EXPECT_EQ(h.aim_x, 33);
    }
}

INSTANTIATE_TEST_SUITE_P(Helicopters, TargetVisits,
                         ::testing::Values(SkipCase{"ComputerPilot", 2, "Pilot", true},
                                           SkipCase{"EmptyOfATeam", 2, "Pusty", true},
                                           SkipCase{"EmptyTeam0", 0, "Pusty", false},
                                           SkipCase{"PlayersOwn", 2, PLAYER, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// An empty helicopter of team 0 is never a target; one of another team is.
TEST_F(HelicopterTargeting, EmptyTeam0HelicopterIsNoTarget) {
    HelicopterRecord& h = pilot_helicopter(1000, 1000, 2);
    HelicopterRecord& empty = pilot_helicopter(1300, 1000, 0, "huey", "Pusty");
    scan_helicopter_targets();
    EXPECT_EQ(h.has_target, 0);
    empty.team = 1;
    scan_helicopter_targets();
    EXPECT_TRUE(aims_at_helicopter(h, empty));
}

// Two draws per candidate taken, none for the others.
TEST_F(HelicopterTargeting, TwoDrawsPerCandidateTaken) {
    pilot_helicopter(1000, 1000, 2);
    add_soldier(1100, 1100, "A", 1);
    add_soldier(3000, 1100, "Daleki", 1);  // out of range
    add_soldier(1200, 1100, "B", 1);
    pilot_helicopter(1300, 900, 1, "huey", "Wrogi");
    EXPECT_EQ(random_draws([] { scan_helicopter_targets(); }),
              // The first sees A, B and the huey; the huey sees the first.
              2 * 3 + 2 * 1);
}

// The riders are counted afresh in every frame, wherever they stand; the
// player's own helicopter is not recounted.
TEST_F(HelicopterTargeting, PassengersAreRecountedFromTheRiders) {
    HelicopterRecord& h = pilot_helicopter(1000, 1000, 2, "huey", "Pilot");
    HelicopterRecord& players = pilot_helicopter(2000, 1000, 2, "huey", PLAYER);
    h.passengers = -1;
    players.passengers = 4;
    for (int k = 0; k < 3; ++k) add_soldier(3500, 100 * k, "Jadacy", 2).riding_in = "Pilot";
    add_soldier(1100, 1100, "Gracza", 2).riding_in = PLAYER;
    add_soldier(1100, 1100, "Pieszy", 2);
    add_soldier(1100, 1100, "Skoczek", 2).riding_in = " ";
    scan_helicopter_targets();
    EXPECT_EQ(h.passengers, 3);
    EXPECT_EQ(players.passengers, 4);
    scan_helicopter_targets();
    EXPECT_EQ(h.passengers, 3);
}

// Through real frames: the riders are carried along by the soldiers'
// targeting and counted by the helicopters'; the player's huey keeps the
// count that boarding gave it.
TEST_F(HelicopterTargeting, RidersAreCountedInRealFrames) {
    simulation_running = 1;
    HelicopterRecord& h = pilot_helicopter(1000, 300, 2, "huey", "Pilot");
    HelicopterRecord& players = pilot_helicopter(2000, 300, 2, "huey", PLAYER);
    players.passengers = 1;
    for (int k = 0; k < 2; ++k) add_soldier(200 + 50 * k, 1500, "Jadacy", 2).riding_in = "Pilot";
    add_soldier(2100, 1500, "Drugi", 2).riding_in = PLAYER;
    ASSERT_EQ(game.frames(3), 3);
    EXPECT_EQ(h.passengers, 2);
    EXPECT_EQ(players.passengers, 1);
}

// A pilot with an empty or blank name does not count every soldier on foot
// (or jumped out) as his rider.
TEST_F(HelicopterTargeting, SoldiersOnFootAreNoRidersOfABlankPilot) {
    HelicopterRecord& blank = pilot_helicopter(1000, 1000, 2, "huey", " ");
    HelicopterRecord& empty = pilot_helicopter(2000, 1000, 2, "huey", "");
    add_soldier(100, 100, "Pieszy", 2);
    add_soldier(100, 100, "Skoczek", 2).riding_in = " ";
    scan_helicopter_targets();
    EXPECT_EQ(blank.passengers, 0);
    EXPECT_EQ(empty.passengers, 0);
}

// So many riders that the int8 count would wrap negative and turn the
// riders' weight into lift: the count stops at the field's top.
TEST_F(HelicopterTargeting, PassengerCountNeverWraps) {
    HelicopterRecord& h = pilot_helicopter(1000, 1000, 2, "huey", "Pilot");
    for (int k = 0; k < 200; ++k) add_soldier(3500, 10 * k, "Jadacy", 2).riding_in = "Pilot";
    scan_helicopter_targets();
    EXPECT_EQ(h.passengers, 127);
}

// A helicopter whose corner is not a number sees nothing, and its aim point
// stays a number.
TEST_F(HelicopterTargeting, HelicopterWithoutAPositionSeesNothing) {
    HelicopterRecord& h = pilot_helicopter(std::numeric_limits<float>::quiet_NaN(), 1000, 2);
    add_soldier(0, 1000, "Wrog", 1);
    scan_helicopter_targets();
    EXPECT_EQ(h.has_target, 0);
    EXPECT_EQ(h.aim_x, 0);
}

// A soldier's flag other than 0 or 1 keeps the reach of the one before.
TEST_F(HelicopterTargeting, OddTargetFlagKeepsThePreviousRange) {
    HelicopterRecord& h = pilot_helicopter(1000, 1000, 2);
    add_soldier(3500, 1000, "Daleki", 1).has_target = 1;  // sets 1000
    SoldierRecord& odd = add_soldier(1950, 1000, "Dziwny", 1);
    odd.has_target = 5;
    scan_helicopter_targets();
    EXPECT_TRUE(aims_at_soldier(h, odd));
    // The named-soldier walk ends on the same two: 1200 from the first.
    EXPECT_EQ(scan_range, 1200);
}

}  // namespace
