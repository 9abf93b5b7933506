// The game's way of finding the triangles under the hull, the bullets and
// rockets in the hit polygon and the pilots' target candidates gives exactly
// what the plain walks give, random draws included, over many frames of
// random worlds.
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/clock.h"

#include "core/world.h"

#include "simulation/passes.h"
#include "simulation/search_methods.h"
#include "simulation/targeting/helicopter_targeting.h"

#include "tests/simulation/helicopter_world.h"
#include "tests/support/game_harness.h"

#include "tools/worldgen/ground_band.h"
#include "tools/worldgen/helicopter_field.h"
#include "tools/worldgen/soldier_hash.h"

namespace {

constexpr int FRAMES = 60;

// The hash after every frame, and a draw after the last.
std::vector<uint64_t> run(SearchMethod search, uint64_t seed) {
    worldgen::make_helicopter_field(seed, {60, 1500, 40, 60});
    set_search_methods({.helicopters = search});
    pf::seed_random(seed);
    std::vector<uint64_t> hashes;
    for (int f = 0; f < FRAMES; ++f) {
        update_helicopters();
        hashes.push_back(worldgen::helicopter_field_hash());
    }
    hashes.push_back(uint64_t(pf::random(1 << 20)));
    set_search_methods({.helicopters = SearchMethod::Game});
    return hashes;
}

class HelicopterSearchEquivalence : public ::testing::TestWithParam<uint64_t> {};

TEST_P(HelicopterSearchEquivalence, IndexedEqualsPlain) {
    GameHarness game;
    ASSERT_TRUE(game.started());
    clear_helicopter_world();
    const std::vector<uint64_t> plain = run(SearchMethod::Plain, GetParam());
    const int bullets_left = count_list(bullet_list),
              helicopters_left = count_list(helicopter_list);
    // A helicopter standing on the ground ends its frame level and without
    // sideways speed.
    int landed = 0;
    for (const HelicopterRecord& h : helicopter_list)
        landed += h.horizontal_speed == 0 && h.tilt == 0;
    const std::vector<uint64_t> indexed = run(SearchMethod::Game, GetParam());
    EXPECT_EQ(indexed, plain);
    // The worlds saw hits and landings, not only misses.
    EXPECT_LT(bullets_left, 1500);
    EXPECT_GT(helicopters_left, 0);
    EXPECT_GT(landed, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, HelicopterSearchEquivalence, ::testing::Values(1, 2, 3, 42));

// A fight: computer pilots that fire bullets and rockets into the lists
// during the pass and are shot down and step out, soldiers of every team
// around them, riders, names sought by the pilots (one borne by many), and
// soldiers nowhere or far out.
struct Battle {
    const char* name;
    uint64_t seed;
    // One soldier with a reach flag that is neither 0 nor 1.
    bool odd_flag;
};

void PrintTo(const Battle& battle, std::ostream* out) {
    *out << battle.name;
}

const char* const SHARED_NAME = "Kowalski";

void make_battle(const Battle& battle) {
    worldgen::make_helicopter_field(battle.seed, {60, 1500, 40, 60});
    clear_list(soldier_list);
    clear_list(guided_missile_list);
    std::mt19937_64 rng(battle.seed * 7919 + 1);
    std::uniform_int_distribution<int> percent(0, 99), team(0, 3), reload(0, 20), few(0, 6);
    std::uniform_real_distribution<float> along(0, 6000), above(0, 700);
    const int helicopters = count_list(helicopter_list);
    const int soldiers = 400;
    int i = 0;
    for (HelicopterRecord& h : helicopter_list) {
        ++i;
        if (h.team != 0 && percent(rng) < 80) {
            h.has_pilot = 1;
            h.pilot_name = "Pilot" + std::to_string(i % 50);
        }
        h.rockets = int8_t(few(rng));
        h.guided_missiles = int8_t(few(rng));
        h.rocket_reload = int8_t(reload(rng));
        h.guided_reload = int8_t(reload(rng));
        const int pick = percent(rng);
        if (pick < 40)
            h.target_name = "S" + std::to_string(percent(rng) * soldiers / 100);
        else if (pick < 55)
            h.target_name = SHARED_NAME;
        else if (pick < 60)
            h.target_name = "Pilot" + std::to_string(percent(rng) % 50);
    }
    for (int k = 0; k < soldiers; ++k) {
        SoldierRecord& s = *add_element(soldier_list);
        s.x = along(rng);
        s.y = worldgen::wavy_surface(s.x) - above(rng);
        const int pick = percent(rng);
        s.name = pick < 10 ? SHARED_NAME : pick < 15 ? "" : "S" + std::to_string(k);
        s.team = int8_t(team(rng));
        s.health = 100;
        s.has_target = int8_t(percent(rng) < 50);
        const int ride = percent(rng);
        if (ride < 25)
            s.riding_in = "Pilot" + std::to_string(percent(rng) % 50);
        else if (ride < 30)
            s.riding_in = " ";
    }
    SoldierRecord& nowhere = *select_element(soldier_list, soldiers / 3);
    nowhere.x = NAN;
    SoldierRecord& far = *select_element(soldier_list, soldiers / 2);
    far.x = 3e12f;
    if (battle.odd_flag) select_element(soldier_list, soldiers / 4)->has_target = 2;
    EXPECT_GT(helicopters, 0);
}

uint64_t battle_hash() {
    uint64_t hash = worldgen::mix(worldgen::helicopter_field_hash(), 0);
    hash = worldgen::mix(hash, float(worldgen::soldiers_hash() % 65521));
    for (const HelicopterRecord& h : helicopter_list)
        for (float v : {float(h.passengers), h.aim_x, h.aim_y, float(h.has_target), float(h.team),
                        float(h.has_pilot), float(h.rockets), float(h.guided_missiles)})
            hash = worldgen::mix(hash, v);
    for (const SoldierRecord& s : soldier_list)
        hash = worldgen::mix(hash, float(s.riding_in.size()));
    for (float v : {float(count_list(soldier_list)), float(count_list(rocket_list)),
                    float(count_list(guided_missile_list)), float(bullet_list.index()),
                    float(rocket_list.index()), float(soldier_list.index()),
                    float(helicopter_list.index()), float(scan_range)})
        hash = worldgen::mix(hash, v);
    return hash;
}

struct BattleRun {
    std::vector<uint64_t> hashes;
    int bullets_fired = 0, rockets_fired = 0, riders_counted = 0, targets_found = 0;
};

BattleRun run_battle(SearchMethod search, const Battle& battle) {
    make_battle(battle);
    set_search_methods({.helicopters = search});
    pf::seed_random(battle.seed);
    scan_range = 0;
    // Where the shots' lists stand before the pass: shots fired before any
    // hit test of the pass go in after that element.
    std::mt19937_64 rng(battle.seed);
    BattleRun run;
    for (int f = 0; f < FRAMES; ++f) {
        select_element(bullet_list, int64_t(rng() % uint64_t(count_list(bullet_list) + 1)) - 1);
        select_element(rocket_list, int64_t(rng() % uint64_t(count_list(rocket_list) + 1)) - 1);
        const int bullets = count_list(bullet_list), rockets = count_list(rocket_list);
        update_helicopters();
        run.hashes.push_back(battle_hash());
        run.bullets_fired += count_list(bullet_list) > bullets;
        run.rockets_fired += count_list(rocket_list) > rockets;
        for (const HelicopterRecord& h : helicopter_list) {
            run.riders_counted += h.passengers > 0 && h.has_pilot == 1;
            run.targets_found += h.has_target == 1;
        }
    }
    run.hashes.push_back(uint64_t(pf::random(1 << 20)));
    set_search_methods({.helicopters = SearchMethod::Game});
    return run;
}

class HelicopterBattleEquivalence : public ::testing::TestWithParam<Battle> {};

TEST_P(HelicopterBattleEquivalence, IndexedEqualsPlain) {
    GameHarness game;
    ASSERT_TRUE(game.started());
    clear_helicopter_world();
    const BattleRun plain = run_battle(SearchMethod::Plain, GetParam());
    const BattleRun indexed = run_battle(SearchMethod::Game, GetParam());
    EXPECT_EQ(indexed.hashes, plain.hashes);
    // The pilots fought: they found targets, counted riders, and fired into
    // the lists during the pass.
    EXPECT_GT(plain.targets_found, 0);
    EXPECT_GT(plain.riders_counted, 0);
    EXPECT_GT(plain.bullets_fired, 0);
    EXPECT_GT(plain.rockets_fired, 0);
}

INSTANTIATE_TEST_SUITE_P(Worlds, HelicopterBattleEquivalence,
                         ::testing::Values(Battle{"Seed1", 1, false}, Battle{"Seed2", 2, false},
                                           Battle{"Seed5", 5, false}, Battle{"Seed8", 8, false},
                                           Battle{"OddReachFlag", 3, true}),
                         [](const ::testing::TestParamInfo<Battle>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
