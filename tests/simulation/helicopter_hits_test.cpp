// Bullets and rockets through the hit polygon, and the smoke of a damaged
// hull.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"

#include "core/world.h"

#include "simulation/helicopters/helicopter_steps.h"

#include "tests/simulation/helicopter_world.h"
#include "tests/support/game_harness.h"
#include "tests/support/rocket_builder.h"

namespace {

// Fixture for the hit and smoke tests: each test gets a started game and an emptied helicopter
// world, so bullet, rocket, explosion and smoke lists hold only what the test adds.
class HelicopterHits : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_helicopter_world();
    }
    GameHarness game;
};

// One probe point for the cobra's hit polygon. ox and oy are offsets from the box centre of a
// level hull facing right; level_x and level_y turn them into world coordinates.
struct PointCase {
    const char* label;
    int facing_left;
    float ox, oy;  // from the box centre
    bool inside;
};

void PrintTo(const PointCase& c, std::ostream* os) {
    *os << c.label;
}

class CobraPolygon : public HelicopterHits, public ::testing::WithParamInterface<PointCase> {};

// The cobra's polygon: (-92, 3), (-36, -7), (-32, -23), (73, -18), (90, 21).
TEST_P(CobraPolygon, EnemyBulletHitsOnlyInside) {
    const PointCase& c = GetParam();
    // The helicopter is team 2 and the bullet team 1, so an enemy bullet is taken out of the list
    // only when it lands inside the polygon.
    HelicopterRecord& h = add_flying_helicopter(1000, 500, "cobra", 2);
    h.facing_left = int8_t(c.facing_left);
    add_bullet(level_x(h, c.ox), level_y(h, c.oy), 1);
    hit_helicopter(h);
    EXPECT_EQ(count_list(bullet_list), c.inside ? 0 : 1);
}

// Facing left mirrors the polygon about the centre's upright line, so the tail spot (80, 10) is
// inside facing right, and facing left it moves to (-80, 10).
INSTANTIATE_TEST_SUITE_P(Points, CobraPolygon,
                         ::testing::Values(PointCase{"Centre", 0, 0, 0, true},
                                           PointCase{"UnderTheBelly", 0, 0, 15, false},
                                           PointCase{"JustBelowTheTop", 0, 50, -19, true},
                                           PointCase{"JustAboveTheTop", 0, 50, -20, false},
                                           // The outline has a notch at V1; the line of its first
                                           // side, drawn on, cuts the body's upper part away.
                                           PointCase{"AboveTheFirstSidesLine", 0, 0, -16, false},
                                           PointCase{"TailFacingRight", 0, 80, 10, true},
                                           PointCase{"TailSpotFacingLeft", 1, 80, 10, false},
                                           PointCase{"MirroredTailFacingLeft", 1, -80, 10, true},
                                           PointCase{"BeyondTheNose", 0, 95, 10, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// most is the bound each enemy bullet passes to pf::random for its damage, one value per model.
struct DamageCase {
    const char* model;
    int most;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.model;
}

class BulletDamage : public HelicopterHits, public ::testing::WithParamInterface<DamageCase> {};

// Every enemy bullet inside takes a fresh random(most), in list order.
TEST_P(BulletDamage, EachBulletTakesAFreshDraw) {
    const DamageCase& c = GetParam();
    // Seed 77 is replayed with four draws bounded by most, then one more draw. That extra draw
    // later shows that hit_helicopter made exactly four draws, none for the own-team bullet.
    pf::seed_random(77);
    int expected = 100;
    for (int i = 0; i < 4; ++i) expected -= pf::random(c.most);
    const int next_draw = pf::random(1000);
    pf::seed_random(77);
    HelicopterRecord& h = add_flying_helicopter(1000, 500, c.model, 2);
    // The four enemy bullets sit 0 to 3 pixels right of the centre, all inside every model's
    // polygon, so each one hits and takes its own draw.
    for (int i = 0; i < 4; ++i) add_bullet(level_x(h, float(i)), level_y(h, 0), 3);
    add_bullet(level_x(h, 0), level_y(h, 0), 2);  // its own team's passes through
    hit_helicopter(h);
    EXPECT_EQ(h.health, expected);
    ASSERT_EQ(count_list(bullet_list), 1);
    EXPECT_EQ(bullet_list.begin()->team, 2);
    // This matches only if no draw was made beyond the four hits.
    EXPECT_EQ(pf::random(1000), next_draw);
}

INSTANTIATE_TEST_SUITE_P(Models, BulletDamage,
                         ::testing::Values(DamageCase{"cobra", 5}, DamageCase{"huey", 10},
                                           DamageCase{"Schweizer", 20}),
                         [](const auto& info) { return std::string(info.param.model); });

// Bullets enough to take the health far below the int8 range leave it at
// its lowest, not wrapped round to a healthy value.
TEST_F(HelicopterHits, HealthDoesNotWrapUnderManyBullets) {
    HelicopterRecord& h = add_flying_helicopter(1000, 500, "Schweizer", 2);
    // Starting at 10, two hundred hits push the health far below zero. A wrapped int8 would come
    // out positive and fail the first check.
    h.health = 10;
    for (int i = 0; i < 200; ++i) add_bullet(level_x(h, 0), level_y(h, 0), 1);
    hit_helicopter(h);
    EXPECT_LT(h.health, 0);
    EXPECT_EQ(count_list(bullet_list), 0);
}

TEST_F(HelicopterHits, EmptyHelicopterIsNeverHit) {
    // Team 0 with no pilot: neither the enemy bullet nor the rocket is consumed, and the health
    // stays at 100.
    HelicopterRecord& h = add_flying_helicopter(1000, 500, "huey", 0);
    add_bullet(level_x(h, 0), level_y(h, 0), 1);
    add_rocket({.x = level_x(h, 0), .y = level_y(h, 0), .team = 1});
    hit_helicopter(h);
    EXPECT_EQ(h.health, 100);
    EXPECT_EQ(count_list(bullet_list), 1);
    EXPECT_EQ(count_list(rocket_list), 1);
}

TEST_F(HelicopterHits, EnemyRocketDestroysWithoutExplosion) {
    HelicopterRecord& h = add_flying_helicopter(1000, 500, "huey", 2);
    add_rocket({.x = level_x(h, 0), .y = level_y(h, 0), .team = 2});    // own team: stays
    add_rocket({.x = level_x(h, 0), .y = level_y(h, 100), .team = 1});  // outside: stays
    add_rocket({.x = level_x(h, 1), .y = level_y(h, 0), .team = 1});
    hit_helicopter(h);
    // One enemy rocket inside sets the health to -1 at once, however high it was. The own-team
    // rocket and the one 100 pixels below both stay in the list.
    EXPECT_EQ(h.health, -1);
    EXPECT_EQ(count_list(rocket_list), 2);
    EXPECT_EQ(count_list(explosion_list), 0);
}

TEST_F(HelicopterHits, UnknownModelIsNeverHit) {
    // The lowercase name matches none of the model names, which are compared exactly. The
    // helicopter has no polygon, so the rocket does nothing.
    HelicopterRecord& h = add_flying_helicopter(1000, 500, "schweizer", 2);
    add_rocket({.x = level_x(h, 0), .y = level_y(h, 0), .team = 1});
    hit_helicopter(h);
    EXPECT_EQ(h.health, 100);
}

// The polygon turns with the tilt about the box centre: turned by 90 degrees
// the cobra's tail (80, 10) lies at (-10, 80).
TEST_F(HelicopterHits, PolygonTurnsWithTheTilt) {
    HelicopterRecord& h = add_flying_helicopter(1000, 500, "cobra", 2);
    // At 90 degrees the unturned tail spot falls outside and survives. The turned spot (-10, 80)
    // is inside and its bullet is consumed.
    h.tilt = 90;
    add_bullet(level_x(h, 80), level_y(h, 10), 1);
    add_bullet(level_x(h, -10), level_y(h, 80), 1);
    hit_helicopter(h);
    ASSERT_EQ(count_list(bullet_list), 1);
    EXPECT_EQ(bullet_list.begin()->x, level_x(h, 80));
}

// smoking_corners is how many of V0 to V3, counted from V0, may emit puffs at this health.
struct SmokeCase {
    const char* label;
    const char* model;
    int health;
    int smoking_corners;
};

void PrintTo(const SmokeCase& c, std::ostream* os) {
    *os << c.label;
}

class DamageSmoke : public HelicopterHits, public ::testing::WithParamInterface<SmokeCase> {};

// Offsets of V0 to V3 of each model, facing right.
std::vector<std::pair<float, float>> smoke_corners(const std::string& model) {
    if (model == "cobra") return {{-92, 3}, {-36, -7}, {-32, -23}, {73, -18}};
    if (model == "huey") return {{-100, -11}, {-3, -25}, {77, -20}, {96, 11}};
    return {{-34, -3}, {-2, -22}, {20, -1}, {1, 15}};
}

// Below 50 the first corner smokes, below 40 the second, below 30 the third,
// below 20 all four; each puff lives 50 to 100 frames.
TEST_P(DamageSmoke, ComesFromTheCornersOfItsHealth) {
    const SmokeCase& c = GetParam();
    HelicopterRecord& h = add_flying_helicopter(1000, 500, c.model, 2);
    h.health = int8_t(c.health);
    const auto corners = smoke_corners(c.model);
    // allowed holds the world positions of the corners that may smoke; seen collects where puffs
    // actually appear. Requiring seen == allowed rules out stray puffs and also any smoking corner
    // that never puffed.
    std::set<std::pair<float, float>> allowed, seen;
    for (int k = 0; k < c.smoking_corners; ++k)
        allowed.insert(
            {level_x(h, corners[size_t(k)].first), level_y(h, corners[size_t(k)].second)});
    pf::seed_random(5);
    // Forty frames under seed 5 give each allowed corner enough draws to puff at least once.
    for (int frame = 0; frame < 40; ++frame) smoke_damaged_helicopter(h);
    for (const SmokeRecord& puff : smoke_list) {
        EXPECT_TRUE(allowed.count({puff.x, puff.y})) << "puff at " << puff.x << ", " << puff.y;
        EXPECT_GE(puff.life, 50);
        EXPECT_LE(puff.life, 100);
        seen.insert({puff.x, puff.y});
    }
    EXPECT_EQ(seen, allowed);
}

// A health of exactly 50 is not below 50, so no corner smokes. The names in each label give the
// expected corner count.
INSTANTIATE_TEST_SUITE_P(Healths, DamageSmoke,
                         ::testing::Values(SmokeCase{"HealthyHueyNone", "huey", 50, 0},
                                           SmokeCase{"Huey45FromTheFirst", "huey", 45, 1},
                                           SmokeCase{"Cobra39FromTwo", "cobra", 39, 2},
                                           SmokeCase{"Schweizer29FromThree", "Schweizer", 29, 3},
                                           SmokeCase{"Huey5FromAllFour", "huey", 5, 4},
                                           SmokeCase{"UnknownModelNone", "Cobra", 5, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

// One corner: puffs while a fresh random(5) is at least 1, 2, 3...; each
// puff draws its life right after its test.
TEST_F(HelicopterHits, SmokeDrawsInTheGamesOrder) {
    HelicopterRecord& h = add_flying_helicopter(1000, 500, "huey", 2);
    h.health = 45;
    pf::seed_random(9);
    std::vector<int> lives;
    // This replays the step's draw order with seed 9. With draws of random(5) of 3 and then 1, the
    // loop makes two puffs (3 >= 1, then 1 < 2 stops it) and draws a life of 50 + random(50) after
    // each passing test.
    for (int i = 1; pf::random(5) >= i; ++i) lives.push_back(50 + pf::random(50));
    const int next_draw = pf::random(1000);
    pf::seed_random(9);
    smoke_damaged_helicopter(h);
    std::vector<int> made;
    for (const SmokeRecord& puff : smoke_list) made.push_back(puff.life);
    EXPECT_EQ(made, lives);
    // If the step drew more or fewer numbers than the replay, the next draw would differ.
    EXPECT_EQ(pf::random(1000), next_draw);
}

}  // namespace
