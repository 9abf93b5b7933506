// The probes find the terrain pieces near a soldier through a grid and
// compare pixels on solid masks; they must give exactly what the plain walk
// gives: every piece of the list with its overlap test, each probe image
// against its ground image pixel by pixel. The worlds change between frames
// as a game does: images drawn into, replaced, freed and rekeyed; pieces
// moved, resized, added and removed.
#include <array>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/drawing.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "simulation/search_methods.h"
#include "simulation/soldiers/soldier_probes.h"
#include "simulation/soldiers/soldier_steps.h"

#include "tests/simulation/random_pieces.h"
#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

namespace {

constexpr SearchMethods GAME_PROBES{};
constexpr SearchMethods PLAIN_PROBES{.probe_triangles = SearchMethod::Plain,
                                     .probe_pieces = SearchMethod::Plain};
constexpr SearchMethods PLAIN_PIECES{.probe_pieces = SearchMethod::Plain};

using FiveFlags = std::array<int, 5>;  // feet, upper feet, head, left, right

struct Outcome {
    FiveFlags flags;
    int32_t current_piece, current_triangle;  // what the probes leave current
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    for (int f : o.flags) out << f;
    return out << " piece " << o.current_piece << " triangle " << o.current_triangle;
}

Outcome probe_with(const SearchMethods& method, float x, float y) {
    set_search_methods(method);
    SoldierRecord s;
    s.x = x;
    s.y = y;
    // Some other walk left something else current.
    select_element(terrain_piece_list, 0);
    select_element(triangle_list, 0);
    probe_soldier_terrain(s);
    set_search_methods(GAME_PROBES);
    return {{on_ground, sunk, head_blocked, left_blocked, right_blocked},
            list_index(terrain_piece_list),
            list_index(triangle_list)};
}

class PieceProbeEquivalence : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_soldier_world();
    }
    void TearDown() override { set_search_methods(GAME_PROBES); }
    GameHarness game;
};

constexpr float WORLD_W = 3000, WORLD_H = 1500;

// A soldier position: mostly on the edges and insides of pieces, where the
// probes touch, sometimes anywhere or nowhere sensible.
void random_position(RandomPieces& r, float& x, float& y) {
    const int count = count_list(terrain_piece_list);
    const int kind = r.pick(0, 19);
    if (kind == 0 || count == 0) {
        x = r.coordinate(-100, WORLD_W + 100), y = r.coordinate(-100, WORLD_H + 100);
    } else if (kind == 1) {
        x = std::nanf(""), y = r.coordinate(0, WORLD_H);
    } else if (kind == 2) {
        x = r.coordinate(-4.0e9f, 4.0e9f), y = r.coordinate(-1.0e6f, 1.0e6f);
    } else {
        const TerrainPieceRecord* p = select_element(terrain_piece_list, r.pick(0, count - 1));
        const float w = std::isfinite(p->width) ? std::min(std::abs(p->width), 2000.0f) : 100;
        const float h = std::isfinite(p->height) ? std::min(std::abs(p->height), 2000.0f) : 100;
        x = p->x + r.coordinate(-30, w + 5);
        y = p->y + r.coordinate(-40, h + 5);
    }
}

TEST_F(PieceProbeEquivalence, TheGridAndMasksGiveThePlainFlagsAsTheWorldChanges) {
    int positions = 0, touching = 0, all_five = 0;
    for (unsigned world = 0; world < 6; ++world) {
        RandomPieces r(700 + world);
        clear_list(terrain_piece_list);
        clear_list(triangle_list);
        if (world == 0)
            make_probe_images();  // the shipped shapes: all solid
        else
            r.make_probe_images();
        const int ids = world == 3 ? 8 : 40;
        for (int id = 1; id <= ids; ++id) r.make_ground_image(id);
        // World 3: many pieces heaped on a small spot.
        const float w = world == 3 ? 600 : WORLD_W, h = world == 3 ? 300 : WORLD_H;
        for (int i = 0; i < (world == 3 ? 400 : 150); ++i) r.add_piece(ids, 0, 0, w, h);
        if (world % 2 == 1) r.add_odd_pieces();
        for (int i = 0; i < 10; ++i) {
            const float tx = r.coordinate(0, WORLD_W), ty = r.coordinate(0, WORLD_H);
            add_triangle(tx, ty, tx + r.coordinate(5, 200), ty, tx, ty + r.coordinate(5, 200),
                         r.pick(0, 8));
        }
        for (int frame = 0; frame < 25; ++frame) {
            for (int c = r.pick(1, 6); c > 0; --c) r.change_something(ids, 0, 0, w, h);
            if (frame % 5 == 4) {  // the camera moved, by whole and part pixels
                scroll_x = r.coordinate(-2000, 500);
                scroll_y = r.coordinate(-1000, 300);
            }
            prepare_soldier_probes();
            for (int i = 0; i < 200; ++i) {
                float x, y;
                random_position(r, x, y);
                const Outcome plain = probe_with(PLAIN_PROBES, x, y);
                ASSERT_EQ(probe_with(GAME_PROBES, x, y), plain)
                    << "world " << world << " frame " << frame << " at " << x << ", " << y;
                ASSERT_EQ(probe_with(PLAIN_PIECES, x, y), plain)
                    << "plain pieces, world " << world << " frame " << frame;
                ++positions;
                touching += plain.flags != FiveFlags{};
                all_five += plain.flags == FiveFlags{1, 1, 1, 1, 1};
            }
        }
    }
    // The positions exercised contact, partial and whole.
    EXPECT_GT(touching, positions / 4);
    EXPECT_LT(all_five, touching - positions / 10);
}

// A change made after the grid was brought up to date in this frame is seen
// at the next pass; drawing into an image is seen at once.
TEST_F(PieceProbeEquivalence, ChangesAreSeenByTheNextProbe) {
    make_probe_images();
    TerrainPieceRecord& piece = add_ground_piece(5, 100, 100, 200, 100, 50);
    prepare_soldier_probes();
    // Feet image at y + 33 meets row 50 of the piece at y 117.
    EXPECT_EQ(probe_with(GAME_PROBES, 150, 117).flags[0], 1);

    // A crater under the feet.
    const int image = 5 + 1000;
    ASSERT_TRUE(pf::start_drawing(pf::sprite_output(image)));
    pf::draw_box(40, 45, 40, 20, COLOUR_KEY_MAGENTA);
    pf::stop_drawing();
    EXPECT_EQ(probe_with(GAME_PROBES, 150, 117), probe_with(PLAIN_PROBES, 150, 117));
    EXPECT_EQ(probe_with(GAME_PROBES, 150, 117).flags[0], 0);

    // The piece moved away and another one came.
    piece.x = 2000;
    note_edit(terrain_piece_list);  // as the editor counts its moves
    add_ground_piece(6, 120, 110, 100, 100, 0);
    prepare_soldier_probes();
    const Outcome moved = probe_with(GAME_PROBES, 150, 117);
    EXPECT_EQ(moved, probe_with(PLAIN_PROBES, 150, 117));
    EXPECT_EQ(moved.flags, (FiveFlags{1, 1, 1, 1, 1}));
    EXPECT_EQ(moved.current_piece, 1);

    // Only a box grew (its image was wider all along), and then only a height.
    clear_list(terrain_piece_list);
    TerrainPieceRecord& wide = add_ground_piece(7, 1000, 1000, 1400, 1400, 0);
    wide.width = 100;
    wide.height = 100;
    note_edit(terrain_piece_list);
    prepare_soldier_probes();
    EXPECT_EQ(probe_with(GAME_PROBES, 2000, 1050).flags, FiveFlags{});
    wide.width = 1400;
    note_edit(terrain_piece_list);
    prepare_soldier_probes();
    EXPECT_EQ(probe_with(GAME_PROBES, 2000, 1050).flags, (FiveFlags{1, 1, 1, 1, 1}));
    EXPECT_EQ(probe_with(GAME_PROBES, 1050, 2000).flags, FiveFlags{});
    wide.height = 1400;
    note_edit(terrain_piece_list);
    prepare_soldier_probes();
    EXPECT_EQ(probe_with(GAME_PROBES, 1050, 2000).flags, (FiveFlags{1, 1, 1, 1, 1}));

    clear_list(terrain_piece_list);
    prepare_soldier_probes();
    EXPECT_EQ(probe_with(GAME_PROBES, 150, 117).flags, FiveFlags{});
    EXPECT_EQ(probe_with(GAME_PROBES, 150, 117).current_piece, -1);
}

}  // namespace
