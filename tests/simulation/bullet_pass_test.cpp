// The bullet pass on small worlds: flight and drag, the world's edge, the
// triangles' crossing and point tests, the pixels of the terrain pieces, and
// the soldiers a bullet wounds. Every case runs the game's way; the plain
// way is held against it on random worlds (bullet_equivalence_test.cpp).
#include "simulation/projectiles/bullet_pass.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "simulation/passes.h"

#include "tests/simulation/bullet_world.h"
#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

namespace {

class BulletTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_bullet_world();
        simulation_running = 1;
    }
    GameHarness game;
};

template <class Case>
class BulletTable : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_bullet_world();
        simulation_running = 1;
    }
    GameHarness game;
};

template <class Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

bool bullet_left() {
    return count_list(bullet_list) == 1;
}

// --- flight and drag -------------------------------------------------------

struct FlightCase {
    const char* name;
    float vx, vy;
    float slowed_vx, slowed_vy;
};

void PrintTo(const FlightCase& c, std::ostream* os) {
    *os << c.name;
}

using Flight = BulletTable<FlightCase>;

// The move takes the whole speed; the drag comes after it, on each component
// alone, and a component that would pass 0 is carried to the other side of
// it, where the second test pulls it back: small speeds settle just below 0.
TEST_P(Flight, MovesByTheSpeedThenSlowsEachComponent) {
    const FlightCase& c = GetParam();
    BulletRecord& b = add_bullet(1000, 1000, c.vx, c.vy);
    update_bullets();
    ASSERT_TRUE(bullet_left());
    EXPECT_EQ(b.x, 1000 + c.vx);
    EXPECT_EQ(b.y, 1000 + c.vy);
    EXPECT_FLOAT_EQ(b.vx, c.slowed_vx);
    EXPECT_FLOAT_EQ(b.vy, c.slowed_vy);
}

INSTANTIATE_TEST_SUITE_P(
    Drag, Flight,
    ::testing::Values(FlightCase{"LevelShot", 20, 0, 19.99f, 0},
                      FlightCase{"UpAndLeft", -20, -3.5f, -19.99f, -3.49f},
                      FlightCase{"DownAndRight", 7.25f, 12, 7.24f, 11.99f},
                      FlightCase{"SmallPositiveCrossesZero", 0.004f, 0.004f, -0.006f, -0.006f},
                      FlightCase{"SmallNegativeComesBack", -0.004f, -0.004f, -0.004f, -0.004f},
                      FlightCase{"AtRest", 0, 0, 0, 0}),
    case_name<FlightCase>);

// On a map wider than its run a level shot comes to rest in the air and
// stays there, creeping by less than a pixel in a hundred frames.
TEST_F(BulletTest, ALevelShotComesToRestOnAWideMapAndStays) {
    map_width = 100000;
    BulletRecord& b = add_bullet(100, 500, 20, 0);
    for (int frame = 0; frame < 2100; ++frame) update_bullets();
    ASSERT_TRUE(bullet_left());
    EXPECT_LT(std::abs(b.vx), 0.01f);
    EXPECT_NEAR(b.x, 100 + 20.0 * 2000 / 2, 200);
    const float x = b.x;
    for (int frame = 0; frame < 100; ++frame) update_bullets();
    ASSERT_TRUE(bullet_left());
    EXPECT_NEAR(b.x, x, 0.5f);
    EXPECT_EQ(b.y, 500);
}

// --- the world's edge ------------------------------------------------------

struct EdgeCase {
    const char* name;
    float x, y;  // where the bullet is after its move
    bool removed;
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

using WorldEdge = BulletTable<EdgeCase>;

TEST_P(WorldEdge, RemovesBulletsStrictlyBeyondAHundredPixels) {
    const EdgeCase& c = GetParam();
    add_bullet(c.x, c.y, 0, 0);
    update_bullets();
    EXPECT_EQ(!bullet_left(), c.removed);
}

// The map is 4000 x 2000.
INSTANTIATE_TEST_SUITE_P(Edges, WorldEdge,
                         ::testing::Values(EdgeCase{"RightOnTheLimit", 4100, 500, false},
                                           EdgeCase{"RightBeyond", 4100.5f, 500, true},
                                           EdgeCase{"LeftOnTheLimit", -100, 500, false},
                                           EdgeCase{"LeftBeyond", -100.5f, 500, true},
                                           EdgeCase{"BottomOnTheLimit", 500, 2100, false},
                                           EdgeCase{"BottomBeyond", 500, 2100.25f, true},
                                           EdgeCase{"TopOnTheLimit", 500, -100, false},
                                           EdgeCase{"TopBeyond", 500, -101, true}),
                         case_name<EdgeCase>);

TEST_F(BulletTest, ABulletThatFliesPastTheEdgeIsGoneInThatFrame) {
    BulletRecord& b = add_bullet(4095, 500, 4, 0);
    update_bullets();
    ASSERT_TRUE(bullet_left());
    EXPECT_EQ(b.x, 4099);
    update_bullets();  // to 4102.99
    EXPECT_FALSE(bullet_left());
}

// --- triangles -------------------------------------------------------------

struct TriangleCase {
    const char* name;
    float x1, y1, x2, y2, x3, y3;
    int material;
    float x, y, vx, vy;
    bool removed;
};

void PrintTo(const TriangleCase& c, std::ostream* os) {
    *os << c.name;
}

using Triangles = BulletTable<TriangleCase>;

TEST_P(Triangles, StopBulletsThatCrossASideOrEndInside) {
    const TriangleCase& c = GetParam();
    add_triangle(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.material);
    add_bullet(c.x, c.y, c.vx, c.vy);
    update_bullets();
    EXPECT_EQ(!bullet_left(), c.removed);
}

// A peak with slanted sides, and a right triangle whose upright and level
// sides never catch (the crossing test takes a side as it lies, and such a
// side has no finite slope or no span in y).
INSTANTIATE_TEST_SUITE_P(
    Crossings, Triangles,
    ::testing::Values(
        TriangleCase{"JumpsOverBothSides", 200, 100, 260, 300, 140, 300, 1, 100, 250, 200, 0, true},
        TriangleCase{"EndsInside", 200, 100, 260, 300, 140, 300, 1, 180, 250, 10, 0, true},
        TriangleCase{"StartsInsideAndLeaves", 200, 100, 260, 300, 140, 300, 1, 200, 250, 80, 0,
                     true},
        TriangleCase{"PassesAbove", 200, 100, 260, 300, 140, 300, 1, 100, 90, 200, 0, false},
        TriangleCase{"WaterStopsBullets", 200, 100, 260, 300, 140, 300, 3, 100, 250, 200, 0, true},
        TriangleCase{"EveryWaterFrame", 200, 100, 260, 300, 140, 300, 6, 100, 250, 200, 0, true},
        TriangleCase{"CutsTheCornerThroughUprightAndLevelSides", 100, 100, 100, 200, 200, 200, 1,
                     98, 190, 10, 20, false},
        TriangleCase{"LeavesThroughTheUprightSideAfterTheSlantedOne", 100, 100, 100, 200, 200, 200,
                     1, 170, 150, -80, 0, true},
        TriangleCase{"EndsOnTheSlantedSide", 100, 100, 100, 200, 200, 200, 1, 150, 150, 0, 0,
                     false},
        // A bullet that keeps its pixel is tested as a move from one pixel
        // right and below: a side half a pixel from it catches it.
        TriangleCase{"AtRestBesideASideThatRoundsAway", 100.6f, 100.9f, 100.9f, 100.6f, 102, 103, 1,
                     100, 100, 0, 0, true},
        TriangleCase{"AtRestBesideTheSameSideMovedOff", 100.6f, 101.4f, 101.4f, 100.6f, 102, 103, 1,
                     100, 100, 0, 0, false},
        TriangleCase{"EndsJustInsideTheSlantedSide", 100, 100, 100, 200, 200, 200, 1, 150, 151, 0,
                     0, true}),
    case_name<TriangleCase>);

// --- terrain pieces --------------------------------------------------------

struct PieceCase {
    const char* name;
    float x, y;  // the bullet, at rest; the probe covers x .. x + 2 by y .. y + 2
    bool removed;
};

void PrintTo(const PieceCase& c, std::ostream* os) {
    *os << c.name;
}

using Pieces = BulletTable<PieceCase>;

// Piece 5 at (100, 100), 200 x 100, clear above its row 50 (world y 150).
TEST_P(Pieces, StopBulletsWhoseProbeMeetsGroundInsideTheBox) {
    const PieceCase& c = GetParam();
    add_ground_piece(5, 100, 100, 200, 100, 50);
    add_bullet(c.x, c.y, 0, 0);
    update_bullets();
    EXPECT_EQ(!bullet_left(), c.removed);
}

INSTANTIATE_TEST_SUITE_P(Pixels, Pieces,
                         ::testing::Values(PieceCase{"InTheGround", 150, 160, true},
                                           PieceCase{"InTheClearPart", 150, 120, false},
                                           PieceCase{"ProbeReachesTheGroundRow", 150, 148, true},
                                           PieceCase{"ProbeOneRowShort", 150, 147, false},
                                           // the box test comes first: the probe's pixels reach
                                           // into the piece, the bullet's point does not
                                           PieceCase{"LeftOfTheBox", 98, 160, false},
                                           PieceCase{"JustInsideTheBoxOnTheLeft", 99.25f, 160,
                                                     true},
                                           PieceCase{"BelowTheBox", 150, 200, false},
                                           PieceCase{"AtTheBoxBottom", 150, 199.25f, true},
                                           // inside the box, but the probe rounds to the row below
                                           PieceCase{"RoundsBelowTheImage", 150, 199.5f, false}),
                         case_name<PieceCase>);

TEST_F(BulletTest, ACraterCutIntoTheGroundLetsBulletsThrough) {
    add_ground_piece(5, 100, 100, 200, 100, 50);
    add_bullet(150, 170, 0, 0);
    ASSERT_TRUE(pf::start_drawing(pf::sprite_output(5 + TERRAIN_IMAGE_BAND)));
    pf::draw_box(40, 60, 20, 20, COLOUR_KEY_MAGENTA);
    pf::stop_drawing();
    update_bullets();
    EXPECT_TRUE(bullet_left());
    add_bullet(150, 190, 0, 0);  // below the crater
    update_bullets();
    EXPECT_EQ(count_list(bullet_list), 1);
}

// --- soldiers --------------------------------------------------------------

// The numbers the pass must draw: those that come after seed_random(seed).
std::vector<int32_t> draws(uint64_t seed, int n) {
    pf::seed_random(seed);
    std::vector<int32_t> r;
    for (int i = 0; i < n; ++i) r.push_back(pf::random(30));
    pf::seed_random(seed);
    return r;
}

struct TeamCase {
    const char* name;
    int bullet_team, soldier_team;
    bool wounded;
};

void PrintTo(const TeamCase& c, std::ostream* os) {
    *os << c.name;
}

using Teams = BulletTable<TeamCase>;

TEST_P(Teams, WoundOnlySoldiersOfAnotherTeam) {
    const TeamCase& c = GetParam();
    SoldierRecord& s = add_soldier(500, 500, "", c.soldier_team);
    add_bullet(510, 515, 0, 0, c.bullet_team);
    const std::vector<int32_t> r = draws(77, 2);
    update_bullets();
    EXPECT_EQ(!bullet_left(), c.wounded);
    EXPECT_EQ(s.health, c.wounded ? 100 - r[0] : 100);
    // Nothing drawn for a soldier of the bullet's own team.
    EXPECT_EQ(pf::random(30), r[c.wounded ? 1 : 0]);
}

INSTANTIATE_TEST_SUITE_P(TeamFilter, Teams,
                         ::testing::Values(TeamCase{"Enemy", 1, 2, true},
                                           TeamCase{"OwnTeam", 1, 1, false},
                                           TeamCase{"NeutralHitByTeam1", 1, 0, true},
                                           TeamCase{"NeutralHitByTeam2", 2, 0, true},
                                           TeamCase{"NeutralBulletHitsTeam3", 0, 3, true},
                                           TeamCase{"NeutralBulletNeutralSoldier", 0, 0, false},
                                           TeamCase{"NegativeTeams", -3, -3, false}),
                         case_name<TeamCase>);

struct BoxCase {
    const char* name;
    float x, y;  // the bullet, at rest; the soldier's box is 500..525 x 500..532
    bool wounded;
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

using SoldierBox = BulletTable<BoxCase>;

TEST_P(SoldierBox, HoldsTheBulletStrictlyInsideTheRoundedBox) {
    const BoxCase& c = GetParam();
    SoldierRecord& s = add_soldier(500, 500, "", 2);
    add_bullet(c.x, c.y, 0, 0, 1);
    pf::seed_random(5);
    const int32_t r = pf::random(30);
    pf::seed_random(5);
    update_bullets();
    EXPECT_EQ(!bullet_left(), c.wounded);
    EXPECT_EQ(s.health, c.wounded ? 100 - r : 100);
}

INSTANTIATE_TEST_SUITE_P(Edges, SoldierBox,
                         ::testing::Values(BoxCase{"OnTheLeftEdge", 500, 515, false},
                                           BoxCase{"InsideTheLeftEdge", 501, 515, true},
                                           BoxCase{"InsideTheRightEdge", 524, 515, true},
                                           BoxCase{"OnTheRightEdge", 525, 515, false},
                                           BoxCase{"OnTheTopEdge", 510, 500, false},
                                           BoxCase{"InsideTheTopEdge", 510, 501, true},
                                           BoxCase{"InsideTheBottomEdge", 510, 531, true},
                                           BoxCase{"OnTheBottomEdge", 510, 532, false},
                                           BoxCase{"RoundsOntoTheEdge", 500.5f, 515, false},
                                           BoxCase{"RoundsInside", 500.6f, 515, true},
                                           BoxCase{"RoundsOntoTheBottom", 510, 531.5f, false}),
                         case_name<BoxCase>);

TEST_F(BulletTest, AMoveThroughTheBoxThatEndsOutsideWoundsNobody) {
    SoldierRecord& s = add_soldier(500, 500, "", 2);
    add_bullet(480, 515, 60, 0, 1);
    update_bullets();
    EXPECT_TRUE(bullet_left());
    EXPECT_EQ(s.health, 100);
}

TEST_F(BulletTest, EverySoldierWhoseBoxHoldsTheBulletIsWoundedInListOrder) {
    SoldierRecord& a = add_soldier(500, 500, "", 2);
    SoldierRecord& friendly = add_soldier(505, 502, "", 1);
    SoldierRecord& b = add_soldier(510, 505, "", 3);
    SoldierRecord& away = add_soldier(600, 500, "", 2);
    add_bullet(515, 515, 0, 0, 1);
    const std::vector<int32_t> r = draws(123, 3);
    update_bullets();
    EXPECT_FALSE(bullet_left());
    EXPECT_EQ(a.health, 100 - r[0]);
    EXPECT_EQ(b.health, 100 - r[1]);
    EXPECT_EQ(friendly.health, 100);
    EXPECT_EQ(away.health, 100);
    EXPECT_EQ(pf::random(30), r[2]);
}

// The soldiers are tested even when the edge or a triangle has already
// marked the bullet.
TEST_F(BulletTest, AMarkedBulletStillWoundsBeforeItGoes) {
    SoldierRecord& beyond = add_soldier(4090, 500, "", 2);
    add_bullet(4095, 510, 6, 0, 1);  // ends at 4101, beyond the edge
    add_triangle(900, 400, 1100, 400, 1000, 700);
    SoldierRecord& in_rock = add_soldier(990, 480, "", 2);
    add_bullet(1000, 500, 0, 0, 1);
    const std::vector<int32_t> r = draws(9, 2);
    update_bullets();
    EXPECT_EQ(count_list(bullet_list), 0);
    EXPECT_EQ(beyond.health, 100 - r[0]);
    EXPECT_EQ(in_rock.health, 100 - r[1]);
}

// A shotgun's ten pellets at point-blank range on a dying soldier take more
// than an int8 holds below him: his health is held at its lowest, one draw
// per pellet, and he stays dead.
TEST_F(BulletTest, ALethalBlastLeavesTheSoldierDead) {
    SoldierRecord& s = add_soldier(500, 500, "", 2);
    s.health = 1;
    for (int i = 0; i < 10; ++i) add_bullet(510, 510, 0, 0, 1);
    const std::vector<int32_t> r = draws(31, 11);
    int32_t taken = 0;
    for (int k = 0; k < 10; ++k) taken += r[size_t(k)];
    ASSERT_GT(taken, 129);  // past -128: the seed's blast would wrap to health
    ASSERT_LT(taken, 257);  // and not round again to a negative one
    update_bullets();
    EXPECT_EQ(count_list(bullet_list), 0);
    EXPECT_EQ(s.health, -128);
    EXPECT_EQ(pf::random(30), r[10]);
}

TEST_F(BulletTest, HelicoptersAndDormantSoldiersAreLeftToTheirOwnPasses) {
    DormantSoldierRecord& d = *add_element(dormant_soldier_list);
    d.x = 500, d.y = 500, d.team = 2, d.health = 100;
    HelicopterRecord& h = *add_element(helicopter_list);
    h.x = 400, h.y = 400, h.team = 2, h.health = 100;
    add_bullet(510, 515, 0, 0, 1);
    update_bullets();
    EXPECT_TRUE(bullet_left());
    EXPECT_EQ(d.health, 100);
    EXPECT_EQ(h.health, 100);
}

// --- numbers that are no place --------------------------------------------

struct OddCase {
    const char* name;
    float x, y, vx, vy;
};

void PrintTo(const OddCase& c, std::ostream* os) {
    *os << c.name;
}

using NotFinite = BulletTable<OddCase>;

// Rounded, such a bullet would sit at (0, 0) inside the soldier's box.
TEST_P(NotFinite, BulletsWithoutAPlaceGoAtOnceAndTouchNothing) {
    const OddCase& c = GetParam();
    SoldierRecord& s = add_soldier(-10, -10, "", 2);
    add_bullet(c.x, c.y, c.vx, c.vy, 1);
    BulletRecord& after = add_bullet(2000, 1000, 5, 0, 1);
    pf::seed_random(3);
    const int32_t r = pf::random(30);
    pf::seed_random(3);
    update_bullets();
    ASSERT_EQ(count_list(bullet_list), 1);
    EXPECT_EQ(&*bullet_list.begin(), &after);
    EXPECT_EQ(after.x, 2005);
    EXPECT_EQ(s.health, 100);
    EXPECT_EQ(pf::random(30), r);
}

constexpr float NAN_F = std::numeric_limits<float>::quiet_NaN();
constexpr float INF_F = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(Values, NotFinite,
                         ::testing::Values(OddCase{"NanSpeedX", 0, 0, NAN_F, 0},
                                           OddCase{"NanSpeedY", 0, 0, 0, NAN_F},
                                           OddCase{"NanPosition", NAN_F, 0, 0, 0},
                                           OddCase{"InfiniteSpeed", 0, 0, 0, -INF_F},
                                           OddCase{"InfinitePosition", 0, INF_F, 0, 0},
                                           OddCase{"OpposedInfinities", INF_F, 0, -INF_F, 0},
                                           OddCase{"SumOverflows", 3.0e38f, 0, 3.0e38f, 0}),
                         case_name<OddCase>);

// --- at rest ---------------------------------------------------------------

// A bullet that keeps its whole pixel is answered from memory while the
// triangles stay as they were, however many there are; a change to them is
// seen at the next pass.
TEST_F(BulletTest, ABulletAtRestSearchesTheTrianglesOnlyWhenTheyChange) {
    for (int i = 0; i < 200; ++i) {
        const float x = float(i % 20) * 40, y = 600 + float(i / 20) * 40;
        add_triangle(x, y, x + 40, y, x, y + 40);
    }
    add_triangle(-3000, 1500, 7000, 1500, 2000, 9000);  // reaches over many cells
    BulletRecord& resting = add_bullet(300, 550, 0, -0.00036f);
    update_bullets();
    const int64_t searched = bullet_triangle_searches();
    for (int frame = 0; frame < 50; ++frame) update_bullets();
    ASSERT_TRUE(bullet_left());
    EXPECT_EQ(bullet_triangle_searches(), searched);
    EXPECT_LT(resting.y, 550);  // it crept, within its pixel

    // A triangle comes round it.
    add_triangle(250, 500, 350, 500, 300, 580);
    update_bullets();
    EXPECT_FALSE(bullet_left());
    EXPECT_EQ(bullet_triangle_searches(), searched + 1);
}

TEST_F(BulletTest, ATriangleMovedAwayFromARestingBulletFreesIt) {
    TriangleRecord& t = add_triangle(250, 500, 350, 500, 300, 580);
    add_bullet(300, 550, 0, 0);
    add_bullet(1300, 550, 0, 0);
    update_bullets();
    ASSERT_EQ(count_list(bullet_list), 1);     // the one in the rock went
    t.x1 += 1000, t.x2 += 1000, t.x3 += 1000;  // moved as the editor moves it
    note_edit(triangle_list);
    update_bullets();
    EXPECT_EQ(count_list(bullet_list), 0);
}

// --- in the frame loop -----------------------------------------------------

TEST_F(BulletTest, BulletsFlyInRunningFramesOnlyAndLastAfterALoadedStop) {
    BulletRecord& b = add_bullet(1000, 1000, 5, -2);
    simulation_running = 0;
    ASSERT_EQ(game.frames(3), 3);
    EXPECT_EQ(b.x, 1000);
    EXPECT_EQ(b.vx, 5);
    simulation_running = 1;
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(b.x, 1005);
    EXPECT_EQ(b.y, 998);
}

}  // namespace
