// Rockets, grenades and packages against the triangles at the ends of the
// int range, on a map wide and high enough to hold them: a point or a
// triangle corner that no int32 holds meets nothing, rather than the ground
// that lies 2^32 pixels back, and a point just inside the range is tested as
// any other.
#include <gtest/gtest.h>
#include <string>
#include <tuple>

#include "platform/clock.h"

#include "core/world.h"

#include "simulation/passes.h"

#include "tests/simulation/projectile_world.h"
#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"
#include "tests/support/rocket_builder.h"

namespace {

// Whether the object, put at (x, y), meets a triangle in its pass.
struct Kind {
    const char* name;
    bool (*meets)(float x, float y);
};

bool rocket_meets(float x, float y) {
    add_rocket({.x = x, .y = y, .flies_right = 1, .team = 1});
    update_rockets();
    return count_list(explosion_list) == 1;
}

// Contact leaves it resting: fall 5.
bool grenade_meets(float x, float y) {
    GrenadeRecord& g = add_grenade(x, y, 180);
    update_grenades();
    return g.fall == 5;
}

// A falling package draws its jitter and its sinking (which a float that far
// out may not show); a held one draws nothing.
bool package_meets(float x, float y) {
    add_pickup(x, y).amount = 10;
    pf::seed_random(5);
    const int32_t first = pf::random(1000000);
    pf::seed_random(5);
    update_pickups();
    return pf::random(1000000) == first;
}

const Kind KINDS[] = {
    {"rocket", rocket_meets}, {"grenade", grenade_meets}, {"package", package_meets}};

// 2^32 + 500, which a float holds as 2^32 + 512: wrapped into an int32 it
// would be 512.
constexpr float FAR = 4294967796.0f;
// Floats just below 2^31 (2^31 - 128 is the highest), which an int32 holds.
constexpr float TOP = 2147483392.0f, TOP_CORNER = 2147483520.0f;

struct FarCase {
    const char* name;
    float x, y;                    // the object
    float x1, y1, x2, y2, x3, y3;  // the triangle, rock
    bool meets;
};

// The ground triangle near the origin holds (500 to 530, 500 to 530), where
// the far points would land wrapped; the far triangle, wrapped, would cover
// the object at (500, 500).
const FarCase CASES[] = {
    {"far_right_of_the_ground", FAR, 500, -1000, 400, 3000, 400, 1000, 3000, false},
    {"far_below_the_ground", 500, FAR, -1000, 400, 3000, 400, 1000, 3000, false},
    {"at_the_origin_with_the_triangle_far_right", 500, 500, FAR - 1536, 400, FAR + 2560, 400, FAR,
     3000, false},
    {"just_inside_the_range_in_a_triangle_there", TOP, 500, TOP_CORNER - 65536, 400, TOP_CORNER,
     400, TOP_CORNER, 3000, true},
};

using Param = std::tuple<Kind, FarCase>;

class FarPoints : public ::testing::TestWithParam<Param> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_projectile_world();
        map_width = 1e10f;
        map_height = 1e10f;
    }
    GameHarness game;
};

TEST_P(FarPoints, MeetOnlyTheTrianglesTheyLieIn) {
    const auto& [kind, c] = GetParam();
    add_triangle(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, 1);
    EXPECT_EQ(kind.meets(c.x, c.y), c.meets);
}

INSTANTIATE_TEST_SUITE_P(Limits, FarPoints,
                         ::testing::Combine(::testing::ValuesIn(KINDS), ::testing::ValuesIn(CASES)),
                         [](const ::testing::TestParamInfo<Param>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
