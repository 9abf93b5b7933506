// The pickup pass: packages fall, shaking sideways, until solid ground holds
// them, and are removed when empty or out of the world.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/numeric.h"
#include "core/world.h"

#include "simulation/passes.h"

#include "tests/simulation/damage_world.h"
#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

namespace {

constexpr int MEDKIT = 0, ROCKETS = 1;
constexpr float FLOOR = 1000;  // top side of the rock floor
// Terrain piece 3 at PIECE_Y, 2000 wide, its ground from row 60 down.
constexpr int PIECE = 3;
constexpr float PIECE_Y = 800, GROUND = PIECE_Y + 60;

class PickupPass : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_damage_world();
        make_package_image(SPRITE_MEDKIT, 16, 16);
        make_package_image(SPRITE_ROCKET_PACK, 16, 16);
    }
    void add_ground_floor() { add_ground_piece(PIECE, 0, PIECE_Y, 2000, 200, 60); }
    GameHarness game;
};

// Held by the floor once a lower corner, rounded, is strictly inside it.
bool on_floor(const PickupRecord& p) {
    return to_int32(p.y + 16) > FLOOR;
}

// A falling package draws its jitter, then its sinking; a held one draws
// nothing and stays where it is.
TEST_F(PickupPass, FallsWithTheGamesDrawsUntilTheFloorHoldsIt) {
    add_rock_floor(FLOOR);
    PickupRecord& p = add_pickup(500, 900, MEDKIT, 10);
    int falling_steps = 0;
    bool jittered = false;
    for (uint64_t step = 1; step <= 400; ++step) {
        pf::seed_random(step);
        float x = p.x, y = p.y;
        if (!on_floor(p)) {
            x += float(pf::random(10) - 5);
            y += float(pf::random(2));
            falling_steps += 1;
        }
        const int32_t next = pf::random(1000000);
        jittered = jittered || x != p.x;
        pf::seed_random(step);
        update_pickups();
        ASSERT_EQ(p.x, x) << "step " << step;
        ASSERT_EQ(p.y, y) << "step " << step;
        ASSERT_EQ(pf::random(1000000), next) << "step " << step;
    }
    EXPECT_TRUE(on_floor(p));
    EXPECT_GE(p.y, FLOOR - 15);
    EXPECT_LE(p.y, FLOOR - 14);
    EXPECT_GE(falling_steps, 43);  // 85 pixels at 2 at most
    EXPECT_TRUE(jittered);
    EXPECT_EQ(count_list(pickup_list), 1);
}

// In the running game, on the ground pixels of a terrain piece: it stops
// where its image first reaches the ground row, and stays.
TEST_F(PickupPass, LandsOnATerrainPieceInTheRunningGame) {
    add_ground_floor();
    PickupRecord& p = add_pickup(1000, 700, ROCKETS, 10);
    ASSERT_EQ(game.frames(400), 400);
    const float x = p.x, y = p.y;
    EXPECT_GE(y, GROUND - 15);
    EXPECT_LE(y, GROUND - 14);
    EXPECT_GT(x, 1000 - 5 * 400);
    ASSERT_EQ(game.frames(50), 50);
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
}

// The state is worked out every frame: a crater under a resting package lets
// it fall again.
TEST_F(PickupPass, ACraterUnderARestingPackageLetsItFall) {
    add_ground_floor();
    PickupRecord& p = add_pickup(1000, GROUND - 10, MEDKIT, 10);
    update_pickups();
    EXPECT_EQ(p.y, GROUND - 10);
    ASSERT_TRUE(pf::start_drawing(pf::sprite_output(PIECE + TERRAIN_IMAGE_BAND)));
    pf::draw_box(900, 0, 300, 200, COLOUR_KEY_MAGENTA);
    pf::stop_drawing();
    for (int i = 0; i < 20; ++i) update_pickups();
    EXPECT_GT(p.y, GROUND - 10);
}

// Water does not hold a package: it sinks through and is removed once it has
// left the world at the bottom.
TEST_F(PickupPass, FallsThroughWaterAndOutOfTheWorld) {
    add_triangle(-2000, FLOOR, 6000, FLOOR, 2000, FLOOR + 3000, 3);
    add_pickup(500, FLOOR - 10, MEDKIT, 10);
    int steps = 0;
    while (count_list(pickup_list) == 1 && steps < 5000) {
        const float y = pickup_list.begin()->y;
        update_pickups();
        steps += 1;
        if (count_list(pickup_list) == 1) {
            ASSERT_GE(pickup_list.begin()->y, y);
        }
    }
    EXPECT_EQ(count_list(pickup_list), 0);
    EXPECT_GT(steps, 500);  // 1110 pixels at 2 at most
}

enum class Ground { RockTriangle, WaterTriangle, Piece };

struct KindCase {
    const char* label;
    int kind;
    Ground ground;
    bool expect_held;
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.label;
}

class Kinds : public PickupPass, public ::testing::WithParamInterface<KindCase> {};

// Both kinds rest alike on triangles; against a piece's ground each is its
// own image, and here the rocket pack's has no solid pixel. A kind of
// neither sort is taken as a medkit.
TEST_P(Kinds, RestOnSolidGroundByTheirImage) {
    const KindCase& c = GetParam();
    make_package_image(SPRITE_ROCKET_PACK, 16, 16, false);
    if (c.ground == Ground::Piece) add_ground_floor();
    if (c.ground == Ground::RockTriangle) add_rock_floor(GROUND);
    if (c.ground == Ground::WaterTriangle)
        add_triangle(-2000, GROUND, 6000, GROUND, 2000, GROUND + 3000, 4);
    PickupRecord& p = add_pickup(1000, GROUND - 8, c.kind, 10);
    for (int i = 0; i < 5; ++i) update_pickups();
    EXPECT_EQ(p.x == 1000 && p.y == GROUND - 8, c.expect_held);
    if (!c.expect_held) {
        EXPECT_GT(p.y, GROUND - 8);
    }
}

INSTANTIATE_TEST_SUITE_P(
    PickupPass, Kinds,
    ::testing::Values(KindCase{"MedkitOnRock", MEDKIT, Ground::RockTriangle, true},
                      KindCase{"RocketsOnRock", ROCKETS, Ground::RockTriangle, true},
                      KindCase{"MedkitInWater", MEDKIT, Ground::WaterTriangle, false},
                      KindCase{"RocketsInWater", ROCKETS, Ground::WaterTriangle, false},
                      KindCase{"MedkitOnAPiece", MEDKIT, Ground::Piece, true},
                      KindCase{"RocketsImageWithoutPixels", ROCKETS, Ground::Piece, false},
                      KindCase{"UnknownKindAsAMedkit", 7, Ground::Piece, true},
                      KindCase{"NegativeKindAsAMedkit", -1, Ground::Piece, true}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.label); });

struct CornerCase {
    const char* label;
    float x, y;  // from the package's corner
};

void PrintTo(const CornerCase& c, std::ostream* os) {
    *os << c.label;
}

class Corners : public PickupPass, public ::testing::WithParamInterface<CornerCase> {};

// A triangle holding one whole pixel holds the package when that pixel is
// one of its four corners, and lets it fall when it is a pixel beside.
TEST_P(Corners, EachCornerToThePixel) {
    const CornerCase& c = GetParam();
    for (const auto& [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        SCOPED_TRACE(testing::Message() << dx << ", " << dy);
        clear_list(triangle_list);
        clear_list(pickup_list);
        add_point_triangle(1000 + c.x + float(dx), 500 + c.y + float(dy));
        add_pickup(1000, 500, MEDKIT, 10);
        // A fall that draws no sideways step would stay where it was too.
        uint64_t seed = 1;
        for (;; ++seed) {
            pf::seed_random(seed);
            if (pf::random(10) != 5) break;
        }
        pf::seed_random(seed);
        update_pickups();
        const PickupRecord& p = *pickup_list.begin();
        EXPECT_EQ(p.x == 1000 && p.y == 500, dx == 0 && dy == 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    PickupPass, Corners,
    ::testing::Values(CornerCase{"TopLeft", 0, 0}, CornerCase{"TopRight", 16, 0},
                      CornerCase{"BottomLeft", 0, 16}, CornerCase{"BottomRight", 16, 16}),
    [](const ::testing::TestParamInfo<CornerCase>& info) { return std::string(info.param.label); });

struct RemovalCase {
    const char* label;
    float x, y;
    int amount;
    bool removed;
};

void PrintTo(const RemovalCase& c, std::ostream* os) {
    *os << c.label;
}

class Removal : public PickupPass, public ::testing::WithParamInterface<RemovalCase> {};

// On a rock triangle that holds every package of the table still, so that
// the limits are met exactly: empty packages, and packages more than 100
// pixels beyond the map (4000 x 2000), or at no number at all, are removed.
TEST_P(Removal, TakesEmptyPackagesAndThoseOutsideTheWorld) {
    const RemovalCase& c = GetParam();
    add_triangle(-20000, -20000, 40000, -20000, -20000, 40000);
    add_pickup(c.x, c.y, MEDKIT, c.amount);
    update_pickups();
    EXPECT_EQ(count_list(pickup_list) == 0, c.removed);
}

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    PickupPass, Removal,
    ::testing::Values(RemovalCase{"EmptyRemoved", 500, 500, 0, true},
                      RemovalCase{"OverdrawnRemoved", 500, 500, -5, true},
                      RemovalCase{"LowestRemoved", 500, 500, -128, true},
                      RemovalCase{"OneUnitKept", 500, 500, 1, false},
                      RemovalCase{"FullKept", 500, 500, 127, false},
                      RemovalCase{"AtTheRightLimitKept", 4100, 500, 10, false},
                      RemovalCase{"PastTheRightLimitRemoved", 4100.5f, 500, 10, true},
                      RemovalCase{"AtTheLeftLimitKept", -100, 500, 10, false},
                      RemovalCase{"PastTheLeftLimitRemoved", -100.5f, 500, 10, true},
                      RemovalCase{"AtTheBottomLimitKept", 500, 2100, 10, false},
                      RemovalCase{"PastTheBottomLimitRemoved", 500, 2100.5f, 10, true},
                      RemovalCase{"AtTheTopLimitKept", 500, -100, 10, false},
                      RemovalCase{"PastTheTopLimitRemoved", 500, -100.5f, 10, true},
                      RemovalCase{"NoNumberRemoved", NaN, 500, 10, true},
                      RemovalCase{"InfinityRemoved", 500, INF, 10, true},
                      RemovalCase{"MinusInfinityRemoved", -INF, 500, 10, true}),
    [](const ::testing::TestParamInfo<RemovalCase>& info) {
        return std::string(info.param.label);
    });

// Deleting while walking: every empty package goes, the others keep their
// order.
TEST_F(PickupPass, EmptyPackagesGoInOneWalkAndTheRestKeepTheirOrder) {
    add_triangle(-20000, -20000, 40000, -20000, -20000, 40000);
    for (int amount : {0, 11, 0, 0, 12, 0}) add_pickup(500, 500, MEDKIT, amount);
    update_pickups();
    std::vector<int> left;
    for (const PickupRecord& p : pickup_list) left.push_back(p.amount);
    EXPECT_EQ(left, (std::vector<int>{11, 12}));
}

// In the running game an empty package is gone after the first frame; while
// the world is stopped nothing moves or goes.
TEST_F(PickupPass, NothingHappensWhileTheWorldIsStopped) {
    add_pickup(500, 500, MEDKIT, 0);
    PickupRecord& falling = add_pickup(700, 500, ROCKETS, 5);
    simulation_running = 0;
    ASSERT_EQ(game.frames(3), 3);
    update_pickups();
    EXPECT_EQ(count_list(pickup_list), 2);
    EXPECT_EQ(falling.x, 700);
    EXPECT_EQ(falling.y, 500);
    simulation_running = 1;
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(count_list(pickup_list), 1);
    EXPECT_EQ(pickup_list.begin()->amount, 5);
}

}  // namespace
