// A FIFO, a link to an endless device or a file larger than its kind may be,
// where the game reads a map, a pack, a save or a decoration image: the game
// never waits on it nor reads it, and goes on as if the file were missing.
#include "tests/support/special_files.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

#include "platform/files.h"
#include "platform/pack.h"
#include "platform/sprites.h"

#include "core/scan_codes.h"
#include "core/texts.h"
#include "core/world.h"

#include "tests/support/claimed_png.h"
#include "tests/support/game_harness.h"
#include "tests/support/map_test_util.h"

namespace {

using maptest::Lines;
using test_support::SpecialFile;
using test_support::SpecialKind;

namespace fs = std::filesystem;

// A map that shows when it is loaded: its name, one ladder and one piece.
std::string sound_map() {
    Lines lines = maptest::plain_header("wczytana");
    for (const char* line : {"drabina", "5", "6", "7", "8", "teren", "0", "0", "3", "4", "2"})
        lines.push_back(line);
    return maptest::crlf_text(lines);
}

// The four images of that piece.
std::string sound_pack() {
    std::string pack;
    for (int layer = 1; layer <= 4; ++layer)
        pack += maptest::plain_entry(test_support::plain_png(4, 2));
    return pack;
}

bool piece_has_images() {
    for (int layer = 1; layer <= 4; ++layer)
        if (pf::sprite_exists(3 + layer * 1000)) return true;
    return false;
}

// One place where the game reads a file, and what it shows after.
struct Place {
    const char* name;
    const char* file;  // below the game's folder
    uint64_t bound;
    std::string (*head)();  // the sound content of a file of that place
    // Puts what else the place needs, before the game starts.
    void (*prepare)(const GameHarness&);
    // Runs the game to where it reads the file, then checks the missing
    // file's behaviour.
    void (*run_and_check)(GameHarness&, SpecialKind);
};

void no_preparation(const GameHarness&) {}

void prepare_sound_map(const GameHarness& game) {
    maptest::put_host_bytes(game, "mapy/demo.dat", sound_map());
}

void prepare_decoration(const GameHarness& game) {
    maptest::put_host_bytes(game, "ozdobki/a.png", test_support::plain_png(3, 3));
}

void start_without_the_map(GameHarness& game, SpecialKind kind) {
    ASSERT_TRUE(game.start());
    EXPECT_EQ(map_name, "desant");
    EXPECT_EQ(count_list(ladder_list), 0);
    EXPECT_EQ(count_list(terrain_piece_list), 0);
    // A regular file stays in the list, whatever it holds.
    EXPECT_EQ(map_file_count, kind == SpecialKind::Oversized ? 1 : 0);
    EXPECT_EQ(game.frames(5), 5);
    game.key_down(KEY_END);
    EXPECT_FALSE(game.frame());
}

void start_without_the_pack(GameHarness& game, SpecialKind) {
    ASSERT_TRUE(game.start());
    EXPECT_EQ(map_name, "wczytana");
    EXPECT_EQ(count_list(ladder_list), 1);
    ASSERT_EQ(count_list(terrain_piece_list), 1);
    EXPECT_FALSE(piece_has_images());
    EXPECT_EQ(game.frames(5), 5);
}

void quick_load_without_the_save(GameHarness& game, SpecialKind kind) {
    ASSERT_TRUE(game.start());
    add_element(ladder_list)->x = 99;
    game.tap(KEY_F11);
    EXPECT_EQ(status_message, std::string("Nie ma zapisu quicksave"_pl));
    ASSERT_EQ(count_list(ladder_list), 1);
    EXPECT_EQ(ladder_list.begin()->x, 99.0f);
    EXPECT_EQ(map_name, "desant");
    EXPECT_EQ(save_file_count, kind == SpecialKind::Oversized ? 1 : 0);
}

void start_without_the_decoration(GameHarness& game, SpecialKind kind) {
    ASSERT_TRUE(game.start());
    // Only a regular file is listed; one too large to be an image has none.
    const std::vector<text> expected = kind == SpecialKind::Oversized
                                           ? std::vector<text>{"", "a", "x"}
                                           : std::vector<text>{"", "a"};
    EXPECT_EQ(decoration_image_names, expected);
    EXPECT_TRUE(pf::sprite_exists(6001));
    EXPECT_FALSE(pf::sprite_exists(6002));
    EXPECT_EQ(game.frames(5), 5);
}

const Place PLACES[] = {
    {"StartUpMap", "mapy/demo.dat", pf::MAP_FILE_MAX_BYTES, sound_map, no_preparation,
     start_without_the_map},
    {"StartUpPack", "mapy/demo.pak", pf::PACK_FILE_MAX_BYTES, sound_pack, prepare_sound_map,
     start_without_the_pack},
    {"QuickSave", "save/quicksave.dat", pf::MAP_FILE_MAX_BYTES, sound_map, no_preparation,
     quick_load_without_the_save},
    {"Decoration", "ozdobki/x.png", pf::WHOLE_FILE_MAX_BYTES,
     [] { return test_support::plain_png(5, 5); }, prepare_decoration,
     start_without_the_decoration},
};

class SpecialFileInPlace : public ::testing::TestWithParam<std::tuple<int, SpecialKind>> {};

TEST_P(SpecialFileInPlace, IsNeverWaitedOnAndCountsAsMissing) {
    const auto [p, kind] = GetParam();
    const Place& place = PLACES[p];
    GameHarness game(pf::HeadlessConfig{}, false);
    for (const char* folder : {"mapy", "save", "ozdobki"}) maptest::make_host_folder(game, folder);
    place.prepare(game);
    SpecialFile file(game.path(place.file), kind, place.head(), place.bound + 1);
    ASSERT_TRUE(file.made());
    place.run_and_check(game, kind);
    EXPECT_FALSE(file.opened());
}

// The same places with a sound file: what the checks above would see instead.
TEST(SoundFileInPlace, IsReadInEachPlace) {
    {
        GameHarness game(pf::HeadlessConfig{}, false);
        maptest::make_host_folder(game, "mapy");
        prepare_sound_map(game);
        maptest::put_host_bytes(game, "mapy/demo.pak", sound_pack());
        ASSERT_TRUE(game.start());
        EXPECT_EQ(map_name, "wczytana");
        EXPECT_TRUE(piece_has_images());
        maptest::make_host_folder(game, "save");
        maptest::put_host_bytes(game, "save/quicksave.dat", sound_map());
        game.tap(KEY_F11);
        EXPECT_EQ(status_message, "Wyczytano quicksave");
    }
    GameHarness game(pf::HeadlessConfig{}, false);
    maptest::make_host_folder(game, "ozdobki");
    prepare_decoration(game);
    maptest::put_host_bytes(game, "ozdobki/x.png", test_support::plain_png(5, 5));
    ASSERT_TRUE(game.start());
    EXPECT_EQ(pf::sprite_width(6002), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Places, SpecialFileInPlace,
    ::testing::Combine(::testing::Range(0, int(std::size(PLACES))),
                       ::testing::Values(SpecialKind::Fifo, SpecialKind::LinkToZero,
                                         SpecialKind::LinkToUrandom, SpecialKind::Oversized)),
    [](const auto& info) {
        return std::string(PLACES[std::get<0>(info.param)].name) +
               test_support::special_kind_name(std::get<1>(info.param));
    });

}  // namespace
