/*
 * Builds the golden-frame scenes and checks them against reference pictures. The helpers place
 * soldiers, triangles, ladders and terrain pieces at screen positions, which VIEW turns into world
 * records. SetUp starts a headless game of SCREEN_W x SCREEN_H over linked picture folders, and
 * draw runs the viewer search and then the world drawing. expect_matches then compares the screen,
 * pixel by pixel, with the reference PNG, or writes the screen as the reference when regenerating.
 * On a mismatch or an unusable reference, the drawn frame and a difference picture go to
 * golden-actual/ in the build folder; on a match, both are removed.
 */
#include "tests/rendering/golden.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "rendering/world_drawing.h"

#include "game/frame_loop.h"

#include "tests/support/temp_folder.h"

namespace golden {

namespace {

// Sprite numbers no picture of the game uses, for reading the reference and
// for drawing the difference.
constexpr int REFERENCE_SPRITE = 9001;
constexpr int DIFFERENCE_SPRITE = 9002;
// Differing pixels are painted in this colour over the faded copy, so they stand out from every
// faded pixel.
constexpr uint32_t DIFFERENT = pf::rgb(255, 0, 0);

// The index is the layer: layer k goes to sprite band k + 1 in add_piece.
const char* const TERRAIN_LAYER_FILES[4] = {"ziemia.png", "po.png", "przed.png", "widok.png"};

std::string reference_path(const std::string& name) {
    return std::string(BELMORAK_SOURCE_DIR) + "/tests/rendering/golden/" + name + ".png";
}

std::string output_folder() {
    return std::string(BELMORAK_BUILD_DIR) + "/golden-actual/";
}

bool regenerating() {
    const char* value = std::getenv("BELMORAK_REGENERATE_GOLDEN");
    // Only the exact text "1" counts; an unset variable, "0" or "true" compares the frames.
    return value && std::string(value) == "1";
}

uint32_t faded(uint32_t c) {
    // Each channel c becomes 128 + c/4, so 0 gives 128 and 255 gives 191; the copy stays pale
    // whatever was drawn.
    const auto half = [&](int k) { return 128 + int((c >> (8 * k)) & 0xFF) / 4; };
    return pf::rgb(half(0), half(1), half(2));
}

// The picture as drawn and a copy with the differing pixels marked.
std::string save_actual(const std::string& name, const std::vector<bool>& differs) {
    std::error_code ignored;
    std::filesystem::create_directories(output_folder(), ignored);
    const std::string actual = output_folder() + name + ".actual.png";
    pf::save_screen_png(actual);
    // An empty list saves only the drawn frame, as it does when the reference is missing or has
    // the wrong size; if the sprite can't be made, the difference picture is skipped.
    if (!differs.empty() && pf::create_sprite(DIFFERENCE_SPRITE, SCREEN_W, SCREEN_H)) {
        for (int y = 0; y < SCREEN_H; ++y)
            for (int x = 0; x < SCREEN_W; ++x)
                pf::set_sprite_pixel(
                    DIFFERENCE_SPRITE, x, y,
                    differs[size_t(y * SCREEN_W + x)] ? DIFFERENT : faded(pf::screen_pixel(x, y)));
        pf::save_sprite_png(DIFFERENCE_SPRITE, output_folder() + name + ".diff.png");
        pf::free_sprite(DIFFERENCE_SPRITE);
    }
    return actual;
}

// Prints the lowest byte first, so 0x0000FF reads "(255, 0, 0)", in the same channel order that
// faded uses.
std::string rgb_text(uint32_t c) {
    return "(" + std::to_string(c & 0xFF) + ", " + std::to_string((c >> 8) & 0xFF) + ", " +
           std::to_string((c >> 16) & 0xFF) + ")";
}

}  // namespace

SoldierRecord& add_soldier(float x, float y, const char* name) {
    SoldierRecord& s = VIEW.add_soldier(x, y, name);
    s.team = 1;
    s.weapon_ready = 100;
    // Clears any target and puts his destination 500 pixels to the right, which makes him face
    // right.
    walk_towards(s, true);
    return s;
}

void aim(SoldierRecord& s, bool right, double degrees_up) {
    // From his reference point (x + 12, y + 16), 100 pixels across.
    constexpr double RADIANS_PER_DEGREE = 3.14159265358979323846 / 180.0;
    s.has_target = 1;
    s.aim_x = s.x + 12 + (right ? 100.0f : -100.0f);
    // For example, 30 degrees puts the target about 57.7 pixels above his reference point;
    // negative degrees put it below.
    s.aim_y = s.y + 16 - float(100.0 * std::tan(degrees_up * RADIANS_PER_DEGREE));
}

void walk_towards(SoldierRecord& s, bool right) {
    s.has_target = 0;
    s.destination_x = s.x + (right ? 500.0f : -500.0f);
}

TerrainPieceRecord& add_piece(const char* set, int piece_id, float x, float y) {
    for (int layer = 0; layer < 4; ++layer) {
        // For example, piece 1 uses sprites 1 + band, 1 + 2 x band, 1 + 3 x band and 1 + 4 x band,
        // one per layer.
        const int sprite = piece_id + (layer + 1) * TERRAIN_IMAGE_BAND;
        const std::string file = std::string("tereny\\") + set + "\\" + TERRAIN_LAYER_FILES[layer];
        // A missing picture fails the test, but the piece is still added so that the scene can
        // draw.
        EXPECT_TRUE(pf::load_sprite(sprite, file, pf::SPRITE_MODE_PLAIN)) << "file " << file;
        pf::set_sprite_transparent_colour(sprite, COLOUR_KEY_MAGENTA);
    }
    TerrainPieceRecord* p = add_element(terrain_piece_list);
    // The scene gives screen positions; VIEW converts them to the world positions that the records
    // hold.
    p->x = VIEW.world_x(x), p->y = VIEW.world_y(y);
    p->piece_id = float(piece_id);
    take_image_size(*p);  // as an added piece
    return *p;
}

void GoldenFrame::SetUp() {
    pf::HeadlessConfig config;
    config.desktop_width = SCREEN_W;
    config.desktop_height = SCREEN_H;
    game_ = std::make_unique<GameHarness>(config, false);
    // The generated pictures of the build, without its map: the world starts
    // empty and each scene puts in what it shows.
    const std::string build = std::string(BELMORAK_BUILD_DIR) + "/";
    for (const char* folder : {"grafa", "tereny"}) {
        std::error_code error;
        // This fails if the name already exists in the game folder, which stops the test.
        std::filesystem::create_directory_symlink(build + folder, game_->path(folder), error);
        ASSERT_FALSE(error) << "folder " << build + folder << ": " << error.message();
    }
    ASSERT_TRUE(game_->start());
    // The sky is the screen's width only when the build has generated its pictures.
    ASSERT_EQ(pf::sprite_width(SPRITE_SKY), SCREEN_W) << "the generated pictures are missing";
    VIEW.hold();
    editor_mode = 0;
    map_width = 10000;
    map_height = 5000;
}

void GoldenFrame::draw() {
    find_viewer();
    draw_world();
}

void GoldenFrame::expect_matches(const std::string& name) {
    const std::string reference = reference_path(name);
    if (regenerating()) {
        // This writes the screen and returns without comparing, so a regenerating run passes
        // whatever was drawn.
        ASSERT_TRUE(pf::save_screen_png(reference)) << "reference " << reference;
        std::cout << "[ golden   ] wrote " << reference << "\n";
        return;
    }
    const std::string bytes = test_support::read_host_file(reference);
    // An empty read covers a missing file; a file that doesn't decode fails the same way.
    if (bytes.empty() ||
        !pf::catch_sprite(REFERENCE_SPRITE, reinterpret_cast<const uint8_t*>(bytes.data()),
                          bytes.size())) {
        ADD_FAILURE() << "no reference picture " << reference
                      << "; drawn: " << save_actual(name, {})
                      << "\n(BELMORAK_REGENERATE_GOLDEN=1 writes the references)";
        return;
    }
    if (pf::sprite_width(REFERENCE_SPRITE) != SCREEN_W ||
        pf::sprite_height(REFERENCE_SPRITE) != SCREEN_H) {
        ADD_FAILURE() << reference << " is " << pf::sprite_width(REFERENCE_SPRITE) << " x "
                      << pf::sprite_height(REFERENCE_SPRITE) << ", the screen " << SCREEN_W << " x "
                      << SCREEN_H << "; drawn: " << save_actual(name, {});
        // The reference sprite is freed on every path after loading, so the next frame can load
        // into the same number.
        pf::free_sprite(REFERENCE_SPRITE);
        return;
    }
    // Indexed as y * SCREEN_W + x, the same layout that save_actual reads.
    std::vector<bool> differs(size_t(SCREEN_W * SCREEN_H), false);
    int count = 0, first_x = -1, first_y = -1;
    uint32_t expected = 0, got = 0;
    for (int y = 0; y < SCREEN_H; ++y)
        for (int x = 0; x < SCREEN_W; ++x) {
            const uint32_t want = pf::sprite_pixel(REFERENCE_SPRITE, x, y);
            const uint32_t have = pf::screen_pixel(x, y);
            if (want == have) continue;
            differs[size_t(y * SCREEN_W + x)] = true;
            // Only the first difference in row order, topmost and then leftmost, is kept for the
            // message; count goes on over every pixel.
            if (count++ == 0) first_x = x, first_y = y, expected = want, got = have;
        }
    pf::free_sprite(REFERENCE_SPRITE);
    if (count == 0) {
        // The folder keeps only the frames that failed in their last run.
        std::error_code ignored;
        // Removes the outputs of an earlier failing run, since this frame now matches.
        std::filesystem::remove(output_folder() + name + ".actual.png", ignored);
        std::filesystem::remove(output_folder() + name + ".diff.png", ignored);
        return;
    }
    const std::string actual = save_actual(name, differs);
    ADD_FAILURE() << name << ": " << count << " pixels differ from " << reference
                  << "; the first at (" << first_x << ", " << first_y << "): expected "
                  << rgb_text(expected) << ", drawn " << rgb_text(got) << "\ndrawn: " << actual
                  << "\ndifference: " << output_folder() << name << ".diff.png";
}

}  // namespace golden
