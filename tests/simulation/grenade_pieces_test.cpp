// The grenades find the terrain pieces they touch and hole through the piece
// grid; a whole run of frames over overlapping pieces of every shape (odd
// boxes and ids among them) must leave the grenades, the explosions, the
// holed images, the random draws and the current piece of the plain walk
// over every piece.
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

#include "platform/clock.h"

#include "core/images.h"
#include "core/world.h"

#include "simulation/passes.h"
#include "simulation/search_methods.h"

#include "tests/simulation/projectile_world.h"
#include "tests/simulation/random_pieces.h"
#include "tests/support/game_harness.h"

namespace {

constexpr int IDS = 10, FRAMES = 30;
constexpr float W = 1500, H = 900;

struct Outcome {
    std::vector<std::vector<float>> frames;
    std::vector<std::vector<uint32_t>> images;
    int exploded = 0, rested = 0;
};

Outcome run(SearchMethod method) {
    set_search_methods({.triangle_points = method});
    clear_projectile_world();
    clear_list(terrain_piece_list);
    RandomPieces r(23);
    for (int id = 1; id <= IDS; ++id) r.make_ground_image(id);
    for (int i = 0; i < 120; ++i) r.add_piece(IDS, 0, 0, W, H);
    r.add_odd_pieces();
    for (int i = 0; i < 400; ++i)
        add_grenade(r.coordinate(0, W), r.coordinate(-50, H), r.coordinate(90, 450),
                    r.coordinate(0, 40), float(r.pick(160, 200)));
    pf::seed_random(5);
    Outcome out;
    for (int f = 0; f < FRAMES; ++f) {
        // Another piece current, as another pass may leave it.
        select_element(terrain_piece_list, f);
        const int64_t before = count_list(explosion_list);
        update_grenades();
        out.exploded += int(count_list(explosion_list) - before);
        std::vector<float>& seen = out.frames.emplace_back();
        for (const GrenadeRecord& g : grenade_list) {
            seen.insert(seen.end(), {g.x, g.y, g.heading, g.fall, g.fuse});
            out.rested += g.heading == 0;
        }
        seen.push_back(float(list_index(terrain_piece_list)));
        seen.push_back(float(pf::random(1 << 20)));
    }
    for (int id = 1; id <= IDS; ++id) out.images.push_back(sprite_pixels(id + TERRAIN_IMAGE_BAND));
    set_search_methods({});
    return out;
}

TEST(GrenadePieces, ThePieceGridLeavesThePlainWalksGrenadesAndCraters) {
    GameHarness game;
    ASSERT_TRUE(game.started());
    const Outcome plain = run(SearchMethod::Plain);
    const Outcome grid = run(SearchMethod::Game);
    for (int f = 0; f < FRAMES; ++f)
        ASSERT_EQ(grid.frames[size_t(f)], plain.frames[size_t(f)]) << "frame " << f;
    for (int id = 1; id <= IDS; ++id)
        EXPECT_EQ(grid.images[size_t(id - 1)], plain.images[size_t(id - 1)]) << "piece id " << id;
    // The run must have grenades come to rest on pieces and blow holes.
    EXPECT_GT(plain.rested, 200);
    EXPECT_GT(plain.exploded, 100);
}

}  // namespace
