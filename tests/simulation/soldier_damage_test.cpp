// The damage step of a soldier's update: enemy rockets, packs, explosions and
// bleeding, with the random draws in the game's order.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "platform/clock.h"

#include "core/world.h"

#include "simulation/soldiers/soldier_steps.h"

#include "tests/simulation/damage_world.h"
#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"
#include "tests/support/rocket_builder.h"

namespace {

class DamageStep : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_damage_world();
    }
    GameHarness game;
};

// [SECTION] rockets and explosions

enum class Source { Rocket, Explosion };

struct HitCase {
    const char* label;
    Source source;
    int soldier_team;
    int rocket_team;  // rockets only; explosions have no team
    float d;          // from the soldier's point to the rocket's or explosion's
    int count;        // rockets or explosions at that place
    int health;       // at the start
    int steps;
    int expect_health;
    int expect_rockets_left;
    float below = 0;  // and this far below the soldier's point
};

void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.label;
}

class Hits : public DamageStep, public ::testing::WithParamInterface<HitCase> {};

// A rocket hit sets health to 0 and leaves an explosion whose centre is
// close enough to take 101 (d 0) or 51 (d 14) more in the same step.
// Explosions take 101 within 20 pixels, 51 within 40, 11 within 60 and 1
// within 70, whatever the team, in every step. A sum past -128 stays there.
TEST_P(Hits, TakeHealthByDistanceAndTeam) {
    const HitCase& c = GetParam();
    SoldierRecord& s = add_soldier(1000, 500, "Kolo", c.soldier_team);
    s.health = int8_t(c.health);
    for (int i = 0; i < c.count; ++i) {
        if (c.source == Source::Rocket)
            add_rocket({.x = s.x + 8 + c.d, .y = s.y + 12 + c.below, .team = c.rocket_team});
        else
            add_explosion_beside(s, c.d).y += c.below;
    }
    const int explosions_before = count_list(explosion_list);
    for (int i = 0; i < c.steps; ++i) apply_soldier_damage(s);
    EXPECT_EQ(s.health, c.expect_health);
    EXPECT_EQ(count_list(rocket_list), c.expect_rockets_left);
    const int hits = c.source == Source::Rocket ? c.count - c.expect_rockets_left : 0;
    EXPECT_EQ(count_list(explosion_list), explosions_before + hits);
}

constexpr Source R = Source::Rocket, E = Source::Explosion;

INSTANTIATE_TEST_SUITE_P(
    DamageStep, Hits,
    ::testing::Values(HitCase{"EnemyRocketDirect", R, 1, 2, 0, 1, 100, 1, -101, 0},
                      HitCase{"EnemyRocketAtTheEdgeOfReach", R, 1, 2, 14.5f, 1, 100, 1, -51, 0},
                      HitCase{"EnemyRocketBehind", R, 1, 2, -14, 1, 100, 1, -101, 0},
                      HitCase{"RocketJustOutOfReach", R, 1, 2, 15, 1, 100, 1, 100, 1},
                      HitCase{"OwnTeamRocketPassesThrough", R, 1, 1, 0, 1, 100, 1, 100, 1},
                      HitCase{"NeutralHitByTeam1Rocket", R, 0, 1, 0, 1, 100, 1, -101, 0},
                      HitCase{"NeutralRocketHitsTeam2", R, 2, 0, 0, 1, 100, 1, -101, 0},
                      HitCase{"NeutralRocketPassesNeutral", R, 0, 0, 0, 1, 100, 1, 100, 1},
                      // two hits and two explosions: 0 - 101 - 101 stays at -128
                      HitCase{"TwoEnemyRocketsStayDead", R, 1, 2, 0, 2, 100, 1, -128, 0},
                      HitCase{"ExplosionAtTheCentre", E, 1, 0, 0, 1, 100, 1, -1, 0},
                      HitCase{"ExplosionInside20", E, 1, 0, 19.5f, 1, 100, 1, -1, 0},
                      HitCase{"ExplosionAt20", E, 1, 0, 20, 1, 100, 1, 49, 0},
                      HitCase{"ExplosionInside40", E, 2, 0, 39.5f, 1, 100, 1, 49, 0},
                      HitCase{"ExplosionAt40", E, 2, 0, 40, 1, 100, 1, 89, 0},
                      HitCase{"ExplosionInside60", E, 0, 0, 59.5f, 1, 100, 1, 89, 0},
                      HitCase{"ExplosionAt60", E, 0, 0, 60, 1, 100, 1, 99, 0},
                      HitCase{"ExplosionInside70", E, 3, 0, 69.5f, 1, 100, 1, 99, 0},
                      HitCase{"ExplosionAt70", E, 3, 0, 70, 1, 100, 1, 100, 0},
                      // Below the soldier: the explosion's centre is 16 down
                      // from its corner, the soldier's point 16 down from his.
                      HitCase{"ExplosionInside20Below", E, 1, 0, 0, 1, 100, 1, -1, 0, 19.5f},
                      HitCase{"ExplosionAt20Below", E, 1, 0, 0, 1, 100, 1, 49, 0, 20},
                      HitCase{"EnemyRocketInReachBelow", R, 1, 2, 0, 1, 100, 1, -51, 0, 14.5f},
                      HitCase{"EnemyRocketOutOfReachBelow", R, 1, 2, 0, 1, 100, 1, 100, 1, 15},
                      HitCase{"ExplosionHurtsInEveryStep", E, 1, 0, 65, 1, 100, 3, 97, 0},
                      HitCase{"ExplosionHurtsInEveryStepAt30", E, 1, 0, 30, 1, 100, 2, -2, 0},
                      // 100 - 303 would wrap to 53: the soldier stays dead instead
                      HitCase{"ThreeExplosionsStayDead", E, 1, 0, 0, 3, 100, 1, -128, 0},
                      HitCase{"DeadStaysDead", E, 1, 0, 65, 1, -128, 1, -128, 0},
                      HitCase{"FarBelowDeathStaysThere", E, 1, 0, 0, 1, -100, 1, -128, 0}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.label); });

// What one blood drop should be.
struct Drop {
    float x, y, direction, vertical_speed;
};

std::vector<Drop> drops_in_list() {
    std::vector<Drop> drops;
    for (const BloodDropRecord& d : blood_list)
        drops.push_back({d.x, d.y, d.direction, d.vertical_speed});
    return drops;
}

void expect_same_drops(const std::vector<Drop>& expected) {
    const std::vector<Drop> got = drops_in_list();
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].x, expected[i].x) << "drop " << i;
        EXPECT_EQ(got[i].y, expected[i].y) << "drop " << i;
        EXPECT_EQ(got[i].direction, expected[i].direction) << "drop " << i;
        EXPECT_EQ(got[i].vertical_speed, expected[i].vertical_speed) << "drop " << i;
    }
}

// The bleeding of a soldier at health h, drawn as the step draws it.
void replay_bleeding(std::vector<Drop>& drops, const SoldierRecord& s, int& h) {
    if (h >= 30) return;
    if (pf::random(30) == 0 && h > 1) h -= 1;
    for (int k = 1; k <= 30 - h; k += 10) {
        const float direction = float(pf::random(360));
        const float vertical_speed = float(pf::random(3));
        drops.push_back({s.x + 12, s.y + 5, direction, vertical_speed});
    }
}

struct SprayCase {
    const char* label;
    float angle;
    int flies_right;
};

void PrintTo(const SprayCase& c, std::ostream* os) {
    *os << c.label;
}

class RocketSpray : public DamageStep, public ::testing::WithParamInterface<SprayCase> {};

// 50 to 100 drops, the bound drawn anew before each, spraying back along the
// flight; then the soldier, now far below 30, bleeds.
TEST_P(RocketSpray, DrawsTheDropsInTheGamesOrder) {
    blood_enabled = 1;
    SoldierRecord& s = add_soldier(1000, 500, "Kolo", 1);
    const RocketRecord& r = add_rocket({.x = s.x + 8,
                                        .y = s.y + 12,
                                        .angle = GetParam().angle,
                                        .flies_right = GetParam().flies_right,
                                        .team = 2});
    const float back = GetParam().flies_right == 1 ? GetParam().angle - 180 : GetParam().angle;
    const float rx = r.x, ry = r.y;
    for (uint64_t seed : {1u, 2u, 77u}) {
        clear_list(blood_list);
        clear_list(explosion_list);
        if (count_list(rocket_list) == 0)
            add_rocket({.x = rx,
                        .y = ry,
                        .angle = GetParam().angle,
                        .flies_right = GetParam().flies_right,
                        .team = 2});
        s.health = 100;
        pf::seed_random(seed);
        std::vector<Drop> expected;
        for (int k = 1; k <= 50 + pf::random(50); ++k) {
            const float direction = back + float(pf::random(90)) - 45;
            const float vertical_speed = float(pf::random(10) - 5);
            expected.push_back({rx + 8, ry + 12, direction, vertical_speed});
        }
        const size_t spray = expected.size();
        int h = -101;
        replay_bleeding(expected, s, h);
        const int32_t next = pf::random(1000000);

        pf::seed_random(seed);
        apply_soldier_damage(s);
        EXPECT_GE(spray, 50u);
        EXPECT_LE(spray, 100u);
        expect_same_drops(expected);
        EXPECT_EQ(s.health, h);
        EXPECT_EQ(pf::random(1000000), next) << "the step drew more or fewer numbers";
        ASSERT_EQ(count_list(explosion_list), 1);
        EXPECT_EQ(explosion_list.begin()->angle, 45 - GetParam().angle);
        EXPECT_EQ(explosion_list.begin()->frame, 0);
        EXPECT_EQ(explosion_list.begin()->x, rx);
        EXPECT_EQ(explosion_list.begin()->y, ry);
    }
}

INSTANTIATE_TEST_SUITE_P(DamageStep, RocketSpray,
                         ::testing::Values(SprayCase{"FliesLeft", 30, 0},
                                           SprayCase{"FliesRight", 210.5f, 1}),
                         [](const ::testing::TestParamInfo<SprayCase>& info) {
                             return std::string(info.param.label);
                         });

// Without blood the hit draws nothing and hurts the same.
TEST_F(DamageStep, WithoutBloodNoDropsAndTheSameDamage) {
    SoldierRecord& s = add_soldier(1000, 500, "Kolo", 1);
    add_rocket({.x = s.x + 8, .y = s.y + 12, .angle = 30, .team = 2});
    pf::seed_random(5);
    pf::random(30);  // the bleeding's, the only draw
    const int32_t next = pf::random(1000000);
    pf::seed_random(5);
    apply_soldier_damage(s);
    EXPECT_EQ(s.health, -101);
    EXPECT_EQ(count_list(blood_list), 0);
    EXPECT_EQ(pf::random(1000000), next);
}

// A rocket whose angle is not a number leaves an explosion and drops whose
// angles are numbers.
TEST_F(DamageStep, ARocketAngleThatIsNotANumberStaysOutOfTheEffects) {
    blood_enabled = 1;
    for (float angle :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity()}) {
        clear_list(blood_list);
        clear_list(explosion_list);
        SoldierRecord& s = add_soldier(1000, 500, "Kolo", 1);
        add_rocket({.x = s.x + 8, .y = s.y + 12, .angle = angle, .flies_right = 1, .team = 2});
        apply_soldier_damage(s);
        ASSERT_EQ(count_list(explosion_list), 1);
        EXPECT_TRUE(std::isfinite(explosion_list.begin()->angle));
        ASSERT_GE(count_list(blood_list), 50);
        for (const BloodDropRecord& d : blood_list) {
            ASSERT_TRUE(std::isfinite(d.direction));
            ASSERT_TRUE(std::isfinite(d.x) && std::isfinite(d.y));
        }
        clear_list(soldier_list);
    }
}

// [SECTION] packs

struct PackCase {
    const char* label;
    int kind;
    int health, rockets, amount;
    float reach;  // from the soldier's point to the pack's
    int steps;
    int expect_health, expect_rockets, expect_amount;
    float below = 0;  // and this far below the soldier's point
};

void PrintTo(const PackCase& c, std::ostream* os) {
    *os << c.label;
}

class Packs : public DamageStep, public ::testing::WithParamInterface<PackCase> {};

// One unit per pack per step, up to 100; rockets only to a soldier who has
// some. Empty packs are the pickup pass's to remove.
TEST_P(Packs, GiveOneUnitPerStepUpToTheLimit) {
    const PackCase& c = GetParam();
    SoldierRecord& s = add_soldier(1000, 500, "Kolo", 1);
    s.health = int8_t(c.health);
    s.rockets = int8_t(c.rockets);
    const PickupRecord& p =
        add_pickup(s.x + 7 - 4 + c.reach, s.y + 16 - 4 + c.below, c.kind, c.amount);
    for (int i = 0; i < c.steps; ++i) apply_soldier_damage(s);
    EXPECT_EQ(s.health, c.expect_health);
    EXPECT_EQ(s.rockets, c.expect_rockets);
    EXPECT_EQ(p.amount, c.expect_amount);
}

INSTANTIATE_TEST_SUITE_P(
    DamageStep, Packs,
    ::testing::Values(PackCase{"MedkitHealsOnePerStep", 0, 90, 0, 50, 0, 5, 95, 0, 45},
                      PackCase{"MedkitStopsAt100", 0, 97, 0, 50, 0, 10, 100, 0, 47},
                      PackCase{"MedkitGivesNothingAtFullHealth", 0, 100, 5, 50, 0, 3, 100, 5, 50},
                      PackCase{"MedkitGivesNothingAboveFull", 0, 120, 5, 50, 0, 3, 120, 5, 50},
                      PackCase{"MedkitInsideReach", 0, 50, 0, 10, 24.5f, 1, 51, 0, 9},
                      PackCase{"MedkitOutOfReach", 0, 50, 0, 10, 25, 1, 50, 0, 10},
                      PackCase{"MedkitBelowReach", 0, 50, 0, 10, -24.5f, 1, 51, 0, 9},
                      // The pack's point is 4 down from its corner, the
                      // soldier's 16 down from his.
                      PackCase{"MedkitInsideReachBelow", 0, 50, 0, 10, 0, 1, 51, 0, 9, 24.5f},
                      PackCase{"MedkitOutOfReachBelow", 0, 50, 0, 10, 0, 1, 50, 0, 10, 25},
                      // the pack pass removes it later in the frame
                      PackCase{"EmptyMedkitStillGives", 0, 50, 0, 0, 0, 1, 51, 0, -1},
                      PackCase{"LowestAmountStaysLowest", 0, 50, 0, -128, 0, 2, 52, 0, -128},
                      PackCase{"AmmunitionGivesOnePerStep", 1, 100, 10, 20, 0, 5, 100, 15, 15},
                      PackCase{"AmmunitionStopsAt100", 1, 30, 98, 20, 0, 5, 30, 100, 18},
                      PackCase{"AmmunitionNeedsARocketAlready", 1, 30, 0, 20, 0, 5, 30, 0, 20},
                      PackCase{"AmmunitionNotForNegativeRockets", 1, 30, -5, 20, 0, 5, 30, -5, 20},
                      PackCase{"AmmunitionForOneRocket", 1, 30, 1, 20, 0, 1, 30, 2, 19},
                      PackCase{"AmmunitionOutOfReach", 1, 30, 10, 20, 25, 1, 30, 10, 20},
                      PackCase{"UnknownKindGivesNothing", 2, 30, 10, 20, 0, 3, 30, 10, 20}),
    [](const ::testing::TestParamInfo<PackCase>& info) { return std::string(info.param.label); });

TEST_F(DamageStep, EveryPackWithinReachGivesOne) {
    SoldierRecord& s = add_soldier(1000, 500, "Kolo", 1);
    s.health = 40;
    s.rockets = 5;
    const PickupRecord& a = add_pickup(s.x + 3, s.y + 12, 0, 10);
    const PickupRecord& b = add_pickup(s.x + 13, s.y + 12, 0, 10);
    const PickupRecord& c = add_pickup(s.x - 7, s.y + 12, 1, 10);
    apply_soldier_damage(s);
    EXPECT_EQ(s.health, 42);
    EXPECT_EQ(s.rockets, 6);
    EXPECT_EQ(a.amount, 9);
    EXPECT_EQ(b.amount, 9);
    EXPECT_EQ(c.amount, 9);
}

// The pack comes before the explosions: at full health the medkit gives
// nothing, and then the explosion 65 pixels off takes 1.
TEST_F(DamageStep, APackIsTakenFromBeforeTheExplosionsHurt) {
    SoldierRecord& s = add_soldier(1000, 500, "Kolo", 1);
    const PickupRecord& p = add_pickup(s.x + 3, s.y + 12, 0, 10);
    add_explosion_beside(s, 65);
    apply_soldier_damage(s);
    EXPECT_EQ(s.health, 99);
    EXPECT_EQ(p.amount, 10);
}

// In the running game: the soldier pass takes from the pack before the pack
// pass moves it.
TEST_F(DamageStep, TheSoldierPassTakesOneUnitPerFrame) {
    SoldierRecord& s = add_soldier(1000, 500, "Kolo", 0);
    s.health = 60;
    const PickupRecord& p = add_pickup(s.x + 3, s.y + 12, 0, 30);
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(s.health, 61);
    EXPECT_EQ(p.amount, 29);
}

// [SECTION] bleeding

struct BleedCase {
    int health;
    int drops;
};

void PrintTo(const BleedCase& c, std::ostream* os) {
    *os << "health " << c.health << ", " << c.drops << " drops";
}

class Bleeding : public DamageStep, public ::testing::WithParamInterface<BleedCase> {};

// One drop more for every 10 points below 30, at (x + 12, y + 5); the health
// loss of one in 31 steps comes first.
TEST_P(Bleeding, DropsGrowWithTheWound) {
    blood_enabled = 1;
    SoldierRecord& s = add_soldier(1000, 500, "Kolo", 1);
    int kept_health = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        clear_list(blood_list);
        s.health = int8_t(GetParam().health);
        pf::seed_random(seed);
        std::vector<Drop> expected;
        int h = GetParam().health;
        replay_bleeding(expected, s, h);
        const int32_t next = pf::random(1000000);
        pf::seed_random(seed);
        apply_soldier_damage(s);
        ASSERT_EQ(s.health, h) << "seed " << seed;
        ASSERT_NO_FATAL_FAILURE(expect_same_drops(expected));
        ASSERT_EQ(pf::random(1000000), next) << "seed " << seed;
        EXPECT_GE(s.health, GetParam().health > 1 ? GetParam().health - 1 : GetParam().health);
        if (s.health == GetParam().health) {
            EXPECT_EQ(count_list(blood_list), GetParam().drops);
            kept_health += 1;
        }
    }
    EXPECT_GT(kept_health, 0);
}

INSTANTIATE_TEST_SUITE_P(DamageStep, Bleeding,
                         ::testing::Values(BleedCase{30, 0}, BleedCase{29, 1}, BleedCase{20, 1},
                                           BleedCase{19, 2}, BleedCase{10, 2}, BleedCase{9, 3},
                                           BleedCase{1, 3}, BleedCase{0, 3}, BleedCase{-1, 4},
                                           BleedCase{-128, 16}),
                         [](const ::testing::TestParamInfo<BleedCase>& info) {
                             const int h = info.param.health;
                             return (h < 0 ? "Minus" + std::to_string(-h) : std::to_string(h)) +
                                    "Health";
                         });

TEST_F(DamageStep, BleedingAloneNeverKills) {
    SoldierRecord& s = add_soldier(1000, 500, "Kolo", 1);
    s.health = 5;
    pf::seed_random(3);
    for (int i = 0; i < 3000; ++i) apply_soldier_damage(s);
    EXPECT_EQ(s.health, 1);
}

TEST_F(DamageStep, BleedingWithoutBloodLosesHealthTheSame) {
    SoldierRecord& s = add_soldier(1000, 500, "Kolo", 1);
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        s.health = 25;
        pf::seed_random(seed);
        const int expected = pf::random(30) == 0 ? 24 : 25;
        const int32_t next = pf::random(1000000);
        pf::seed_random(seed);
        apply_soldier_damage(s);
        ASSERT_EQ(s.health, expected);
        ASSERT_EQ(pf::random(1000000), next);
    }
    EXPECT_EQ(count_list(blood_list), 0);
}

}  // namespace
