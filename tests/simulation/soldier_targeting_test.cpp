// What the targeting step leaves in each soldier's record: the aim point and
// target flag, the whole-pixel position, a rider's seat and his jump-out, on
// small worlds inside a running headless game.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/clock.h"

#include "core/world.h"

#include "simulation/soldiers/soldier_steps.h"

#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

namespace {

constexpr uint64_t SEED = 4711;
// The jump-out window's draws are random(5).
constexpr int32_t JUMP_DRAW = 5;
const float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

class Targeting : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_soldier_world();
        pf::seed_random(SEED);
    }
    GameHarness game;
};

HelicopterRecord& add_helicopter(float x, float y, const std::string& pilot, int team) {
    reset_list(helicopter_list);
    while (next_element(helicopter_list)) {
    }
    HelicopterRecord& h = *add_element(helicopter_list);
    h.x = x;
    h.y = y;
    h.pilot_name = pilot;
    h.team = int8_t(team);
    h.health = 100;
    return h;
}

// The draws the step is expected to make, replayed from the same seed.
std::vector<int32_t> replay_draws(const std::vector<int32_t>& limits) {
    pf::seed_random(SEED);
    std::vector<int32_t> draws;
    for (int32_t n : limits) draws.push_back(pf::random(n));
    return draws;
}

// The draw that comes after the step's own: the same on both sides only
// when the step drew exactly `count` numbers.
void expect_draws_made(int count) {
    const int32_t after = pf::random(1000000);
    pf::seed_random(SEED);
    for (int i = 0; i < count; ++i) pf::random(5);
    EXPECT_EQ(after, pf::random(1000000)) << "draws made: not " << count;
}

TEST_F(Targeting, TheLastVisibleEnemyInListOrderIsTheTargetNotTheNearest) {
    SoldierRecord& self = add_soldier(0, 0, "self", 1);
    add_soldier(900, 0, "far", 2);
    add_soldier(50, 0, "friend", 1);
    add_soldier(-60, 0, "neutral", 0);
    add_soldier(100, 40, "near", 3);
    add_soldier(-2000, 0, "out of range", 2);
    target_soldiers();
    // Two enemies seen, two draws each; the later one in the list is aimed at.
    // (The enemies themselves, of two teams, see each other too: the replay
    // takes only self's draws, which come first.)
    const std::vector<int32_t> d = replay_draws({25, 32, 25, 32});
    EXPECT_EQ(self.has_target, 1);
    EXPECT_EQ(self.aim_x, float(100 + d[2]));
    EXPECT_EQ(self.aim_y, float(40 + d[3]));
}

TEST_F(Targeting, AnEnemyEarlierInTheListLosesToALaterOneEvenWhenCloser) {
    SoldierRecord& self = add_soldier(0, 0, "self", 1);
    add_soldier(20, 0, "close", 2);
    add_soldier(-950, 0, "far", 2);
    target_soldiers();
    EXPECT_GE(self.aim_x, -950);
    EXPECT_LE(self.aim_x, -950 + 25);
    EXPECT_GE(self.aim_y, 0);
    EXPECT_LE(self.aim_y, 32);
}

TEST_F(Targeting, NothingFoundGivesAimZeroAndNoTarget) {
    SoldierRecord& self = add_soldier(10, 10, "self", 1);
    self.aim_x = 77, self.aim_y = 88, self.has_target = 1;
    add_soldier(400, 0, "friend", 1);
    add_helicopter(300, 0, "Friendly", 1);
    add_helicopter(300, 0, "Nobody's", 0);
    target_soldiers();
    EXPECT_EQ(self.aim_x, 0);
    EXPECT_EQ(self.aim_y, 0);
    EXPECT_EQ(self.has_target, 0);
}

TEST_F(Targeting, AVisibleEnemyHelicopterWinsOverSoldiersAndIsAimedAtItsCentre) {
    SoldierRecord& self = add_soldier(0, 0, "self", 1);
    add_soldier(100, 0, "enemy", 2);
    add_helicopter(200.5f, -300.5f, "Pilot", 2);
    target_soldiers();
    EXPECT_EQ(self.has_target, 1);
    EXPECT_EQ(self.aim_x, 328);   // 328.5 to even
    EXPECT_EQ(self.aim_y, -172);  // -172.5 to even
}

// target_name stays empty in the game, so a helicopter whose pilot has an
// empty name is a target even of its own side, and so is every soldier with
// an empty name (his own side, or he himself) once per helicopter.
TEST_F(Targeting, TheEmptyTargetNamePicksNamelessUnitsOfAnySide) {
    SoldierRecord& self = add_soldier(0, 0, "self", 1);
    add_helicopter(300, 0, "", 1);
    target_soldiers();
    EXPECT_EQ(self.aim_x, 428);
    EXPECT_EQ(self.has_target, 1);

    clear_soldier_world();
    pf::seed_random(SEED);
    SoldierRecord& seeker = add_soldier(0, 0, "seeker", 1);
    add_soldier(500, 20, "", 1);  // nameless, of his own side
    add_helicopter(3000, 0, "Far away", 2);
    add_helicopter(3000, 0, "Far away too", 2);
    target_soldiers();
    // One random point of the nameless soldier's box per helicopter.
    const std::vector<int32_t> d = replay_draws({25, 32, 25, 32});
    EXPECT_EQ(seeker.has_target, 1);
    EXPECT_EQ(seeker.aim_x, float(500 + d[2]));
    EXPECT_EQ(seeker.aim_y, float(20 + d[3]));
}

TEST_F(Targeting, WithoutAHelicopterNoPersonalTargetIsSought) {
    SoldierRecord& self = add_soldier(0, 0, "self", 1);
    add_soldier(500, 20, "", 1);
    target_soldiers();
    EXPECT_EQ(self.has_target, 0);
}

struct RangeCase {
    const char* name;
    float self_x;  // rounded before the distance is taken
    bool helicopter;
    float target_x;  // a soldier's corner, or a helicopter's
    bool found;
};
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

class TargetingRange : public Targeting, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(TargetingRange, CountsWhenTheDistancePlusOneIsBelow1000) {
    const RangeCase& c = GetParam();
    SoldierRecord& self = add_soldier(c.self_x, 0, "self", 1);
    if (c.helicopter) {
        add_helicopter(c.target_x, 0, "Pilot", 2);
    } else {
        add_soldier(c.target_x, 0, "enemy", 2);
    }
    target_soldiers();
    EXPECT_EQ(self.has_target, c.found ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Range, TargetingRange,
    ::testing::Values(RangeCase{"Soldier998", 0, false, 998, true},
                      RangeCase{"Soldier998Point9", 0, false, 998.9f, true},
                      RangeCase{"Soldier999", 0, false, 999, false},
                      RangeCase{"SoldierBehind998", 0, false, -998, true},
                      RangeCase{"SoldierBehind999", 0, false, -999, false},
                      RangeCase{"FromMinusHalfRoundedToZero", -0.5f, false, 998.8f, true},
                      RangeCase{"FromOneAndAHalfRoundedToTwo", 1.5f, false, 1000.5f, true},
                      RangeCase{"FromTwoAndAHalfRoundedToTwo", 2.5f, false, 1001.5f, false},
                      RangeCase{"HelicopterCorner998CentreFurther", 0, true, 998, true},
                      RangeCase{"HelicopterCorner999", 0, true, 999, false},
                      RangeCase{"HelicopterCornerBehind999CentreNearer", 0, true, -999, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Targeting, ASoldierOfTeamZeroIsLeftAsHeIs) {
    add_helicopter(1000, 500, "Pilot", 2);
    SoldierRecord& neutral = add_soldier(10.5f, 20.25f, "neutral", 0);
    neutral.aim_x = 7, neutral.aim_y = 8, neutral.has_target = 1;
    neutral.vertical_speed = 1.5f;
    neutral.riding_in = "Pilot";
    neutral.has_parachute = 1;
    neutral.destination_x = 1147;
    add_soldier(100, 0, "enemy", 2);
    target_soldiers();
    EXPECT_EQ(neutral.x, 10.5f);
    EXPECT_EQ(neutral.y, 20.25f);
    EXPECT_EQ(neutral.aim_x, 7);
    EXPECT_EQ(neutral.aim_y, 8);
    EXPECT_EQ(neutral.has_target, 1);
    EXPECT_EQ(neutral.vertical_speed, 1.5f);
    EXPECT_EQ(neutral.riding_in, "Pilot");
}

struct RoundingCase {
    const char* name;
    float x, y;
    float rounded_x, rounded_y;
};
void PrintTo(const RoundingCase& c, std::ostream* os) {
    *os << c.name;
}

class TargetingRounding : public Targeting, public ::testing::WithParamInterface<RoundingCase> {};

TEST_P(TargetingRounding, PositionsBecomeWholePixelsTiesToEven) {
    const RoundingCase& c = GetParam();
    // Every soldier of the list is visited, however the inner walks move
    // the list's current element.
    std::vector<SoldierRecord*> soldiers;
    for (int i = 0; i < 4; ++i) soldiers.push_back(&add_soldier(c.x + float(i) * 1000, c.y, "", 1));
    target_soldiers();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(soldiers[size_t(i)]->x, c.rounded_x + float(i) * 1000) << "soldier " << i;
        EXPECT_EQ(soldiers[size_t(i)]->y, c.rounded_y) << "soldier " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Rounding, TargetingRounding,
                         ::testing::Values(RoundingCase{"HalvesToEven", 2.5f, 3.5f, 2, 4},
                                           RoundingCase{"NegativeHalves", -2.5f, -3.5f, -2, -4},
                                           RoundingCase{"Fractions", 10.49f, 10.51f, 10, 11},
                                           RoundingCase{"Whole", 7, -7, 7, -7}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BlockCase {
    const char* name;
    int material;  // 0: a terrain piece instead of a triangle
    bool blocks;
};
void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << c.name;
}

class TargetingSight : public Targeting, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(TargetingSight, TrianglesOfEveryMaterialBlockPiecesDoNot) {
    const BlockCase& c = GetParam();
    SoldierRecord& self = add_soldier(0, 0, "self", 1);
    add_soldier(600, 0, "enemy", 2);
    add_helicopter(600, -200, "Pilot", 2);  // its centre (728, -72) behind the wall too
    if (c.material == 0) {
        add_ground_piece(5, 250, -400, 100, 800, 0);  // solid all over
    } else {
        add_triangle(300, -600, 320, -600, 310, 600, c.material);
    }
    target_soldiers();
    EXPECT_EQ(self.has_target, c.blocks ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Blockers, TargetingSight,
                         ::testing::Values(BlockCase{"Rock", 1, true}, BlockCase{"Water", 3, true},
                                           BlockCase{"Grass", 7, true},
                                           BlockCase{"Stones", 10, true},
                                           BlockCase{"TerrainPiece", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Targeting, OnlyTheBlockedEnemyIsLeftOut) {
    SoldierRecord& self = add_soldier(0, 0, "self", 1);
    add_soldier(200, 0, "seen", 2);
    add_soldier(600, 0, "hidden", 2);
    add_triangle(300, -600, 320, -600, 310, 600);
    target_soldiers();
    EXPECT_EQ(self.has_target, 1);
    EXPECT_GE(self.aim_x, 200);
    EXPECT_LE(self.aim_x, 225);
}

struct SeatCase {
    const char* name;
    float tilt;
    int facing_left;
    float seat_x, seat_y;
};
void PrintTo(const SeatCase& c, std::ostream* os) {
    *os << c.name;
}

class TargetingSeat : public Targeting, public ::testing::WithParamInterface<SeatCase> {};

// The helicopter at (1000, 500) moving by (2, 1): the seat is 110 right of
// and below its corner plus that move, then 35 along the hull.
TEST_P(TargetingSeat, ARiderIsCarriedToHisSeat) {
    const SeatCase& c = GetParam();
    HelicopterRecord& h = add_helicopter(1000, 500, "Pilot", 2);
    h.horizontal_speed = 2, h.vertical_speed = 1;
    h.tilt = c.tilt, h.facing_left = int8_t(c.facing_left);
    SoldierRecord& rider = add_soldier(40.3f, 70.6f, "rider", 2);
    rider.riding_in = "Pilot";
    rider.vertical_speed = 3;
    target_soldiers();
    EXPECT_EQ(rider.x, c.seat_x);
    EXPECT_EQ(rider.y, c.seat_y);
    EXPECT_EQ(rider.vertical_speed, 0);
    EXPECT_EQ(rider.riding_in, "Pilot");
    expect_draws_made(2);
}

INSTANTIATE_TEST_SUITE_P(
    Seats, TargetingSeat,
    ::testing::Values(SeatCase{"LevelFacingRight", 0, 0, 1147, 611},
                      SeatCase{"LevelFacingLeft", 0, 1, 1077, 611},
                      // 35 x sin 30 = 17.5: 628.5 rounds to even.
                      SeatCase{"TiltedFacingRight", 30, 0, 1142, 628},
                      SeatCase{"TiltedFacingLeft", 30, 1, 1082, 594},
                      // A tilt that is no number is taken as level.
                      SeatCase{"TiltNotANumberFacingRight", NOT_A_NUMBER, 0, 1147, 611},
                      SeatCase{"TiltNotANumberFacingLeft", NOT_A_NUMBER, 1, 1077, 611},
                      SeatCase{"TiltInfinite", std::numeric_limits<float>::infinity(), 0, 1147,
                               611}),
    [](const auto& info) { return std::string(info.param.name); });

// Enemy soldiers are looked for from where he was, helicopters from the seat.
TEST_F(Targeting, TheSeatCountsOnlyForTheHelicoptersAfterIt) {
    add_helicopter(2000, 0, "Pilot", 1);  // seat (2145, 110)
    SoldierRecord& rider = add_soldier(0, 0, "rider", 1);
    rider.riding_in = "Pilot";
    SoldierRecord& enemy = add_soldier(2500, 100, "enemy near the seat", 2);
    target_soldiers();
    EXPECT_EQ(rider.has_target, 0);
    rider.x = 0, rider.y = 0;
    enemy.x = -5000;
    add_helicopter(2600, 0, "Enemy", 2);
    target_soldiers();
    EXPECT_EQ(rider.has_target, 1);
    EXPECT_EQ(rider.aim_x, 2728);
    EXPECT_EQ(rider.aim_y, 128);
}

struct JumpCase {
    const char* name;
    int parachute;
    int destination_offset;  // from the seat's x
    int jumps;               // 1 always, 0 never, -1 as the draws decide
};
void PrintTo(const JumpCase& c, std::ostream* os) {
    *os << c.name;
}

class TargetingJump : public Targeting, public ::testing::WithParamInterface<JumpCase> {};

// Seat x 1147. He jumps when seat - r1 - 5 < destination < seat + r2 + 5,
// with two draws of 0 to 5, and only with a parachute.
TEST_P(TargetingJump, ARiderWithAParachuteJumpsOutNearHisDestination) {
    const JumpCase& c = GetParam();
    add_helicopter(1000, 500, "Pilot", 2).horizontal_speed = 2;
    SoldierRecord& rider = add_soldier(0, 0, "rider", 2);
    rider.riding_in = "Pilot";
    rider.has_parachute = int8_t(c.parachute);
    rider.destination_x = float(1147 + c.destination_offset) + 0.25f;  // rounded first
    target_soldiers();
    const std::vector<int32_t> d = replay_draws({5, 5});
    int expected = c.jumps;
    if (expected < 0)
        expected = 1147 - d[0] - 5 < 1147 + c.destination_offset &&
                   1147 + d[1] + 5 > 1147 + c.destination_offset;
    EXPECT_EQ(rider.riding_in, expected ? " " : "Pilot") << "draws " << d[0] << " " << d[1];
    // He jumps where he sits and keeps no speed.
    EXPECT_EQ(rider.x, 1147);
    EXPECT_EQ(rider.y, 610);
    EXPECT_EQ(rider.vertical_speed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    JumpOut, TargetingJump,
    ::testing::Values(JumpCase{"OverTheDestination", 1, 0, 1}, JumpCase{"FourLeft", 1, -4, 1},
                      JumpCase{"FourRight", 1, 4, 1}, JumpCase{"SevenLeftByTheDraw", 1, -7, -1},
                      JumpCase{"SevenRightByTheDraw", 1, 7, -1}, JumpCase{"ElevenLeft", 1, -11, 0},
                      JumpCase{"ElevenRight", 1, 11, 0}, JumpCase{"NoParachute", 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Targeting, BothWindowDrawsAreMadeWhateverTheyDecide) {
    add_helicopter(1000, 500, "Pilot", 2);
    SoldierRecord& rider = add_soldier(0, 0, "rider", 2);
    rider.riding_in = "Pilot";
    rider.destination_x = -50000;  // far off, and no parachute
    target_soldiers();
    expect_draws_made(2);
}

TEST_F(Targeting, ARiderWhoJumpedOutIsNoLongerCarried) {
    add_helicopter(1000, 500, "Pilot", 2);
    SoldierRecord& rider = add_soldier(0, 0, "rider", 2);
    rider.riding_in = "Pilot";
    rider.has_parachute = 1;
    rider.destination_x = 1145;
    target_soldiers();
    ASSERT_EQ(rider.riding_in, " ");
    rider.y += 20.5f;
    rider.vertical_speed = 2;
    target_soldiers();
    EXPECT_EQ(rider.x, 1145);
    EXPECT_EQ(rider.y, 630);
    EXPECT_EQ(rider.vertical_speed, 2);
    expect_draws_made(2);  // the first step's only
}

struct NoSeatCase {
    const char* name;
    const char* pilot;  // of the only helicopter
    const char* riding_in;
};
void PrintTo(const NoSeatCase& c, std::ostream* os) {
    *os << c.name;
}

class TargetingNoSeat : public Targeting, public ::testing::WithParamInterface<NoSeatCase> {};

// Not carried: rounded where he is, his fall goes on, no draws.
TEST_P(TargetingNoSeat, ASoldierIsNotCarriedByAHelicopterHeDoesNotRideIn) {
    const NoSeatCase& c = GetParam();
    add_helicopter(1000, 500, c.pilot, 2);
    SoldierRecord& s = add_soldier(30.25f, 40.75f, "walker", 2);
    s.riding_in = c.riding_in;
    s.vertical_speed = 2.5f;
    s.has_parachute = 1;
    s.destination_x = 30;
    target_soldiers();
    EXPECT_EQ(s.x, 30);
    EXPECT_EQ(s.y, 41);
    EXPECT_EQ(s.vertical_speed, 2.5f);
    EXPECT_EQ(s.riding_in, c.riding_in);
    expect_draws_made(0);
}

INSTANTIATE_TEST_SUITE_P(NotCarried, TargetingNoSeat,
                         ::testing::Values(NoSeatCase{"HelicopterGone", "Another", "Pilot"},
                                           NoSeatCase{"OnFootUnderAPilotWithNoName", "", ""},
                                           NoSeatCase{"JumpedOutUnderAPilotNamedBlank", " ", " "},
                                           NoSeatCase{"OnFootUnderAnEmptyHelicopter", "Pusty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Numbers that are no numbers never become positions nor aim points.
TEST_F(Targeting, AHelicopterWithNoPositionCarriesNobodyAnywhere) {
    add_helicopter(NOT_A_NUMBER, 500, "Pilot", 2);
    SoldierRecord& rider = add_soldier(20.5f, 30.5f, "rider", 1);
    rider.riding_in = "Pilot";
    rider.vertical_speed = 4;
    target_soldiers();
    EXPECT_EQ(rider.x, 20);
    EXPECT_EQ(rider.y, 30);
    EXPECT_EQ(rider.vertical_speed, 0);  // still seated
    EXPECT_EQ(rider.has_target, 0);      // nor is it a target
    EXPECT_EQ(rider.riding_in, "Pilot");
}

TEST_F(Targeting, ASoldierWithNoPositionSeesNothingAndKeepsIt) {
    SoldierRecord& lost = add_soldier(NOT_A_NUMBER, 10, "lost", 1);
    lost.has_target = 1, lost.aim_x = 5, lost.aim_y = 6;
    SoldierRecord& enemy = add_soldier(0, 0, "enemy", 2);
    add_soldier(std::numeric_limits<float>::infinity(), 0, "far", 2);
    target_soldiers();
    EXPECT_TRUE(std::isnan(lost.x));
    EXPECT_EQ(lost.y, 10);
    EXPECT_EQ(lost.has_target, 0);
    EXPECT_EQ(lost.aim_x, 0);
    EXPECT_EQ(lost.aim_y, 0);
    // Nor is he, or the one at infinity, a target of anyone.
    EXPECT_EQ(enemy.has_target, 0);
}

TEST_F(Targeting, ASeatGivesASoldierWithNoPositionOneAgain) {
    add_helicopter(1000, 500, "Pilot", 2);
    SoldierRecord& rider = add_soldier(NOT_A_NUMBER, NOT_A_NUMBER, "rider", 2);
    rider.riding_in = "Pilot";
    rider.has_parachute = 1;
    rider.destination_x = NOT_A_NUMBER;  // never reached
    target_soldiers();
    EXPECT_EQ(rider.x, 1145);
    EXPECT_EQ(rider.y, 610);
    EXPECT_EQ(rider.riding_in, "Pilot");
    expect_draws_made(2);
}

// A rock triangle 6 pixels wide around (x, y), across a sight line there.
void add_blocker_around(float x, float y) {
    add_triangle(x - 3, y - 3, x + 3, y - 3, x, y + 3);
}

struct SightPointCase {
    const char* name;
    float blocker_x, blocker_y;
    bool hidden;
};
void PrintTo(const SightPointCase& c, std::ostream* os) {
    *os << c.name;
}

class TargetingSightPoint : public Targeting,
                            public ::testing::WithParamInterface<SightPointCase> {};

// He at (0, 0) looks from (10, 5), and the enemy at (500, 0) is seen at
// (510, 5): a small triangle on that line near either end hides him, one
// just beyond either end does not.
TEST_P(TargetingSightPoint, TheSightRunsBetweenThePointsTenRightAndFiveDownOfTheCorners) {
    const SightPointCase& c = GetParam();
    SoldierRecord& self = add_soldier(0, 0, "self", 1);
    add_soldier(500, 0, "enemy", 2);
    add_blocker_around(c.blocker_x, c.blocker_y);
    target_soldiers();
    EXPECT_EQ(self.has_target, c.hidden ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    SightPoints, TargetingSightPoint,
    ::testing::Values(SightPointCase{"JustAfterHisSightPoint", 15, 5, true},
                      SightPointCase{"JustBeforeHisSightPoint", 5, 5, false},
                      SightPointCase{"JustBeforeTheEnemysSightPoint", 505, 5, true},
                      SightPointCase{"JustAfterTheEnemysSightPoint", 515, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Seeds the generator so that the jump-out window's two draws, the low
// side's first, give low and high.
void seed_window_draws(int32_t low, int32_t high) {
    for (uint64_t seed = 1;; ++seed) {
        pf::seed_random(seed);
        const int32_t first = pf::random(JUMP_DRAW);
        const int32_t second = pf::random(JUMP_DRAW);
        if (first == low && second == high) {
            pf::seed_random(seed);
            return;
        }
    }
}

struct JumpEdgeCase {
    const char* name;
    int32_t draw;            // both window draws
    int destination_offset;  // from the seat's x
    bool jumps;
};
void PrintTo(const JumpEdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class TargetingJumpEdge : public Targeting, public ::testing::WithParamInterface<JumpEdgeCase> {};

// Seat x 1147: the window reaches from 5 pixels (draws of 0) to 10 pixels
// (draws of 5) either side, its ends left out.
TEST_P(TargetingJumpEdge, TheEndsOfTheWindowAreLeftOut) {
    const JumpEdgeCase& c = GetParam();
    add_helicopter(1000, 500, "Pilot", 2).horizontal_speed = 2;
    SoldierRecord& rider = add_soldier(0, 0, "rider", 2);
    rider.riding_in = "Pilot";
    rider.has_parachute = 1;
    rider.destination_x = float(1147 + c.destination_offset) + 0.25f;
    seed_window_draws(c.draw, c.draw);
    target_soldiers();
    EXPECT_EQ(rider.riding_in, c.jumps ? " " : "Pilot");
}

INSTANTIATE_TEST_SUITE_P(JumpOut, TargetingJumpEdge,
                         ::testing::Values(JumpEdgeCase{"FourLeftWithDrawsOf0", 0, -4, true},
                                           JumpEdgeCase{"FiveLeftWithDrawsOf0", 0, -5, false},
                                           JumpEdgeCase{"FourRightWithDrawsOf0", 0, 4, true},
                                           JumpEdgeCase{"FiveRightWithDrawsOf0", 0, 5, false},
                                           JumpEdgeCase{"NineLeftWithDrawsOf5", 5, -9, true},
                                           JumpEdgeCase{"TenLeftWithDrawsOf5", 5, -10, false},
                                           JumpEdgeCase{"NineRightWithDrawsOf5", 5, 9, true},
                                           JumpEdgeCase{"TenRightWithDrawsOf5", 5, 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Within one helicopter's visit the personal target is sought after the
// helicopter itself, so a nameless soldier in sight takes the aim from the
// enemy helicopter that the same visit found.
TEST_F(Targeting, ThePersonalTargetIsSoughtAfterTheHelicopterOfTheSameVisit) {
    SoldierRecord& self = add_soldier(0, 0, "self", 1);
    add_soldier(500, 20, "", 1);
    add_helicopter(200, -300, "Pilot", 2);  // its centre (328, -172) in sight
    target_soldiers();
    const std::vector<int32_t> d = replay_draws({25, 32});
    EXPECT_EQ(self.has_target, 1);
    EXPECT_EQ(self.aim_x, float(500 + d[0]));
    EXPECT_EQ(self.aim_y, float(20 + d[1]));
}

}  // namespace

namespace {

// Frame by frame in the running game: the seat takes away the fall that the
// movement step adds each frame, until the helicopter is gone.
TEST_F(Targeting, InTheRunningGameARiderFallsOnlyOnceHisHelicopterIsGone) {
    add_helicopter(1000, 500, "Pilot", 2);
    SoldierRecord& rider = add_soldier(0, 0, "Varnel", 2);
    rider.riding_in = "Pilot";
    for (int frame = 0; frame < 5; ++frame) {
        ASSERT_TRUE(game.frame());
        EXPECT_EQ(rider.vertical_speed, gravity) << "frame " << frame;
        EXPECT_EQ(rider.pose, 3) << "frame " << frame;
    }
    clear_list(helicopter_list);
    float last_y = rider.y;
    for (int frame = 2; frame < 7; ++frame) {
        ASSERT_TRUE(game.frame());
        EXPECT_EQ(rider.vertical_speed, gravity * float(frame)) << "frame " << frame;
        EXPECT_GT(rider.y, last_y) << "frame " << frame;
        EXPECT_EQ(rider.pose, 3) << "frame " << frame;  // his riding_in still names a pilot
        last_y = rider.y;
    }
    EXPECT_EQ(rider.riding_in, "Pilot");
}

}  // namespace
