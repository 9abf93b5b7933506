// The probes use a grid over the triangles to stay fast; they must give
// exactly what the plain walk gives: every triangle of the list tested, water
// skipped, corners rounded, each probe's segment and then its points.
#include <array>
#include <gtest/gtest.h>
#include <random>

#include "geometry/geometry.h"

#include "core/numeric.h"
#include "core/world.h"

#include "simulation/search_methods.h"
#include "simulation/soldiers/soldier_probes.h"
#include "simulation/soldiers/soldier_steps.h"

#include "tests/simulation/soldier_world.h"

#include "tools/worldgen/tie_coordinate.h"

namespace {

using FiveFlags = std::array<int, 5>;  // feet, upper feet, head, left, right

struct PlainProbe {
    float ax, ay, bx, by;  // segment, from the box's corner
    int points;
    float px[2], py[2];
};

// feet, upper feet, head, left, right
const PlainProbe PLAIN_PROBES[5] = {
    {0, 32, 23, 32, 2, {23, 0}, {32, 32}}, {0, 31, 23, 31, 2, {23, 0}, {31, 31}},
    {0, 0, 23, 0, 1, {12, 0}, {0, 0}},     {-1, 2, -1, 30, 2, {-1, -1}, {30, 2}},
    {24, 2, 24, 30, 2, {24, 24}, {2, 30}},
};

bool plain_touch(const PlainProbe& p, float x, float y, const TriangleRecord& t) {
    const int32_t x1 = to_int32(t.x1), y1 = to_int32(t.y1), x2 = to_int32(t.x2),
                  y2 = to_int32(t.y2), x3 = to_int32(t.x3), y3 = to_int32(t.y3);
    if (segment_crosses_triangle(to_int32(x + p.ax), to_int32(y + p.ay), to_int32(x + p.bx),
                                 to_int32(y + p.by), x1, y1, x2, y2, x3, y3))
        return true;
    for (int i = 0; i < p.points; ++i)
        if (point_in_triangle(x1, y1, x2, y2, x3, y3, to_int32(x + p.px[i]), to_int32(y + p.py[i])))
            return true;
    return false;
}

FiveFlags plain_probes(float x, float y) {
    FiveFlags flags{};
    for (const TriangleRecord& t : triangle_list) {
        if (t.material >= 2 && t.material <= 6) continue;
        for (int k = 0; k < 5; ++k)
            if (plain_touch(PLAIN_PROBES[k], x, y, t)) flags[size_t(k)] = 1;
    }
    return flags;
}

FiveFlags game_probes(float x, float y) {
    SoldierRecord s;
    s.x = x;
    s.y = y;
    probe_soldier_terrain(s);
    return {on_ground, sunk, head_blocked, left_blocked, right_blocked};
}

bool box_near(const TriangleRecord& t, float x, float y) {
    const float lo_x = std::min({t.x1, t.x2, t.x3}) - 3, hi_x = std::max({t.x1, t.x2, t.x3}) + 3;
    const float lo_y = std::min({t.y1, t.y2, t.y3}) - 3, hi_y = std::max({t.y1, t.y2, t.y3}) + 3;
    return hi_x >= x - 1 && lo_x <= x + 25 && hi_y >= y && lo_y <= y + 33;
}

class RandomWorld {
  public:
    explicit RandomWorld(unsigned seed) : rng_(seed) {}
    float uniform(float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng_);
    }
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    // Whole, half and quarter pixels, so that rounding ties come up.
    float coordinate(float lo, float hi) { return worldgen::tie_coordinate(rng_, lo, hi); }
    int material() {
        const int m = pick(-2, 12);
        return m;  // water 2 to 6; everything else, 0 and out of range too, is solid
    }

    void add_triangles(int n, float spread) {
        for (int i = 0; i < n; ++i) {
            const float cx = coordinate(-spread, spread), cy = coordinate(-spread / 4, spread / 4);
            const int kind = pick(0, 9);
            float size = kind == 0 ? 5000 : kind <= 2 ? 3 : 120;
            float x1 = cx + coordinate(-size, size), y1 = cy + coordinate(-size, size);
            float x2 = cx + coordinate(-size, size), y2 = cy + coordinate(-size, size);
            float x3, y3;
            switch (kind) {
                case 3:  // on one line: its inside is half the plane or nothing
                case 4: {
                    const float t = uniform(-2, 3);
                    x3 = std::round(x1 + (x2 - x1) * t);
                    y3 = std::round(y1 + (y2 - y1) * t);
                    x1 = std::round(x1), y1 = std::round(y1), x2 = std::round(x2),
                    y2 = std::round(y2);
                    if (kind == 4) x3 = x1 + (x2 - x1) * 3, y3 = y1 + (y2 - y1) * 3;
                    break;
                }
                case 5:  // two corners in one place
                    x3 = x1, y3 = y1;
                    break;
                case 6:  // thin: the corners' mean may fall outside
                    x3 = x2 + coordinate(-1, 1), y3 = y2 + coordinate(-1, 1);
                    break;
                case 7:  // level and upright sides, as maps are drawn
                    x2 = x1 + coordinate(10, 300), y2 = y1;
                    x3 = x1, y3 = y1 + coordinate(10, 300);
                    break;
                default:
                    x3 = cx + coordinate(-size, size), y3 = cy + coordinate(-size, size);
            }
            add_triangle(x1, y1, x2, y2, x3, y3, material());
        }
    }

  private:
    std::mt19937 rng_;
};

TEST(ProbeEquivalence, TheGridGivesThePlainWalksFlagsOnRandomWorlds) {
    clear_soldier_world();
    int touching = 0, touching_from_afar = 0, positions = 0;
    for (unsigned world = 0; world < 10; ++world) {
        RandomWorld random(1000 + world);
        clear_list(triangle_list);
        const float spread = world % 3 == 0 ? 600 : 4000;
        random.add_triangles(world % 4 == 0 ? 40 : 500, spread);
        if (world == 5) add_triangle(3.0e9f, 0, 3.0e9f + 10, 5, 3.0e9f, 12, 1);  // beyond the grid
        prepare_soldier_probes();
        for (int i = 0; i < 1000; ++i) {
            float x = random.coordinate(-spread - 50, spread + 50);
            float y = random.coordinate(-spread / 4 - 50, spread / 4 + 50);
            if (i % 97 == 0) x = random.coordinate(-3.0e9f, 3.0e9f);
            const FiveFlags expected = plain_probes(x, y);
            ASSERT_EQ(game_probes(x, y), expected) << "world " << world << " at " << x << ", " << y;
            // The game's own plain walk, kept for the bench and the tests.
            set_search_methods(
                {.probe_triangles = SearchMethod::Plain, .probe_pieces = SearchMethod::Plain});
            const FiveFlags plain = game_probes(x, y);
            set_search_methods({});
            ASSERT_EQ(plain, expected) << "plain, world " << world << " at " << x << ", " << y;
            ++positions;
            if (expected == FiveFlags{}) continue;
            ++touching;
            bool near = false;
            for (const TriangleRecord& t : triangle_list) near = near || box_near(t, x, y);
            if (!near) ++touching_from_afar;
        }
    }
    // The worlds made contact often, and only near a triangle's box: a point
    // strictly inside a triangle lies inside its box, thin triangles too.
    EXPECT_GT(touching, positions / 20);
    EXPECT_EQ(touching_from_afar, 0);
}

// Blocks drawn as two triangles each, with level and upright sides, swept by
// every whole and half pixel position around them: the probes' ends and the
// crossing test's one-pixel nudge of level and upright probes meet the sides
// exactly there.
TEST(ProbeEquivalence, TheGridGivesThePlainWalksFlagsAroundBlocks) {
    clear_soldier_world();
    const float blocks[][4] = {{100, 200, 300, 260}, {300, 150, 340, 200}, {40, 262, 90, 275}};
    for (const auto& b : blocks) {
        add_triangle(b[0], b[1], b[2], b[1], b[2], b[3]);
        add_triangle(b[0], b[1], b[2], b[3], b[0], b[3], 7);
    }
    prepare_soldier_probes();
    int touching = 0;
    for (float x = 0; x <= 360; x += 0.5f) {
        for (float y = 100; y <= 280; y += 0.5f) {
            const FiveFlags expected = plain_probes(x, y);
            ASSERT_EQ(game_probes(x, y), expected) << "at " << x << ", " << y;
            touching += expected != FiveFlags{};
        }
    }
    EXPECT_GT(touching, 1000);
}

TEST(ProbeEquivalence, AThinTriangleHoldsNothingBeyondItsBox) {
    clear_soldier_world();
    // The corners' truncated mean (10, 0) lies outside, below the long side.
    add_triangle(0, 0, 10, 1, 20, 1);
    prepare_soldier_probes();
    const FiveFlags flags = game_probes(1000, -40);
    EXPECT_EQ(flags, plain_probes(1000, -40));
    EXPECT_EQ(flags, FiveFlags{});
}

// Slivers of every kind, swept by whole and half pixel positions around them
// and tried from far away: the grid gives the plain walk's flags, and far
// from every box nothing touches.
TEST(ProbeEquivalence, TheGridGivesThePlainWalksFlagsAroundSlivers) {
    clear_soldier_world();
    const float slivers[][6] = {
        {3000, 1000, 3010, 1001, 3020, 1001},                  // 20 x 1
        {3020.5f, 1101, 3010, 1101, 3000, 1100.5f},            // the other way round, half pixels
        {3200, 1000, 3201, 1010, 3201, 1020},                  // 1 x 20
        {3300, 1000, 3400, 1001, 3501, 1003},                  // long and slanted
        {3600, 1000, 3610, 1010, 3620, 1020},                  // corners on one line
        {3700, 1002, 3701, 1001, 3703, 999},                   // on one line, the mean off it
        {3800, 1000, 3800, 1000, 3830, 1012},                  // two corners in one place
        {3.0e9f, 1000, 3.0e9f + 20, 1001, 3.0e9f + 10, 1001},  // beyond the grid
    };
    for (const auto& t : slivers) add_triangle(t[0], t[1], t[2], t[3], t[4], t[5]);
    prepare_soldier_probes();
    int touching = 0;
    for (float x = 2960; x <= 3860; x += 0.5f) {
        for (float y = 950; y <= 1130; y += 1.5f) {
            const FiveFlags expected = plain_probes(x, y);
            ASSERT_EQ(game_probes(x, y), expected) << "at " << x << ", " << y;
            touching += expected != FiveFlags{};
        }
    }
    EXPECT_GT(touching, 1000);
    const float far[][2] = {{1000, 300}, {-5000, 1000}, {3000, -5000}, {3000, 9000}, {9000, 1000}};
    for (const auto& p : far) {
        EXPECT_EQ(game_probes(p[0], p[1]), FiveFlags{}) << "at " << p[0] << ", " << p[1];
        EXPECT_EQ(plain_probes(p[0], p[1]), FiveFlags{}) << "at " << p[0] << ", " << p[1];
    }
}

TEST(ProbeEquivalence, WaterAndOtherMaterials) {
    clear_soldier_world();
    for (int material = -1; material <= 12; ++material) {
        clear_list(triangle_list);
        add_triangle(0, 0, 100, 0, 50, 80, material);  // the body box lies inside
        prepare_soldier_probes();
        const bool water = material >= 2 && material <= 6;
        EXPECT_EQ(game_probes(40, 10) == FiveFlags{}, water) << "material " << material;
    }
}

TEST(ProbeEquivalence, LeaveTheLastTriangleCurrentLikeAWalk) {
    clear_soldier_world();
    for (int i = 0; i < 5; ++i) add_triangle(i * 100.0f, 0, i * 100.0f + 50, 0, i * 100.0f, 50);
    prepare_soldier_probes();
    reset_list(triangle_list);
    game_probes(0, 0);
    EXPECT_EQ(list_index(triangle_list), 4);
}

}  // namespace
