// The grenade pass on small worlds: the curve, the stop on the ground, the
// 200-frame fuse and the crater in every piece near the grenade.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "simulation/passes.h"
#include "simulation/projectiles/craters.h"

#include "tests/simulation/projectile_world.h"
#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

namespace {

class Grenades : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_projectile_world();
    }
    GameHarness game;
};

constexpr float FLOOR = 1000;

struct FuseCase {
    const char* name;
    bool floor;  // resting on it, or falling through the air all along
    float y;
    float fuse;   // already counted
    int steps;    // the step in which it explodes
    float angle;  // of the explosion
};
void PrintTo(const FuseCase& c, std::ostream* os) {
    *os << c.name;
}

class GrenadeFuse : public Grenades, public ::testing::WithParamInterface<FuseCase> {};

// The fuse counts every step, resting or flying; the grenade explodes in the
// step in which it passes 200, centred on itself, and only then.
TEST_P(GrenadeFuse, ExplodesWhenTheFusePasses200) {
    const FuseCase& c = GetParam();
    if (c.floor) add_rock_floor(FLOOR);
    GrenadeRecord& g = add_grenade(500, c.y, 180, 0, c.fuse);
    for (int step = 1; step < c.steps; ++step) {
        update_grenades();
        ASSERT_EQ(count_list(grenade_list), 1) << "step " << step;
    }
    EXPECT_EQ(g.fuse, 200.0f);
    // The last step still moves a flying grenade, then it explodes there.
    const float x = g.x, y = c.floor ? g.y : g.y + (g.fall / 20 + 5);
    update_grenades();
    EXPECT_EQ(count_list(grenade_list), 0);
    ASSERT_EQ(count_list(explosion_list), 1);
    const ExplosionRecord& e = *explosion_list.begin();
    EXPECT_EQ(e.x, x - 16);
    EXPECT_EQ(e.y, y - 16);
    EXPECT_EQ(e.frame, 0);
    EXPECT_EQ(e.angle, c.angle);
}

INSTANTIATE_TEST_SUITE_P(Fuses, GrenadeFuse,
                         ::testing::Values(FuseCase{"Resting", true, FLOOR + 5, 0, 201, 0},
                                           FuseCase{"RestingPartCounted", true, FLOOR + 5, 150, 51,
                                                    0},
                                           FuseCase{"Flying", false, 20, 0, 201, 180}),
                         [](const auto& info) { return std::string(info.param.name); });

enum class Ground { Rock, Water, PiecePixels };

struct StopCase {
    const char* name;
    Ground ground;
};
void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class GrenadeStop : public Grenades, public ::testing::WithParamInterface<StopCase> {};

// Contact is tested before the move, so it stops one step into the ground:
// at the first position inside it, and stays there with heading 0, fall 5.
TEST_P(GrenadeStop, StopsDeadOnTheFirstStepInsideTheGround) {
    switch (GetParam().ground) {
        case Ground::Rock:
            add_rock_floor(FLOOR);
            break;
        case Ground::Water:
            add_triangle(-2000, FLOOR, 6000, FLOOR, 2000, FLOOR + 3000, 4);
            break;
        case Ground::PiecePixels:
            add_layered_piece(9, 400, FLOOR - 200, 300, 400, 203);
            break;
    }
    GrenadeRecord& g = add_grenade(500, 900, 180);
    std::vector<float> ys{g.y};
    while (g.fall != 5 || g.heading != 0) {
        update_grenades();
        ys.push_back(g.y);
        ASSERT_LT(ys.size(), 100u);
    }
    // The step before the stop was the first to end inside the ground: it
    // started above it (rounded to the floor's row at most).
    ASSERT_GE(ys.size(), 3u);
    EXPECT_EQ(g.y, ys[ys.size() - 2]);
    EXPECT_LE(std::nearbyint(ys[ys.size() - 3]), FLOOR);
    EXPECT_GT(g.y, FLOOR);
    EXPECT_LT(g.y, FLOOR + 7);
    const float y = g.y;
    for (int i = 0; i < 50; ++i) update_grenades();
    EXPECT_EQ(g.x, 500.0f);
    EXPECT_EQ(g.y, y);
    EXPECT_EQ(g.heading, 0.0f);
    EXPECT_EQ(g.fall, 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Grounds, GrenadeStop,
                         ::testing::Values(StopCase{"Rock", Ground::Rock},
                                           StopCase{"WaterCountsAsGround", Ground::Water},
                                           StopCase{"PiecePixels", Ground::PiecePixels}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Grenades, TheVerticalSpeedGrowsByAFiftiethOfAPixelEachFrame) {
    GrenadeRecord& g = add_grenade(500, 100, 180);
    for (int step = 0; step < 30; ++step) {
        const float y = g.y, fall = g.fall;
        update_grenades();
        ASSERT_EQ(g.y, y - std::cos(float(M_PI)) * (fall / 20 + 5)) << "step " << step;
        ASSERT_EQ(g.fall, fall + 1);
        ASSERT_EQ(g.x, 500 + float(std::sin(M_PI)) * 5);
    }
}

struct TurnCase {
    const char* name;
    float heading;
    int steps;
    float heading_after;
};
void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.name;
}

class GrenadeTurn : public Grenades, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(GrenadeTurn, TurnsTowardsStraightDown) {
    const TurnCase& c = GetParam();
    GrenadeRecord& g = add_grenade(2000, 100, c.heading);
    for (int step = 0; step < c.steps; ++step) update_grenades();
    EXPECT_EQ(g.heading, c.heading_after);
}

INSTANTIATE_TEST_SUITE_P(Headings, GrenadeTurn,
                         ::testing::Values(TurnCase{"RightTurnsOneDegreeAFrame", 90, 30, 120},
                                           TurnCase{"RightIsDownAfter90Frames", 90, 90, 180},
                                           TurnCase{"DownStaysDown", 180, 40, 180},
                                           TurnCase{"LeftTurnsBack", 270, 30, 240},
                                           TurnCase{"JustPastDownSettlesJustBefore", 180.5f, 20,
                                                    179.5f},
                                           TurnCase{"At360NeverTurns", 360, 20, 360},
                                           TurnCase{"At450NeverTurns", 450, 20, 450}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a level throw gives: straight on to the right, 5 pixels a frame.
TEST_F(Grenades, AtHeading450ItFliesLevelToTheRight) {
    GrenadeRecord& g = add_grenade(100, 300, 450);
    for (int step = 1; step <= 50; ++step) {
        update_grenades();
        ASSERT_FLOAT_EQ(g.x, 100 + 5.0f * step);
        ASSERT_FLOAT_EQ(g.y, 300);
    }
}

// Every piece whose box overlaps the grenade's 16 x 16 box is holed, radius
// 20 around the grenade, whether its pixels were touched or not.
TEST_F(Grenades, TheExplosionHolesEveryPieceNearIt) {
    add_layered_piece(11, 300, 300, 100, 100, 0);   // the grenade rests in it
    add_layered_piece(12, 390, 220, 100, 100, 99);  // its box overlaps, its ground does not
    add_layered_piece(13, 396, 300, 100, 100, 0);   // just out of the box, in the disc's reach
    add_grenade(380, 310, 0, 5, 199);
    update_grenades();
    ASSERT_EQ(count_list(grenade_list), 1);
    update_grenades();
    ASSERT_EQ(count_list(grenade_list), 0);
    EXPECT_EQ(count_list(explosion_list), 1);
    for (int layer = 1; layer <= 4; ++layer) {
        const int a = 11 + layer * 1000, b = 12 + layer * 1000, c = 13 + layer * 1000;
        EXPECT_EQ(pf::sprite_pixel(a, 80, 10), COLOUR_KEY_MAGENTA) << "layer " << layer;
        EXPECT_EQ(pf::sprite_pixel(a, 99, 10), COLOUR_KEY_MAGENTA) << "layer " << layer;
        EXPECT_EQ(pf::sprite_pixel(a, 80, 30), COLOUR_KEY_MAGENTA) << "layer " << layer;
        EXPECT_NE(pf::sprite_pixel(a, 80, 31), COLOUR_KEY_MAGENTA) << "layer " << layer;
        EXPECT_NE(pf::sprite_pixel(a, 59, 10), COLOUR_KEY_MAGENTA) << "layer " << layer;
        EXPECT_EQ(pf::sprite_pixel(b, 0, 99), COLOUR_KEY_MAGENTA) << "layer " << layer;
        const std::vector<uint32_t> far = sprite_pixels(c);
        EXPECT_EQ(std::count(far.begin(), far.end(), COLOUR_KEY_MAGENTA), 0) << "layer " << layer;
    }
}

// Out of the world it makes no explosion, but still holes what its box
// overlaps.
TEST_F(Grenades, LeavingTheWorldHolesButDoesNotExplode) {
    map_width = 400;
    add_layered_piece(11, 490, 300, 100, 100, 100);  // no ground: it flies through
    add_grenade(491, 320, 450);
    update_grenades();
    EXPECT_EQ(count_list(grenade_list), 1);  // at 496
    EXPECT_EQ(count_list(explosion_list), 0);
    update_grenades();
    EXPECT_EQ(count_list(grenade_list), 0);
    EXPECT_EQ(count_list(explosion_list), 0);
    EXPECT_EQ(pf::sprite_pixel(11 + 3000, 16, 20), COLOUR_KEY_MAGENTA);
}

// Our choice for a resting grenade whose ground is blown away: it drops again
// from where it lay, as fast as its resting fall term gives, and comes to
// rest on the next ground below.
TEST_F(Grenades, ARestingGrenadeWhoseGroundVanishesFallsAgain) {
    add_layered_piece(11, 400, 400, 200, 200, 50);
    add_rock_floor(FLOOR);
    GrenadeRecord& g = add_grenade(500, 460, 180);
    update_grenades();
    ASSERT_EQ(g.fall, 5.0f);
    ASSERT_EQ(g.heading, 0.0f);
    cut_crater(*terrain_piece_list.begin(), 100, 100, 300);  // the whole piece is gone
    update_grenades();
    EXPECT_EQ(g.y, 460 + 5.25f);
    EXPECT_EQ(g.x, 500.0f);
    EXPECT_EQ(g.heading, 180.0f);
    EXPECT_EQ(g.fall, 6.0f);
    for (int i = 0; i < 150 && g.heading != 0; ++i) update_grenades();
    EXPECT_EQ(g.heading, 0.0f);
    EXPECT_GT(g.y, FLOOR);
    EXPECT_LT(g.y, FLOOR + 12);
}

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

struct BadCase {
    const char* name;
    float x, y, heading, fall;
};
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class GrenadeNumbers : public Grenades, public ::testing::WithParamInterface<BadCase> {};

// Numbers no throw gives end the grenade quietly: no explosion, no hole.
TEST_P(GrenadeNumbers, ThatAreNotFiniteEndTheGrenadeQuietly) {
    const BadCase& c = GetParam();
    add_layered_piece(11, 400, 400, 200, 200, 0);
    add_grenade(c.x, c.y, c.heading, c.fall, 300);
    GrenadeRecord& good = add_grenade(1000, 100, 180);
    update_grenades();
    ASSERT_EQ(count_list(grenade_list), 1);
    EXPECT_EQ(&*grenade_list.begin(), &good);
    EXPECT_EQ(count_list(explosion_list), 0);
    const std::vector<uint32_t> ground = sprite_pixels(11 + 1000);
    EXPECT_EQ(std::count(ground.begin(), ground.end(), COLOUR_KEY_MAGENTA), 0);
}

INSTANTIATE_TEST_SUITE_P(Numbers, GrenadeNumbers,
                         ::testing::Values(BadCase{"NaNHeading", 100, 100, NaN, 0},
                                           BadCase{"InfiniteHeading", 100, 100, INF, 0},
                                           BadCase{"NaNFall", 100, 100, 180, NaN},
                                           BadCase{"NaNPosition", 500, NaN, 180, 0},
                                           BadCase{"InfinitePosition", -INF, 500, 180, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Through the frame loop; a stopped world neither moves it nor counts its fuse.
TEST_F(Grenades, InTheRunningGameOnlyARunningWorldCountsTheFuse) {
    add_rock_floor(FLOOR);
    GrenadeRecord& g = add_grenade(500, 800, 135);
    ASSERT_EQ(game.frames(50), 50);
    EXPECT_EQ(g.fuse, 50.0f);
    EXPECT_EQ(g.heading, 0.0f);  // come to rest on the floor
    simulation_running = 0;
    ASSERT_EQ(game.frames(300), 300);
    EXPECT_EQ(g.fuse, 50.0f);
    simulation_running = 1;
    ASSERT_EQ(game.frames(150), 150);
    EXPECT_EQ(count_list(grenade_list), 1);
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(count_list(grenade_list), 0);
}

}  // namespace
