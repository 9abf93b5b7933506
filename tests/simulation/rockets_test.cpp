// The rocket pass on small worlds: thrust to the top speed, the smoke trail's
// draws, explosions on terrain pieces, triangles and pickups, and the end
// beyond the world's margin.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <utility>

#include "platform/clock.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/scan_codes.h"
#include "core/world.h"

#include "simulation/passes.h"

#include "tests/simulation/projectile_world.h"
#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"
#include "tests/support/rocket_builder.h"

namespace {

class Rockets : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_projectile_world();
    }
    GameHarness game;
};

float speed(const RocketRecord& r) {
    return std::sqrt(r.vx * r.vx + r.vy * r.vy);
}

struct AxisCase {
    const char* name;
    float angle;
    int flies_right;
    float dx, dy;  // the direction it must take
};
void PrintTo(const AxisCase& c, std::ostream* os) {
    *os << c.name;
}

class RocketAxis : public Rockets, public ::testing::WithParamInterface<AxisCase> {};

// From rest 0.1, 0.2, ... pixels per frame, until the speed reaches 10 (it
// may pass it by less than one push); from then on straight at that speed.
TEST_P(RocketAxis, AcceleratesFromRestToTheTopSpeed) {
    const AxisCase& c = GetParam();
    RocketRecord& r = add_rocket(
        {.x = 2000, .y = 1000, .angle = c.angle, .flies_right = c.flies_right, .team = 1});
    float moved = 0;
    for (int frame = 1; frame <= 99; ++frame) {
        update_rockets();
        ASSERT_EQ(count_list(rocket_list), 1);
        EXPECT_NEAR(speed(r), 0.1f * frame, 1e-3f) << "frame " << frame;
        moved += 0.1f * frame;
    }
    EXPECT_NEAR((r.x - 2000) * c.dx + (r.y - 1000) * c.dy, moved, 0.05f);
    EXPECT_NEAR((r.x - 2000) * c.dy - (r.y - 1000) * c.dx, 0, 0.05f);
    for (int frame = 0; frame < 3; ++frame) update_rockets();
    const float top = speed(r);
    EXPECT_GE(top, 10.0f);
    EXPECT_LT(top, 10.1f + 1e-4f);
    const float vx = r.vx, vy = r.vy;
    for (int frame = 0; frame < 40; ++frame) {
        const float x = r.x, y = r.y;
        update_rockets();
        ASSERT_EQ(r.vx, vx);
        ASSERT_EQ(r.vy, vy);
        ASSERT_EQ(r.x, x + vx);
        ASSERT_EQ(r.y, y + vy);
    }
    EXPECT_EQ(count_list(explosion_list), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, RocketAxis,
    ::testing::Values(AxisCase{"RightAlongZero", 0, 1, 1, 0},
                      AxisCase{"LeftAgainstZero", 0, 0, -1, 0},
                      AxisCase{"DownAlong90", 90, 1, 0, 1}, AxisCase{"UpAgainst90", 90, 0, 0, -1},
                      AxisCase{"DownRightAlong45", 45, 1, 0.70710678f, 0.70710678f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rockets, TheFirstPushesMoveItATenthThenTwoTenths) {
    RocketRecord& r = add_rocket({.x = 1000, .y = 500, .flies_right = 1, .team = 1});
    update_rockets();
    EXPECT_EQ(r.vx, 0.1f);
    EXPECT_EQ(r.vy, 0.0f);
    EXPECT_EQ(r.x, 1000 + 0.1f);
    update_rockets();
    EXPECT_EQ(r.vx, 0.1f + 0.1f);
    EXPECT_EQ(r.x, 1000 + 0.1f + (0.1f + 0.1f));
}

TEST_F(Rockets, ARocketFasterThanTheTopKeepsItsSpeed) {
    RocketRecord& r = add_rocket(
        {.x = 1000, .y = 500, .angle = 180, .flies_right = 1, .team = 1, .vx = 12, .vy = -3});
    update_rockets();
    EXPECT_EQ(r.vx, 12.0f);
    EXPECT_EQ(r.vy, -3.0f);
    EXPECT_EQ(r.x, 1012.0f);
    EXPECT_EQ(r.y, 497.0f);
}

struct TopSpeedCase {
    const char* name;
    float vx, vy;
    bool pushed;
};
void PrintTo(const TopSpeedCase& c, std::ostream* os) {
    *os << c.name;
}

class RocketTopSpeed : public Rockets, public ::testing::WithParamInterface<TopSpeedCase> {};

// Only a speed below 10 gets the push; at exactly 10 it flies on as it is.
TEST_P(RocketTopSpeed, OnlyBelowTenIsItPushed) {
    const TopSpeedCase& c = GetParam();
    RocketRecord& r =
        add_rocket({.x = 1000, .y = 500, .flies_right = 1, .team = 1, .vx = c.vx, .vy = c.vy});
    update_rockets();
    EXPECT_EQ(r.vx, c.pushed ? c.vx + 0.1f : c.vx);
    EXPECT_EQ(r.vy, c.vy);
}

INSTANTIATE_TEST_SUITE_P(Speeds, RocketTopSpeed,
                         ::testing::Values(TopSpeedCase{"ExactlyTen", 6, -8, false},
                                           TopSpeedCase{"JustBelowTen", 6, -7.99f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A new draw of random(5) for every test, and one of random(12) inside each puff.
TEST_F(Rockets, TheSmokeTrailDrawsInAFixedOrder) {
    RocketRecord& r = add_rocket({.x = 1000, .y = 500, .flies_right = 1, .team = 1, .vx = 3});
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        clear_list(smoke_list);
        pf::seed_random(seed);
        update_rockets();
        ASSERT_EQ(count_list(rocket_list), 1);
        const int32_t next = pf::random(1000000);
        pf::seed_random(seed);
        std::vector<int> lives;
        for (int k = 1; pf::random(5) >= k; ++k) lives.push_back(25 + pf::random(12));
        ASSERT_EQ(count_list(smoke_list), int32_t(lives.size())) << "seed " << seed;
        size_t i = 0;
        for (const SmokeRecord& s : smoke_list) {
            EXPECT_EQ(s.x, r.x + 10);
            EXPECT_EQ(s.y, r.y + 15);
            EXPECT_EQ(s.life, lives[i++]);
        }
        EXPECT_EQ(pf::random(1000000), next) << "other draws made, seed " << seed;
    }
}

enum class Target {
    None,
    RockTriangle,
    WaterTriangle,
    PiecePixels,
    ClearPiecePixels,
    Pickups,
    PickupAt16
};

struct HitCase {
    const char* name;
    Target target;
    bool explodes;
};
void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}

class RocketHit : public Rockets, public ::testing::WithParamInterface<HitCase> {};

// The rocket starts at (1000, 500) flying right at 2 pixels per frame, so its
// first step ends at (1002.1, 500).
constexpr float RX = 1000.0f + (2.0f + 0.1f), RY = 500;

void place(Target target) {
    switch (target) {
        case Target::None:
            break;
        case Target::RockTriangle:
            add_triangle(1000, 480, 1018, 480, 1009, 503, 1);  // holds (x + 7, y + 2) only
            break;
        case Target::WaterTriangle:
            add_triangle(1012, 503, 1019, 507, 1012, 511, 3);  // holds (x + 13, y + 7) only
            break;
        case Target::PiecePixels:
            // Its ground starts at row 10, under the probe's lower rows.
            add_layered_piece(7, 980, 498, 100, 60, 10);
            break;
        case Target::ClearPiecePixels:
            add_layered_piece(7, 980, 498, 100, 60, 13);  // the probe ends at row 12
            break;
        case Target::Pickups:
            add_pickup(1000, 500);
            add_pickup(RX + 4 + 15.9f, RY + 4);
            add_pickup(RX + 4, RY + 4 - 15.9f);
            break;
        case Target::PickupAt16:
            add_pickup(RX + 4, RY + 4 + 16);
            break;
    }
}

TEST_P(RocketHit, ExplodesAtItsOwnPosition) {
    const HitCase& c = GetParam();
    place(c.target);
    add_pickup(3000, 1500);  // far off: stays
    add_rocket({.x = 1000, .y = 500, .flies_right = 1, .team = 1, .vx = 2});
    pf::seed_random(5);
    update_rockets();
    EXPECT_EQ(count_list(rocket_list), c.explodes ? 0 : 1);
    ASSERT_EQ(count_list(explosion_list), c.explodes ? 1 : 0);
    if (c.explodes) {
        const ExplosionRecord& e = *explosion_list.begin();
        EXPECT_EQ(e.x, RX);
        EXPECT_EQ(e.y, RY);
        EXPECT_EQ(e.angle, -90.0f);
        EXPECT_EQ(e.frame, 0);
    }
    const int pickups_left = c.target == Target::Pickups      ? 1
                             : c.target == Target::PickupAt16 ? 2
                                                              : 1;
    EXPECT_EQ(count_list(pickup_list), pickups_left);
    if (c.target == Target::PiecePixels) {
        // Holed 15 around 8 right of and below the rocket, in the piece's pixels.
        const int cx = int(std::lround(RX - 980 + 8)), cy = int(RY - 498 + 8);
        EXPECT_EQ(cx, 30);
        for (int layer = 1; layer <= 4; ++layer) {
            const int n = 7 + layer * TERRAIN_IMAGE_BAND;
            EXPECT_EQ(pf::sprite_pixel(n, cx, cy), COLOUR_KEY_MAGENTA) << "layer " << layer;
            EXPECT_EQ(pf::sprite_pixel(n, cx + 15, cy), COLOUR_KEY_MAGENTA) << "layer " << layer;
            EXPECT_NE(pf::sprite_pixel(n, cx + 16, cy), COLOUR_KEY_MAGENTA) << "layer " << layer;
            EXPECT_NE(pf::sprite_pixel(n, cx, cy + 16), COLOUR_KEY_MAGENTA) << "layer " << layer;
        }
    }
    if (c.target == Target::ClearPiecePixels) {
        const std::vector<uint32_t> ground = sprite_pixels(7 + TERRAIN_IMAGE_BAND);
        EXPECT_EQ(std::count(ground.begin(), ground.end(), COLOUR_KEY_MAGENTA), 100 * 13);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, RocketHit,
    ::testing::Values(HitCase{"Nothing", Target::None, false},
                      HitCase{"RockTriangle", Target::RockTriangle, true},
                      HitCase{"WaterTriangle", Target::WaterTriangle, true},
                      HitCase{"PiecePixels", Target::PiecePixels, true},
                      HitCase{"PieceBoxButClearPixels", Target::ClearPiecePixels, false},
                      HitCase{"ThreePickupsWithin16", Target::Pickups, true},
                      HitCase{"PickupExactly16Away", Target::PickupAt16, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rockets, EveryPieceTouchedInTheFrameIsHoled) {
    add_layered_piece(7, 900, 490, 106, 60, 0);
    add_layered_piece(8, 1006, 490, 100, 60, 0);
    add_rocket({.x = 1000, .y = 500, .flies_right = 1, .team = 1});
    update_rockets();
    EXPECT_EQ(count_list(rocket_list), 0);
    EXPECT_EQ(count_list(explosion_list), 1);
    // Crater centre (1008.1, 508) in world pixels.
    EXPECT_EQ(pf::sprite_pixel(7 + 1000, 105, 18), COLOUR_KEY_MAGENTA);
    EXPECT_EQ(pf::sprite_pixel(8 + 1000, 2, 18), COLOUR_KEY_MAGENTA);
    EXPECT_EQ(pf::sprite_pixel(8 + 4000, 2, 18), COLOUR_KEY_MAGENTA);
}

// A triangle does not keep the piece from its crater: one step touching
// both holes the piece and makes one explosion.
TEST_F(Rockets, APieceAndATriangleTouchedInOneStepGiveTheCraterAndOneExplosion) {
    place(Target::PiecePixels);
    place(Target::RockTriangle);
    add_rocket({.x = 1000, .y = 500, .flies_right = 1, .team = 1, .vx = 2});
    update_rockets();
    EXPECT_EQ(count_list(rocket_list), 0);
    EXPECT_EQ(count_list(explosion_list), 1);
    // The crater's centre (30, 10) in the piece; its ground starts at row 10.
    for (int layer = 1; layer <= 4; ++layer)
        EXPECT_EQ(pf::sprite_pixel(7 + layer * TERRAIN_IMAGE_BAND, 30, 10), COLOUR_KEY_MAGENTA)
            << "layer " << layer;
}

struct PointCase {
    const char* name;
    float x, y;
};
void PrintTo(const PointCase& c, std::ostream* os) {
    *os << c.name;
}

class RocketTrianglePoint : public Rockets, public ::testing::WithParamInterface<PointCase> {};

// After its step the rocket is at (1002.1, 500); its points (x + 2, y + 7),
// (x + 7, y + 13), (x + 13, y + 7) and (x + 7, y + 2), rounded. A triangle
// holding one whole pixel makes it explode when that pixel is one of them,
// not when it is a pixel beside.
TEST_P(RocketTrianglePoint, EachPointToThePixel) {
    const PointCase& c = GetParam();
    for (const auto& [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        SCOPED_TRACE(testing::Message() << dx << ", " << dy);
        clear_projectile_world();
        add_point_triangle(c.x + float(dx), c.y + float(dy));
        add_rocket({.x = 1000, .y = 500, .flies_right = 1, .team = 1, .vx = 2});
        update_rockets();
        EXPECT_EQ(count_list(explosion_list), dx == 0 && dy == 0 ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Points, RocketTrianglePoint,
                         ::testing::Values(PointCase{"Left", 1004, 507},
                                           PointCase{"Low", 1009, 513},
                                           PointCase{"Right", 1015, 507},
                                           PointCase{"Top", 1009, 502}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both placed on the screen: the scroll moves the probe and the ground alike.
TEST_F(Rockets, ThePixelTestIsTheSameWhereverTheCameraIs) {
    for (float scroll : {0.0f, -333.4f, 1234.6f}) {
        SCOPED_TRACE(scroll);
        clear_projectile_world();
        scroll_x = scroll;
        scroll_y = -scroll / 2;
        add_layered_piece(7, 980, 498, 100, 60, 10);
        add_rocket({.x = 1000, .y = 500, .flies_right = 1, .team = 1, .vx = 2});
        update_rockets();
        EXPECT_EQ(count_list(explosion_list), 1);
    }
}

struct EdgeCase {
    const char* name;
    float x, y, vx, vy;
    bool hits_triangle;
    bool explodes;
};
void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class RocketEdge : public Rockets, public ::testing::WithParamInterface<EdgeCase> {};

// 100 beyond an edge is still inside; a rocket that hits while leaving still
// explodes.
TEST_P(RocketEdge, LeavingTheWorldIsSilent) {
    const EdgeCase& c = GetParam();
    add_rocket({.x = c.x, .y = c.y, .flies_right = 1, .team = 1, .vx = c.vx, .vy = c.vy});
    if (c.hits_triangle)
        add_triangle(c.x - 100, c.y - 100, c.x + 200, c.y - 100, c.x, c.y + 200, 1);
    update_rockets();
    EXPECT_EQ(count_list(rocket_list), 0);
    EXPECT_EQ(count_list(explosion_list), c.explodes ? 1 : 0);
}

TEST_F(Rockets, OnTheMarginItStaysInTheWorld) {
    add_rocket({.x = 4100 - 11,
                .y = 500,
                .flies_right = 1,
                .team = 1,
                .vx = 11});  // ends exactly at map_width + 100
    add_rocket({.x = 500, .y = -100 + 11, .flies_right = 1, .team = 1, .vy = -11});
    update_rockets();
    EXPECT_EQ(count_list(rocket_list), 2);
    update_rockets();
    EXPECT_EQ(count_list(rocket_list), 0);
    EXPECT_EQ(count_list(explosion_list), 0);
}

INSTANTIATE_TEST_SUITE_P(Edges, RocketEdge,
                         ::testing::Values(EdgeCase{"Right", 4095, 500, 10, 0, false, false},
                                           EdgeCase{"Left", -95, 500, -10, 0, false, false},
                                           EdgeCase{"Top", 500, -95, 0, -10, false, false},
                                           EdgeCase{"Bottom", 500, 2095, 0, 10, false, false},
                                           EdgeCase{"RightIntoATriangle", 4095, 500, 10, 0, true,
                                                    true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rockets, TheExplosionTurnsAQuarterAgainstTheFlight) {
    add_rocket({.x = 1000, .y = 500, .angle = 30, .team = 1});
    add_rocket({.x = 1500, .y = 500, .angle = 30, .flies_right = 1, .team = 1});
    add_triangle(0, 0, 3000, 0, 1500, 3000, 1);
    update_rockets();
    ASSERT_EQ(count_list(explosion_list), 2);
    auto e = explosion_list.begin();
    EXPECT_EQ(e->angle, 120.0f);
    ++e;
    EXPECT_EQ(e->angle, -60.0f);
}

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

struct BadCase {
    const char* name;
    float x, y, angle, vx, vy;
};
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class RocketNumbers : public Rockets, public ::testing::WithParamInterface<BadCase> {};

// A rocket whose numbers are not finite ends at once, quietly: no smoke, no
// explosion, no hole, no draw, and nothing else moved.
TEST_P(RocketNumbers, ThatAreNotFiniteEndTheRocketQuietly) {
    const BadCase& c = GetParam();
    add_layered_piece(7, 0, 0, 100, 100, 0);
    add_pickup(20, 20);
    add_rocket(
        {.x = 30, .y = 30, .flies_right = 1, .team = 1});  // a good one before it, and one after
    add_rocket({.x = c.x,
                .y = c.y,
                .angle = c.angle,
                .flies_right = 1,
                .team = 1,
                .vx = c.vx,
                .vy = c.vy});
    add_rocket({.x = 3000, .y = 1000, .flies_right = 1, .team = 1});
    pf::seed_random(9);
    update_rockets();
    ASSERT_EQ(count_list(rocket_list), 1);
    EXPECT_EQ(rocket_list.begin()->x, 3000 + 0.1f);
    ASSERT_EQ(count_list(explosion_list), 1);  // the first rocket's
    EXPECT_EQ(explosion_list.begin()->x, 30 + 0.1f);
    for (const SmokeRecord& s : smoke_list) {
        EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
    }
    // The draws of the two good rockets only.
    const int32_t smoke = count_list(smoke_list);
    clear_list(rocket_list);
    clear_list(smoke_list);
    clear_list(explosion_list);
    add_rocket({.x = 30, .y = 30, .flies_right = 1, .team = 1});
    add_rocket({.x = 3000, .y = 1000, .flies_right = 1, .team = 1});
    pf::seed_random(9);
    update_rockets();
    EXPECT_EQ(count_list(smoke_list), smoke);
}

INSTANTIATE_TEST_SUITE_P(Numbers, RocketNumbers,
                         ::testing::Values(BadCase{"NaNAngle", 500, 500, NaN, 0, 0},
                                           BadCase{"InfiniteAngle", 500, 500, INF, 0, 0},
                                           BadCase{"NaNSpeed", 500, 500, 0, 0, NaN},
                                           BadCase{"InfiniteSpeed", 500, 500, 0, -INF, 0},
                                           BadCase{"NaNPosition", NaN, 500, 0, 0, 0},
                                           BadCase{"SpeedThatOverflows", 3e38f, 500, 0, 3e38f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Through the frame loop: it flies, holes the piece it meets and is gone.
TEST_F(Rockets, InTheRunningGameItFliesIntoAPieceAndHolesIt) {
    add_layered_piece(7, 1100, 400, 200, 200, 0);
    add_rocket({.x = 1000, .y = 480, .flies_right = 1, .team = 1});
    int frames = 0;
    while (count_list(rocket_list) == 1 && frames < 200) {
        ASSERT_TRUE(game.frame());
        ++frames;
    }
    ASSERT_EQ(count_list(rocket_list), 0);
    EXPECT_GT(frames, 30);  // about 100 px: it needs about 40 frames of thrust
    EXPECT_LT(frames, 50);
    int holed = 0;
    for (int y = 0; y < 200; ++y) holed += pf::sprite_pixel(7 + 1000, 3, y) == COLOUR_KEY_MAGENTA;
    EXPECT_GT(holed, 10);
    simulation_running = 0;  // a stopped world keeps its rockets still
    RocketRecord& still = add_rocket({.x = 500, .y = 500, .flies_right = 1, .team = 1, .vx = 4});
    ASSERT_EQ(game.frames(5), 5);
    EXPECT_EQ(still.x, 500.0f);
}

// F12 after the hit packs the holed images; F11 brings the hole back.
TEST_F(Rockets, TheHoleIsInTheQuickSave) {
    add_layered_piece(7, 980, 498, 100, 60, 10);
    game.tap(KEY_F12);  // a save before the hit: the pictures' PNGs are kept
    add_rocket({.x = 1000, .y = 500, .flies_right = 1, .team = 1, .vx = 2});
    update_rockets();
    ASSERT_EQ(pf::sprite_pixel(7 + 3000, 30, 10), COLOUR_KEY_MAGENTA);
    std::vector<uint32_t> holed[4];
    for (int layer = 1; layer <= 4; ++layer) holed[layer - 1] = sprite_pixels(7 + layer * 1000);
    game.tap(KEY_F12);
    ASSERT_EQ(status_message, "Zapisano quicksave");
    clear_projectile_world();
    for (int layer = 1; layer <= 4; ++layer) pf::free_sprite(7 + layer * 1000);
    game.tap(KEY_F11);
    ASSERT_EQ(status_message, "Wyczytano quicksave");
    ASSERT_EQ(count_list(terrain_piece_list), 1);
    for (int layer = 1; layer <= 4; ++layer)
        EXPECT_EQ(sprite_pixels(7 + layer * 1000), holed[layer - 1]) << "layer " << layer;
}

}  // namespace
