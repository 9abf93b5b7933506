// Guided missiles: the steady flight, the half-degree turn towards the chosen
// helicopter, the choice among enemies, the kills, the smoke trail and what
// makes them explode or vanish.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/sprites.h"

#include "geometry/geometry.h"

#include "core/images.h"
#include "core/world.h"

#include "simulation/passes.h"
#include "simulation/projectiles/missile_target.h"

#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();
constexpr double DEGREES = M_PI / 180;

class Missiles : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_soldier_world();
        clear_list(guided_missile_list);
        clear_list(smoke_list);
        clear_list(bullet_list);
        // The rocket probe as the game ships it: 8 x 6, every pixel solid.
        pf::create_sprite(SPRITE_PROBE_ROCKET, 8, 6);
        pf::set_sprite_transparent_colour(SPRITE_PROBE_ROCKET, COLOUR_KEY_MAGENTA);
    }
    GameHarness game;
};

template <class R>
R& append(WorldList<R>& list) {
    select_element(list, int64_t{count_list(list)} - 1);
    return *add_element(list);
}

GuidedMissileRecord& add_missile(float x, float y, float heading, int team = 1) {
    GuidedMissileRecord& m = append(guided_missile_list);
    m.x = x, m.y = y, m.heading = heading, m.team = int8_t(team);
    return m;
}

// By the centre of its 256 x 256 box.
HelicopterRecord& add_helicopter_centred(float cx, float cy, int team) {
    HelicopterRecord& h = append(helicopter_list);
    h.x = cx - 128, h.y = cy - 128, h.team = int8_t(team), h.health = 100;
    h.pilot_name = "Pilot" + std::to_string(count_list(helicopter_list));
    return h;
}

// Where a missile at (x, y) with this heading is after its move.
struct Point {
    float x, y;
};
Point moved(float x, float y, float heading) {
    return {x + 15 * heading_dx(heading), y + 15 * heading_dy(heading)};
}

// A point `distance` away from p at compass bearing b (0 up, 90 right).
Point at_bearing(Point p, double b, double distance) {
    return {float(p.x + distance * std::sin(b * DEGREES)),
            float(p.y - distance * std::cos(b * DEGREES))};
}

const GuidedMissileRecord& only_missile() {
    EXPECT_EQ(count_list(guided_missile_list), 1);
    return *guided_missile_list.begin();
}

TEST_F(Missiles, FlyFifteenPixelsPerFrameAlongTheirHeadingWithNoEnemyAround) {
    for (float heading : {0.0f, 45.0f, 90.0f, 180.0f, 271.5f}) {
        SCOPED_TRACE(heading);
        clear_list(guided_missile_list);
        GuidedMissileRecord& m = add_missile(1000, 1000, heading);
        for (int frame = 0; frame < 10; ++frame) update_guided_missiles();
        EXPECT_NEAR(point_distance(1000, 1000, m.x, m.y), 150, 0.01);
        EXPECT_NEAR(m.x, 1000 + 150 * std::sin(heading * DEGREES), 0.01);
        EXPECT_NEAR(m.y, 1000 - 150 * std::cos(heading * DEGREES), 0.01);
        EXPECT_EQ(m.heading, heading);
    }
}

TEST_F(Missiles, KeepStillWhileTheWorldIsStopped) {
    GuidedMissileRecord& m = add_missile(1000, 1000, 90);
    simulation_running = 0;
    update_guided_missiles();
    EXPECT_EQ(m.x, 1000);
    EXPECT_EQ(count_list(smoke_list), 0);
}

// The missile (team 1) starts at (1000, 1000) with `heading`; the enemy
// (team 2) is 1000 pixels from its moved position at `bearing`.
struct TurnCase {
    const char* name;
    float heading;
    double bearing;
    int frames;
    float heading_after;
};

void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.name;
}

class MissileTurn : public Missiles, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(MissileTurn, HalfADegreePerFrameTowardsTheTarget) {
    const TurnCase& c = GetParam();
    const Point p = moved(1000, 1000, c.heading);
    const Point t = at_bearing(p, c.bearing, 1000);
    add_helicopter_centred(t.x, t.y, 2);
    add_missile(1000, 1000, c.heading);
    for (int frame = 0; frame < c.frames; ++frame) update_guided_missiles();
    EXPECT_EQ(only_missile().heading, c.heading_after);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, MissileTurn,
    ::testing::Values(TurnCase{"AboveRightTurnsLeft", 90, 45, 1, 89.5f},
                      TurnCase{"BelowRightTurnsRight", 90, 135, 1, 90.5f},
                      TurnCase{"BelowLeftTurnsRight", 180, 225, 1, 180.5f},
                      TurnCase{"AboveLeftTurnsLeft", 300, 280, 1, 299.5f},
                      TurnCase{"TenFramesAreFiveDegrees", 90, 135, 10, 95},
                      // Across north the wanted heading 10 is taken as 370.
                      TurnCase{"ClockwiseAcrossNorth", 350, 10, 1, 350.5f},
                      TurnCase{"CounterClockwiseAcrossNorth", 10, 350, 1, 9.5f},
                      // 359.8 turns to 360.3; then, above 360, it starts again
                      // from 0 and turns to 0.5.
                      TurnCase{"PassingThreeSixtyStartsAgainAtZero", 359.8f, 10, 2, 0.5f},
                      // What a launch gives when the aim lies level with the
                      // launcher: it moves right first, then starts from 0.
                      TurnCase{"LaunchedAt450", 450, 45, 1, 0.5f},
                      // Within half a degree of the wanted 45 it steps back
                      // and forth inside the frame and stays.
                      TurnCase{"OnTheWantedHeading", 45, 45, 1, 45},
                      // A quarter above: down to 44.75, then back up to 45.25.
                      TurnCase{"AQuarterDegreeAbove", 45.25f, 45, 1, 45.25f},
                      // Exactly 360 is kept: the wanted 370 turns it to 360.5.
                      TurnCase{"AtExactly360", 360, 10, 1, 360.5f},
                      // Exactly 0 is kept too: the wanted -10 turns it to -0.5.
                      TurnCase{"AtExactly0", 0, 350, 1, -0.5f},
                      // Only above 275 is a wanted heading below 90 taken
                      // across north; at 272 it turns the long way round.
                      TurnCase{"At272AWanted10IsNotAcrossNorth", 272, 10, 1, 271.5f},
                      TurnCase{"At276AWanted10IsAcrossNorth", 276, 10, 1, 276.5f},
                      // Only below 90 is a wanted heading above 275 taken
                      // across north the other way.
                      TurnCase{"At89AWanted280IsAcrossNorth", 89, 280, 1, 88.5f},
                      TurnCase{"At90AWanted280IsNotAcrossNorth", 90, 280, 1, 90.5f}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

class MissileBearing : public Missiles, public ::testing::WithParamInterface<int> {};

// The wanted heading is the bearing of the target to the degree, off the
// diagonals too, where the two sides of a quadrant differ: a missile already
// on it turns down half a degree and back up within the frame and stays.
TEST_P(MissileBearing, TheWantedHeadingIsTheTargetsBearing) {
    const float bearing = float(GetParam());
    const Point p = moved(1000, 1000, bearing);
    const Point t = at_bearing(p, bearing, 5000);
    add_helicopter_centred(t.x, t.y, 2);
    add_missile(1000, 1000, bearing);
    update_guided_missiles();
    EXPECT_EQ(only_missile().heading, bearing);
}

INSTANTIATE_TEST_SUITE_P(OffTheDiagonals, MissileBearing,
                         ::testing::Values(10, 80, 100, 170, 190, 260, 280, 350),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Bearing" + std::to_string(info.param);
                         });

TEST_F(Missiles, LaunchedAt450WithNoEnemyItKeepsFlyingRight) {
    GuidedMissileRecord& m = add_missile(1000, 1000, 450);
    for (int frame = 0; frame < 3; ++frame) update_guided_missiles();
    EXPECT_EQ(m.heading, 450);
    EXPECT_EQ(m.x, 1045);
    EXPECT_NEAR(m.y, 1000, 1e-3);
}

// Straight along an axis no quadrant's rule applies; the wanted heading is
// what both neighbouring quadrants give there: 0 above, 90 right, 180 below,
// 270 left. Level with the target (right or left) the missile does not turn.
struct AxisCase {
    const char* name;
    float heading;
    float dx, dy;  // target centre from the moved missile, exactly
    float heading_after;
};

void PrintTo(const AxisCase& c, std::ostream* out) {
    *out << c.name;
}

class MissileOnAnAxis : public Missiles, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(MissileOnAnAxis, FollowsTheNeighbouringQuadrants) {
    const AxisCase& c = GetParam();
    const Point p = moved(1000, 1000, c.heading);
    HelicopterRecord& h = add_helicopter_centred(p.x + c.dx, p.y + c.dy, 2);
    // The zero component exactly: the test is about the axis itself.
    ASSERT_TRUE(c.dx != 0 || h.x + 128 == p.x);
    ASSERT_TRUE(c.dy != 0 || h.y + 128 == p.y);
    add_missile(1000, 1000, c.heading);
    update_guided_missiles();
    EXPECT_EQ(only_missile().heading, c.heading_after);
}

INSTANTIATE_TEST_SUITE_P(Axes, MissileOnAnAxis,
                         ::testing::Values(AxisCase{"AboveFromTheRight", 10, 0, -1000, 9.5f},
                                           AxisCase{"AboveFromTheLeft", 350, 0, -1000, 350.5f},
                                           AxisCase{"BelowFromTheRight", 170, 0, 1000, 170.5f},
                                           AxisCase{"BelowFromTheLeft", 190, 0, 1000, 189.5f},
                                           AxisCase{"LevelRight", 100, 1000, 0, 100},
                                           AxisCase{"LevelLeft", 260, -1000, 0, 260}),
                         [](const ::testing::TestParamInfo<AxisCase>& info) {
                             return std::string(info.param.name);
                         });

// A rounded gap over an unrounded distance: the missile at y 1016.5 (rounds
// to 1016) and the target 99.9 below at 1116.4 (rounds to 1116) give a gap of
// 100 over a distance of about 99.9. Limited to 1, the bearing is straight
// down (180) and the missile, already there, stays; unlimited, asin would
// give no number at all.
TEST_F(Missiles, ARatioAboveOneByRoundingGivesNinetyDegreesAndNoNaN) {
    const Point p = moved(1000, 1001.5f, 180);
    ASSERT_EQ(p.x, 1000);
    ASSERT_EQ(p.y, 1016.5f);
    add_helicopter_centred(1000.1f, 1116.4f, 2);
    add_missile(1000, 1001.5f, 180);
    update_guided_missiles();
    EXPECT_EQ(only_missile().heading, 180);
    // The same to the left of a target nearly level with it: 270.
    clear_list(guided_missile_list);
    clear_list(helicopter_list);
    const Point q = moved(1000.5f, 1000, 270);
    ASSERT_EQ(q.x, 985.5f);
    add_helicopter_centred(885.6f, q.y - 0.1f, 2);
    add_missile(1000.5f, 1000, 270);
    update_guided_missiles();
    EXPECT_EQ(only_missile().heading, 270);
}

// Two enemies: A above-right (the missile, heading 90, would turn left to
// 89.5) and B below-right (it would turn right to 90.5), by the distances of
// their centres from the moved missile.
struct ChoiceCase {
    const char* name;
    double distance_a, distance_b;
    bool a_first;
    float heading_after;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

class MissileChoice : public Missiles, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(MissileChoice, TheSmallestWholeDistanceTheEarliestAmongTies) {
    const ChoiceCase& c = GetParam();
    const Point p = moved(1000, 1000, 90);
    const Point a = at_bearing(p, 45, c.distance_a), b = at_bearing(p, 135, c.distance_b);
    if (c.a_first) add_helicopter_centred(a.x, a.y, 2);
    add_helicopter_centred(b.x, b.y, 3);
    if (!c.a_first) add_helicopter_centred(a.x, a.y, 2);
    add_missile(1000, 1000, 90);
    update_guided_missiles();
    EXPECT_EQ(only_missile().heading, c.heading_after);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, MissileChoice,
    ::testing::Values(ChoiceCase{"TiedAtThreeHundredTheFirstWins", 300.2, 300.9, true, 89.5f},
                      ChoiceCase{"TiedTheOtherWayRound", 300.2, 300.9, false, 90.5f},
                      ChoiceCase{"TiedNearerSecond", 300.9, 300.2, true, 89.5f},
                      ChoiceCase{"AWholePixelNearerWinsFromBehind", 301.1, 300.9, true, 90.5f},
                      ChoiceCase{"FarApart", 900, 400, true, 90.5f}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(Missiles, HelicoptersOfItsOwnTeamAndOfTeamZeroAreNoTargets) {
    const Point p = moved(1000, 1000, 90);
    const Point near = at_bearing(p, 135, 100), far = at_bearing(p, 45, 800);
    add_helicopter_centred(near.x, near.y, 1);
    add_helicopter_centred(near.x, near.y, 0);
    add_helicopter_centred(far.x, far.y, 2);
    add_missile(1000, 1000, 90);
    update_guided_missiles();
    EXPECT_EQ(only_missile().heading, 89.5f);
}

// The working array holds 1001 entries; the choice reaches beyond them.
TEST_F(Missiles, TheChoiceServesMoreHelicoptersThanTheWorkingArrayHolds) {
    const Point p = moved(1000, 1000, 90);
    const Point far = at_bearing(p, 45, 900), near = at_bearing(p, 135, 400);
    add_helicopter_centred(far.x, far.y, 2);
    for (int i = 0; i < 1200; ++i) add_helicopter_centred(3000, 3000 + float(i), 1);
    add_helicopter_centred(near.x, near.y, 2);  // index 1201
    ASSERT_GT(count_list(helicopter_list), helicopter_distance.size());
    add_missile(1000, 1000, 90);
    update_guided_missiles();
    EXPECT_EQ(only_missile().heading, 90.5f);
}

struct KillCase {
    const char* name;
    double distance;
    int team;
    bool killed;
};

void PrintTo(const KillCase& c, std::ostream* out) {
    *out << c.name;
}

class MissileKill : public Missiles, public ::testing::WithParamInterface<KillCase> {};

TEST_P(MissileKill, EveryEnemyWithinFiftyPixelsIsDestroyed) {
    const KillCase& c = GetParam();
    const Point p = moved(1000, 1000, 90);
    const Point h = at_bearing(p, 30, c.distance);
    HelicopterRecord& heli = add_helicopter_centred(h.x, h.y, c.team);
    add_missile(1000, 1000, 90);
    update_guided_missiles();
    EXPECT_EQ(heli.health, c.killed ? -1 : 100);
    EXPECT_EQ(count_list(guided_missile_list), c.killed ? 0 : 1);
    ASSERT_EQ(count_list(explosion_list), c.killed ? 1 : 0);
    if (c.killed) {
        const ExplosionRecord& e = *explosion_list.begin();
        EXPECT_EQ(e.x, p.x);
        EXPECT_EQ(e.y, p.y);
        EXPECT_EQ(e.frame, 0);
        // After this frame's turn towards it.
        EXPECT_EQ(e.angle, 89.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Kills, MissileKill,
                         ::testing::Values(KillCase{"EnemyAt49", 49.9, 2, true},
                                           KillCase{"EnemyAt50", 50.01, 2, false},
                                           KillCase{"EnemyAtOneHalf", 0.5, 2, true},
                                           KillCase{"OwnTeamAt10", 10, 1, false},
                                           KillCase{"TeamZeroAt10", 10, 0, false}),
                         [](const ::testing::TestParamInfo<KillCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Missiles, OneMissileDestroysEveryEnemyInReachAndExplodesOnce) {
    const Point p = moved(1000, 1000, 90);
    const Point a = at_bearing(p, 30, 40), b = at_bearing(p, 200, 45), c = at_bearing(p, 90, 60);
    HelicopterRecord& ha = add_helicopter_centred(a.x, a.y, 2);
    HelicopterRecord& hb = add_helicopter_centred(b.x, b.y, 3);
    HelicopterRecord& hc = add_helicopter_centred(c.x, c.y, 2);
    add_missile(1000, 1000, 90);
    update_guided_missiles();
    EXPECT_EQ(ha.health, -1);
    EXPECT_EQ(hb.health, -1);
    EXPECT_EQ(hc.health, 100);
    EXPECT_EQ(count_list(guided_missile_list), 0);
    EXPECT_EQ(count_list(explosion_list), 1);
}

// One to six puffs at the moved missile, each with its life drawn just after
// the number that allowed it.
TEST_F(Missiles, TheSmokeTrailDrawsItsNumbersInOrder) {
    std::set<int> counts;
    for (uint64_t seed = 1; seed <= 500; ++seed) {
        clear_list(guided_missile_list);
        clear_list(smoke_list);
        add_missile(1000, 1000, 90);
        add_missile(2000, 1000, 0);
        pf::seed_random(seed);
        update_guided_missiles();
        const int32_t next_draw = pf::random(1000);

        pf::seed_random(seed);
        std::vector<SmokeRecord> expected;
        for (const Point& at : {Point{1015, 1000}, Point{2000, 985}}) {
            int k = 1;
            for (; pf::random(5) + 1 >= k; ++k)
                expected.push_back({at.x, at.y, int8_t(25 + pf::random(12))});
            counts.insert(k - 1);
        }
        ASSERT_EQ(pf::random(1000), next_draw) << "seed " << seed;
        ASSERT_EQ(count_list(smoke_list), int(expected.size())) << "seed " << seed;
        size_t i = 0;
        for (const SmokeRecord& puff : smoke_list) {
            EXPECT_NEAR(puff.x, expected[i].x, 1e-3);
            EXPECT_NEAR(puff.y, expected[i].y, 1e-3);
            EXPECT_EQ(puff.life, expected[i].life);
            ++i;
        }
    }
    EXPECT_EQ(*counts.begin(), 1);
    EXPECT_EQ(*counts.rbegin(), 6);
}

// The rocket probe (8 x 6) placed at the missile, against the ground image.
TEST_F(Missiles, OnGroundPixelsItCutsACraterAndExplodes) {
    add_ground_piece(5, 1000, 1000, 200, 200, 100);
    const int ground = 5 + TERRAIN_IMAGE_BAND;
    // Falling straight down at x 1050: its probe reaches row 100 (y 1100)
    // when its y passes 1094.
    GuidedMissileRecord& m = add_missile(1050, 1050, 180);
    int frames = 0;
    while (count_list(guided_missile_list) == 1 && frames < 10) {
        update_guided_missiles();
        ++frames;
    }
    ASSERT_EQ(count_list(guided_missile_list), 0);
    ASSERT_EQ(count_list(explosion_list), 1);
    const ExplosionRecord& e = *explosion_list.begin();
    EXPECT_EQ(e.x, 1050);
    EXPECT_EQ(e.y, 1095);  // 1050 + 3 x 15
    EXPECT_EQ(e.angle, 180);
    // A disc of radius 15 at the probe's centre: (58, 103) in the piece.
    EXPECT_EQ(pf::sprite_pixel(ground, 58, 103), COLOUR_KEY_MAGENTA);
    EXPECT_EQ(pf::sprite_pixel(ground, 58, 117), COLOUR_KEY_MAGENTA);
    EXPECT_NE(pf::sprite_pixel(ground, 58, 120), COLOUR_KEY_MAGENTA);
    EXPECT_NE(pf::sprite_pixel(ground, 80, 103), COLOUR_KEY_MAGENTA);
    (void)m;
}

TEST_F(Missiles, ClearPixelsOfAPieceDoNotStopIt) {
    add_ground_piece(5, 1000, 1000, 200, 200, 150);
    add_missile(1050, 1010, 180);
    for (int frame = 0; frame < 5; ++frame) update_guided_missiles();
    EXPECT_EQ(count_list(guided_missile_list), 1);
    EXPECT_EQ(count_list(explosion_list), 0);
}

// Heading 90 from (1000, 1000): the moved missile at (1015, 1000) tests the
// points (1017, 1007), (1022, 1013), (1028, 1007) and (1022, 1002).
struct TriangleCase {
    const char* name;
    float px, py;
    int material;
    bool explodes;
};

void PrintTo(const TriangleCase& c, std::ostream* out) {
    *out << c.name;
}

class MissileTriangle : public Missiles, public ::testing::WithParamInterface<TriangleCase> {};

TEST_P(MissileTriangle, AnyMaterialMakesItExplode) {
    const TriangleCase& c = GetParam();
    add_triangle(c.px - 2, c.py - 2, c.px + 2, c.py - 2, c.px, c.py + 2, c.material);
    add_missile(1000, 1000, 90);
    update_guided_missiles();
    EXPECT_EQ(count_list(guided_missile_list), c.explodes ? 0 : 1);
    EXPECT_EQ(count_list(explosion_list), c.explodes ? 1 : 0);
    EXPECT_EQ(count_list(triangle_list), 1);  // triangles are never holed
}

INSTANTIATE_TEST_SUITE_P(
    Triangles, MissileTriangle,
    ::testing::Values(TriangleCase{"RockAtTheLeftPoint", 1017, 1007, 1, true},
                      TriangleCase{"WaterAtTheLowPoint", 1022, 1013, 3, true},
                      TriangleCase{"GrassAtTheRightPoint", 1028, 1007, 7, true},
                      TriangleCase{"StonesAtTheTopPoint", 1022, 1002, 10, true},
                      TriangleCase{"RockAtTheCentre", 1022, 1007, 1, false}),
    [](const ::testing::TestParamInfo<TriangleCase>& info) {
        return std::string(info.param.name);
    });

struct ProbePointCase {
    const char* name;
    float x, y;
};

void PrintTo(const ProbePointCase& c, std::ostream* out) {
    *out << c.name;
}

class MissileProbePoint : public Missiles, public ::testing::WithParamInterface<ProbePointCase> {};

// A triangle holding one whole pixel: the missile explodes when that pixel
// is one of its four points, and flies on when it is a pixel beside.
TEST_P(MissileProbePoint, EachPointToThePixel) {
    const ProbePointCase& c = GetParam();
    for (const auto& [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        SCOPED_TRACE(testing::Message() << dx << ", " << dy);
        clear_list(triangle_list);
        clear_list(guided_missile_list);
        clear_list(explosion_list);
        add_point_triangle(c.x + float(dx), c.y + float(dy));
        add_missile(1000, 1000, 90);
        update_guided_missiles();
        EXPECT_EQ(count_list(explosion_list), dx == 0 && dy == 0 ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Points, MissileProbePoint,
                         ::testing::Values(ProbePointCase{"Left", 1017, 1007},
                                           ProbePointCase{"Low", 1022, 1013},
                                           ProbePointCase{"Right", 1028, 1007},
                                           ProbePointCase{"Top", 1022, 1002}),
                         [](const ::testing::TestParamInfo<ProbePointCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Missiles, PickupsWithinSixteenPixelsAreDestroyedAndItExplodes) {
    // Measured from the moved missile + (4, 4): (1019, 1004).
    PickupRecord& near = append(pickup_list);
    near.x = 1019 + 15.9f, near.y = 1004;
    PickupRecord& also = append(pickup_list);
    also.x = 1019, also.y = 1004 - 10;
    PickupRecord& out = append(pickup_list);
    out.x = 1019, out.y = 1004 + 16;
    add_missile(1000, 1000, 90);
    update_guided_missiles();
    EXPECT_EQ(count_list(pickup_list), 1);
    EXPECT_EQ(pickup_list.begin()->y, 1020);
    EXPECT_EQ(count_list(guided_missile_list), 0);
    EXPECT_EQ(count_list(explosion_list), 1);
}

TEST_F(Missiles, BeyondTheMarginItVanishesWithoutExplodingUnlessItHitSomething) {
    // map_width 4000: the margin ends at 4100, which is still inside.
    GuidedMissileRecord& on = add_missile(4085, 1000, 90);
    add_missile(4086, 1200, 90);
    update_guided_missiles();
    ASSERT_EQ(count_list(guided_missile_list), 1);
    EXPECT_EQ(on.x, 4100);
    EXPECT_EQ(count_list(explosion_list), 0);
    clear_list(guided_missile_list);
    PickupRecord& p = append(pickup_list);
    p.x = 4105, p.y = 1004;
    add_missile(4086, 1000, 90);
    update_guided_missiles();
    EXPECT_EQ(count_list(guided_missile_list), 0);
    EXPECT_EQ(count_list(explosion_list), 1);
}

// Records from a file may hold anything. A missile that is nowhere goes
// quietly and draws no numbers; a target that is nowhere turns nobody.
TEST_F(Missiles, AMissileWithNumbersThatAreNotFiniteGoesQuietly) {
    for (const auto& [x, y, heading] : std::vector<std::tuple<float, float, float>>{
             {NaN, 1000, 90}, {1000, INF, 90}, {1000, 1000, NaN}, {1000, 1000, -INF}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y << ", " << heading);
        clear_list(guided_missile_list);
        add_missile(x, y, heading);
        add_missile(1000, 1000, 90);
        pf::seed_random(3);
        update_guided_missiles();
        const int32_t after = pf::random(1000);
        ASSERT_EQ(count_list(guided_missile_list), 1);
        EXPECT_EQ(guided_missile_list.begin()->x, 1015);
        EXPECT_EQ(count_list(explosion_list), 0);
        // Only the good missile's trail drew numbers.
        pf::seed_random(3);
        for (int k = 1; pf::random(5) + 1 >= k; ++k) pf::random(12);
        EXPECT_EQ(pf::random(1000), after);
        clear_list(smoke_list);
    }
}

TEST_F(Missiles, ATargetThatIsNowhereDoesNotTurnItAndNoNaNReachesTheHeading) {
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{
             {NaN, 500}, {500, NaN}, {INF, 500}, {500, -INF}, {3e38f, 3e38f}, {-3e38f, -3e38f}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        clear_list(guided_missile_list);
        clear_list(helicopter_list);
        HelicopterRecord& h = append(helicopter_list);
        h.x = x, h.y = y, h.team = 2, h.health = 100;
        GuidedMissileRecord& m = add_missile(1000, 1000, 100);
        update_guided_missiles();
        EXPECT_EQ(m.heading, 100);
        EXPECT_EQ(h.health, 100);
    }
}

TEST_F(Missiles, ATargetBeyondTheIntRangeStillTurnsIt) {
    add_helicopter_centred(6e9f, 1e9f, 2);  // far to the right, a little down
    GuidedMissileRecord& m = add_missile(1000, 1000, 80);
    update_guided_missiles();
    EXPECT_EQ(m.heading, 80.5f);
}

// The choice against the plain method: step through the whole distances
// 1, 2, 3 ... and look through every entry for each.
int32_t plain_choice(const std::vector<float>& entries) {
    float search = 0;
    for (float e : entries)
        if (e > search) search = e;
    const int64_t top = int64_t(std::nearbyint(search));
    for (int64_t d = 1; d <= top; ++d)
        for (size_t i = 0; i < entries.size(); ++i)
            if (int64_t(entries[i]) == d) return int32_t(i);
    return -1;
}

TEST(MissileTargetChoice, GivesWhatThePlainSearchGivesOnRandomTables) {
    std::mt19937 rng(2026);
    for (int table = 0; table < 3000; ++table) {
        const int n = std::uniform_int_distribution<int>(0, table % 50 == 0 ? 1500 : 12)(rng);
        const float scale = table % 3 == 0 ? 5.0f : (table % 3 == 1 ? 60.0f : 2000.0f);
        std::vector<float> entries;
        for (int i = 0; i < n; ++i) {
            const int kind = std::uniform_int_distribution<int>(0, 9)(rng);
            float e = std::uniform_real_distribution<float>(0, scale)(rng);
            if (kind == 0) e = 0;                                                 // no enemy
            if (kind == 1) e = std::floor(e);                                     // whole
            if (kind == 2 && !entries.empty()) e = entries.back();                // tie
            if (kind == 3) e = std::uniform_real_distribution<float>(0, 1)(rng);  // within a pixel
            entries.push_back(e);
        }
        ASSERT_EQ(nearest_whole_distance(entries), plain_choice(entries)) << "table " << table;
    }
}

TEST(MissileTargetChoice, NeverChoosesWhatIsNotAFiniteNumber) {
    EXPECT_EQ(nearest_whole_distance({NaN, INF, 0, 0.5f}), -1);
    EXPECT_EQ(nearest_whole_distance({INF, 7.5f, NaN, 7.2f}), 1);
    EXPECT_EQ(nearest_whole_distance({1e30f, 3e38f}), 0);
    EXPECT_EQ(nearest_whole_distance({}), -1);
}

}  // namespace
