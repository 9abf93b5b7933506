// The game's way of finding the triangles under the hull and the bullets and
// rockets in the hit polygon gives exactly what the plain walks give, random
// draws included, over many frames of random worlds.
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

#include "platform/clock.h"

#include "core/world.h"

#include "simulation/helicopter_search.h"
#include "simulation/passes.h"

#include "tests/simulation/helicopter_world.h"
#include "tests/support/game_harness.h"

#include "tools/worldgen/helicopter_field.h"

namespace {

constexpr int FRAMES = 60;

// The hash after every frame, and a draw after the last.
std::vector<uint64_t> run(HelicopterSearch search, uint64_t seed) {
    worldgen::make_helicopter_field(seed, {60, 1500, 40, 60});
    set_helicopter_search(search);
    pf::seed_random(seed);
    std::vector<uint64_t> hashes;
    for (int f = 0; f < FRAMES; ++f) {
        update_helicopters();
        hashes.push_back(worldgen::helicopter_field_hash());
    }
    hashes.push_back(uint64_t(pf::random(1 << 20)));
    set_helicopter_search(HelicopterSearch::Indexed);
    return hashes;
}

class HelicopterSearchEquivalence : public ::testing::TestWithParam<uint64_t> {};

TEST_P(HelicopterSearchEquivalence, IndexedEqualsPlain) {
    GameHarness game;
    ASSERT_TRUE(game.started());
    clear_helicopter_world();
    const std::vector<uint64_t> plain = run(HelicopterSearch::Plain, GetParam());
    const int bullets_left = count_list(bullet_list),
              helicopters_left = count_list(helicopter_list);
    // A helicopter standing on the ground ends its frame level and without
    // sideways speed.
    int landed = 0;
    for (const HelicopterRecord& h : helicopter_list)
        landed += h.horizontal_speed == 0 && h.tilt == 0;
    const std::vector<uint64_t> indexed = run(HelicopterSearch::Indexed, GetParam());
    EXPECT_EQ(indexed, plain);
    // The worlds saw hits and landings, not only misses.
    EXPECT_LT(bullets_left, 1500);
    EXPECT_GT(helicopters_left, 0);
    EXPECT_GT(landed, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, HelicopterSearchEquivalence, ::testing::Values(1, 2, 3, 42));

}  // namespace
