// A terrain set whose "info.ini" or ground image is a FIFO, a link to an
// endless device or a file larger than its kind may be: the page never waits
// on it nor reads it, and goes on as if the file were missing.
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

#include "platform/files.h"
#include "platform/sprites.h"

#include "core/editor_values.h"
#include "core/world.h"

#include "mapfiles/name_lists.h"

#include "menu/file_panels.h"

#include "tests/editor/terrain_and_decoration_game.h"
#include "tests/support/claimed_png.h"
#include "tests/support/editor_driver.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using test_support::SpecialFile;
using test_support::SpecialKind;

constexpr int TERRAIN_PAGE = 2;

// The outline keeps its size while the page reads the set again and again.
void outline_keeps_its_size(GameHarness& game) {
    terrain_preview_width = 77, terrain_preview_height = 55;
    EXPECT_EQ(game.frames(400), 400);
    EXPECT_EQ(terrain_set_name, "zly");  // it was tried
    EXPECT_EQ(terrain_preview_width, 77);
    EXPECT_EQ(terrain_preview_height, 55);
}

// " Dodaj " makes a piece without a ground image, so without a size; its
// other layers are there.
void piece_without_ground(GameHarness& game) {
    hold_on(game, label_box(170, 60, " Dodaj "), 1);
    ASSERT_EQ(count_list(terrain_piece_list), 1);
    const TerrainPieceRecord piece = *terrain_piece_list.begin();
    const int id = int(piece.piece_id);
    EXPECT_FALSE(pf::sprite_exists(id + 1000));
    EXPECT_TRUE(pf::sprite_exists(id + 2000));
    EXPECT_EQ(piece.width, 0.0f);
    EXPECT_EQ(game.frames(20), 20);
}

struct SetFile {
    const char* name;
    const char* file;
    uint64_t bound;
    std::string (*head)();  // the sound content of the file
    void (*check)(GameHarness&);
};

const SetFile SET_FILES[] = {
    {"InfoFile", "info.ini", pf::INFO_FILE_MAX_BYTES, [] { return std::string("123\r\n45\r\n"); },
     outline_keeps_its_size},
    {"GroundImage", "ziemia.png", pf::WHOLE_FILE_MAX_BYTES,
     [] { return test_support::plain_png(6, 4); }, piece_without_ground},
};

class SpecialTerrainFile : public ::testing::TestWithParam<std::tuple<int, SpecialKind>> {};

TEST_P(SpecialTerrainFile, IsNeverWaitedOnAndCountsAsMissing) {
    const auto [f, kind] = GetParam();
    const SetFile& set_file = SET_FILES[f];
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, TERRAIN_PAGE));
    // A copy of a shipped set, with one file special.
    const fs::path set = game.path("tereny/zly");
    fs::create_directories(set);
    for (const auto& entry : fs::directory_iterator(fs::canonical(game.path("tereny/chata"))))
        fs::copy_file(entry.path(), set / entry.path().filename());
    SpecialFile file((set / set_file.file).string(), kind, set_file.head(), set_file.bound + 1);
    ASSERT_TRUE(file.made());
    scan_terrain_sets();
    const int32_t index = terrain_set_index("zly");
    ASSERT_GT(index, 0);
    list_scroll = float(index);
    game.frame();
    set_file.check(game);
    EXPECT_FALSE(file.opened());
}

INSTANTIATE_TEST_SUITE_P(
    SetFiles, SpecialTerrainFile,
    ::testing::Combine(::testing::Range(0, int(std::size(SET_FILES))),
                       ::testing::Values(SpecialKind::Fifo, SpecialKind::LinkToZero,
                                         SpecialKind::LinkToUrandom, SpecialKind::Oversized)),
    [](const auto& info) {
        return std::string(SET_FILES[std::get<0>(info.param)].name) +
               test_support::special_kind_name(std::get<1>(info.param));
    });

// What the checks above would see of a sound file.
TEST(SoundTerrainFile, IsRead) {
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, TERRAIN_PAGE));
    add_bare_terrain_set(game, "zly", std::string("123\r\n45\r\n"));
    test_support::write_host_file(game.path("tereny/zly/ziemia.png"),
                                  test_support::plain_png(6, 4));
    list_scroll = float(terrain_set_index("zly"));
    for (int i = 0; i < 400 && terrain_preview_width != 123; ++i) game.frame();
    EXPECT_EQ(terrain_preview_width, 123);
    hold_on(game, label_box(170, 60, " Dodaj "), 1);
    ASSERT_EQ(count_list(terrain_piece_list), 1);
    EXPECT_EQ(terrain_piece_list.begin()->width, 6.0f);
}

}  // namespace
