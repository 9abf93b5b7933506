// Whole frames of the soldier pass with the probes' grids and masks and with
// the plain walks give the same world, frame after frame, while the pieces
// and their images change between frames as a game changes them.
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/workers.h"

#include "core/world.h"

#include "simulation/passes.h"
#include "simulation/search_methods.h"
#include "simulation/soldiers/soldier_keys.h"
#include "simulation/soldiers/soldier_probes.h"

#include "tests/simulation/random_pieces.h"
#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

#include "tools/worldgen/soldier_hash.h"

namespace {

constexpr SearchMethods GAME_PROBES{};
constexpr SearchMethods PLAIN_PROBES{.probe_triangles = SearchMethod::Plain,
                                     .probe_pieces = SearchMethod::Plain};

constexpr float WORLD_W = 2500, WORLD_H = 1200;
constexpr int FRAMES = 300;
constexpr int IDS = 30;

// Every soldier's position, speed, pose and animation, in list order, and
// the view.
uint64_t world_hash() {
    return worldgen::mix(worldgen::mix(worldgen::soldiers_hash(), scroll_x), scroll_y);
}

void build_world(RandomPieces& r) {
    clear_soldier_world();
    map_width = WORLD_W;
    map_height = WORLD_H;
    r.make_probe_images();
    for (int id = 1; id <= IDS; ++id) r.make_ground_image(id);
    for (int i = 0; i < 120; ++i) r.add_piece(IDS, 0, 200, WORLD_W, WORLD_H);
    for (int i = 0; i < 20; ++i) {
        const float x = r.coordinate(0, WORLD_W), y = r.coordinate(300, WORLD_H);
        add_triangle(x, y, x + r.coordinate(20, 300), y, x, y + r.coordinate(20, 200),
                     r.pick(0, 8));
    }
    for (int i = 0; i < 10; ++i)
        add_ladder(r.coordinate(0, WORLD_W), r.coordinate(0, WORLD_H), 40, r.coordinate(50, 400));
    // A neutral soldier first, so the mission is never won; then walkers
    // driven by the keys and soldiers who only fall and stand.
    add_soldier(10, 10);
    for (int i = 0; i < 150; ++i) {
        SoldierRecord& s = add_soldier(r.coordinate(0, WORLD_W), r.coordinate(0, WORLD_H - 100),
                                       i % 2 ? "Walker" : "", i % 2 ? 2 : 0);
        s.has_parachute = int8_t(i % 3 == 0);
    }
    player_name = "Walker";
    followed_unit_name = "Walker";
    free_camera = 0;
    simulation_running = 1;
}

// The hashes of FRAMES frames with the probes found the given way. The keys,
// the mouse and the changes between frames follow their own seeds, the same
// for both ways.
std::vector<uint64_t> run_frames(const SearchMethods& method) {
    RandomPieces world(42);
    build_world(world);
    RandomPieces changes(4242);
    pf::seed_random(99);
    set_search_methods(method);
    std::vector<uint64_t> hashes;
    const int keys[] = {KEY_WALK_LEFT, KEY_WALK_RIGHT, KEY_JUMP};
    for (int frame = 0; frame < FRAMES; ++frame) {
        for (int key : keys) {
            if (changes.pick(0, 2) == 0)
                pf::script_key_down(key);
            else
                pf::script_key_up(key);
        }
        pf::examine_keyboard();
        mouse_x = changes.pick(0, 1023), mouse_y = changes.pick(0, 767);
        for (int c = changes.pick(0, 4); c > 0; --c)
            changes.change_something(IDS, 0, 200, WORLD_W, WORLD_H);
        update_soldiers();
        hashes.push_back(world_hash());
    }
    set_search_methods(GAME_PROBES);
    for (int key : keys) pf::script_key_up(key);
    pf::examine_keyboard();
    return hashes;
}

int soldiers_standing() {
    int n = 0;
    for (const SoldierRecord& s : soldier_list) n += s.vertical_speed == 0 && s.y < WORLD_H - 40;
    return n;
}

TEST(SoldierPassEquivalence, TheGridsAndMasksGiveThePlainWorldFrameByFrame) {
    GameHarness game;
    ASSERT_TRUE(game.started());
    const std::vector<uint64_t> plain = run_frames(PLAIN_PROBES);
    const int plain_standing = soldiers_standing();
    const std::vector<uint64_t> indexed = run_frames(GAME_PROBES);
    ASSERT_EQ(indexed.size(), plain.size());
    for (size_t f = 0; f < plain.size(); ++f) ASSERT_EQ(indexed[f], plain[f]) << "frame " << f;
    EXPECT_EQ(soldiers_standing(), plain_standing);
    // The soldiers stood on the pieces and triangles, not only on the map's
    // bottom edge.
    EXPECT_GT(plain_standing, 20);
}

// The probes tested ahead on several threads leave what one thread leaves,
// frame after frame, with the view moved by every walker (each is followed)
// and the pieces' images changed between frames.
TEST(SoldierPassEquivalence, AnyNumberOfWorkersGivesTheOneThreadWorldFrameByFrame) {
    GameHarness game;
    ASSERT_TRUE(game.started());
    const int workers[] = {1, 2, 8};
    std::vector<uint64_t> hashes[3];
    int64_t taken = 0, tested_in_walk = 0;
    for (int w = 0; w < 3; ++w) {
        pf::set_worker_count(workers[w]);
        const ProbesAheadCounts before = probes_ahead_counts();
        hashes[w] = run_frames(GAME_PROBES);
        if (w > 0) {
            taken += probes_ahead_counts().taken - before.taken;
            tested_in_walk += probes_ahead_counts().tested_in_walk - before.tested_in_walk;
        }
    }
    pf::set_worker_count(0);
    for (int w = 1; w < 3; ++w) {
        ASSERT_EQ(hashes[w].size(), hashes[0].size());
        for (size_t f = 0; f < hashes[0].size(); ++f)
            ASSERT_EQ(hashes[w][f], hashes[0][f]) << "workers " << workers[w] << " frame " << f;
    }
    // The walk took nearly all of its probes from the workers.
    EXPECT_GT(taken, 2 * FRAMES * 100);
    EXPECT_LT(tested_in_walk, taken / 20);
}

}  // namespace
