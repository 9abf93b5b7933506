// A terrain piece stored as 0 x 0 is as large as its ground image from the
// moment its images are read; the drawing writes nothing into the pieces, so
// a save right after a load holds the same bytes as one after a few frames.
#include <gtest/gtest.h>

#include "core/world.h"

#include "mapfiles/map_file.h"

#include "tests/support/game_harness.h"
#include "tests/support/map_test_util.h"

namespace {

struct PieceSizeCase {
    const char* name;
    float width, height;   // as stored
    bool has_images;       // written with its four images
    float want_w, want_h;  // once loaded
};

// The ground image of piece k is 30 + k wide and 20 + k high.
const PieceSizeCase CASES[] = {
    {"zero_by_zero_takes_its_image_size", 0, 0, true, 31, 21},
    {"zero_wide_keeps_its_height", 0, 7, true, 0, 7},
    {"zero_high_keeps_its_width", 5, 0, true, 5, 0},
    {"a_stored_size_is_kept", 12, 9, true, 12, 9},
    // The writer gives a piece without images a one-pixel key-coloured one.
    {"without_images_the_written_pixel", 0, 0, false, 1, 1},
};

void build_world() {
    int k = 1;
    for (const PieceSizeCase& c : CASES) {
        if (c.has_images)
            for (int layer = 1; layer <= 4; ++layer)
                maptest::fill_sprite(k + layer * 1000, 30 + k, 20 + k, 0x203040);
        TerrainPieceRecord* piece = add_element(terrain_piece_list);
        piece->piece_id = float(k);
        piece->x = float(100 * k), piece->y = 200;
        piece->width = c.width, piece->height = c.height;
        ++k;
    }
}

TEST(PieceSize, IsTakenOnLoadingAndNeverChangedByTheDrawing) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    build_world();
    ASSERT_TRUE(write_map_file("save\\stored"));
    ASSERT_TRUE(read_map_file("save\\stored"));

    ASSERT_EQ(count_list(terrain_piece_list), int(std::size(CASES)));
    size_t i = 0;
    for (const TerrainPieceRecord& piece : terrain_piece_list) {
        const PieceSizeCase& c = CASES[i++];
        EXPECT_EQ(piece.width, c.want_w) << c.name;
        EXPECT_EQ(piece.height, c.want_h) << c.name;
    }
    // The records as saved; the header holds the camera, which the frames
    // may move.
    const auto records = [&](const char* base) {
        return maptest::body_of(maptest::split_crlf(maptest::host_bytes(game, base)));
    };
    ASSERT_TRUE(write_map_file("save\\loaded"));
    // The pieces stand in view, drawn at every frame.
    ASSERT_EQ(game.frames(3), 3);
    ASSERT_TRUE(write_map_file("save\\drawn"));
    EXPECT_EQ(records("save/drawn.dat"), records("save/loaded.dat"));
    EXPECT_EQ(maptest::host_bytes(game, "save/drawn.pak"),
              maptest::host_bytes(game, "save/loaded.pak"));
}

}  // namespace
