// Pictures from outside the game come in loads: a save, the start-up's
// decorations (a terrain set's four images are the editor's). What a load
// refuses, a file that is no PNG or the pictures past the load's budget of
// pixels, is said on the status line with the first refused file named, the
// other pictures are there, and the game goes on.
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/list_limits.h"
#include "core/refused_pictures.h"
#include "core/scan_codes.h"
#include "core/texts.h"
#include "core/world.h"

#include "tests/support/claimed_png.h"
#include "tests/support/game_harness.h"
#include "tests/support/map_test_util.h"

#include "tools/worldgen/hostile_files.h"

namespace {

using test_support::plain_png;

// The budget of the loads made within its life.
struct LoadBudget {
    explicit LoadBudget(int64_t pixels) { load_pixel_budget = pixels; }
    ~LoadBudget() { load_pixel_budget = LOAD_PIXEL_BUDGET; }
};

const text OVER_BUDGET = "ponad limit pikseli jednego wczytania";

// The count of refused pictures at the end of a note.
text refused_count(int n) {
    return text("; odrzuconych obrazów: "_pl) + std::to_string(n);
}

// A save of three pieces, each with four 10 x 10 images: twelve entries of
// 100 pixels; then that many ladders.
void put_three_piece_save(const GameHarness& game, int ladders = 0) {
    maptest::make_host_folder(game, "save");
    maptest::Lines lines = maptest::plain_header();
    for (const char* id : {"1", "2", "3"})
        for (const char* l : {"teren", "0", "0", id, "10", "10"}) lines.push_back(l);
    for (int i = 0; i < ladders; ++i)
        for (const char* l : {"drabina", "0", "0", "10", "10"}) lines.push_back(l);
    maptest::put_dat(game, "save/quicksave", lines);
    std::string pack;
    for (int i = 0; i < 12; ++i) pack += maptest::plain_entry(plain_png(10, 10, uint32_t(i)));
    maptest::put_host_bytes(game, "save/quicksave.pak", pack);
}

std::vector<int> piece_widths() {
    std::vector<int> widths;
    for (int id = 1; id <= 3; ++id)
        for (int layer = 1; layer <= 4; ++layer)
            widths.push_back(pf::sprite_width(id + layer * 1000));
    return widths;
}

TEST(PictureLoads, AQuickLoadPastItsBudgetKeepsTheFirstPicturesAndSaysWhatItLeftOut) {
    GameHarness game;
    put_three_piece_save(game);
    {
        LoadBudget budget(1000);  // ten of the twelve
        game.tap(KEY_F11);
    }
    EXPECT_EQ(count_list(terrain_piece_list), 3);
    EXPECT_EQ(piece_widths(), (std::vector<int>{10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0, 0}));
    EXPECT_EQ(status_message,
              "Wyczytano quicksave. Odrzucono obraz save\\quicksave.pak (wpis 11): " + OVER_BUDGET +
                  refused_count(2));
    EXPECT_EQ(game.frames(20), 20);

    // The game's own budget takes the same save whole.
    game.tap(KEY_F11);
    EXPECT_EQ(piece_widths(), std::vector<int>(12, 10));
    EXPECT_EQ(status_message, "Wyczytano quicksave");
}

struct StartUpCase {
    const char* name;
    std::string middle;  // ozdobki/b.png, between two sound 10 x 10 PNGs
    int64_t budget;
    text status;
    bool last_loads;  // ozdobki/c.png
};

void PrintTo(const StartUpCase& c, std::ostream* out) {
    *out << c.name;
}

class DecorationsAtStartUp : public ::testing::TestWithParam<StartUpCase> {};

// The decorations after a refused one keep their numbers and load, unless
// the budget is what refused it: then none after it loads.
TEST_P(DecorationsAtStartUp, ARefusedOneIsNamedAndTheGameGoesOn) {
    const StartUpCase& c = GetParam();
    GameHarness game(pf::HeadlessConfig{}, false);
    maptest::make_host_folder(game, "ozdobki");
    maptest::put_host_bytes(game, "ozdobki/a.png", plain_png(10, 10, 0x1020));
    maptest::put_host_bytes(game, "ozdobki/b.png", c.middle);
    maptest::put_host_bytes(game, "ozdobki/c.png", plain_png(10, 10, 0x3040));
    {
        LoadBudget budget(c.budget);
        ASSERT_TRUE(game.start());
    }
    ASSERT_EQ(decoration_image_count, 3);
    EXPECT_EQ(pf::sprite_pixel(DECORATION_SPRITE_BASE + 1, 9, 9), 0x1020u);
    EXPECT_FALSE(pf::sprite_exists(DECORATION_SPRITE_BASE + 2));
    EXPECT_EQ(pf::sprite_exists(DECORATION_SPRITE_BASE + 3), c.last_loads);
    EXPECT_EQ(status_message, c.status);
    EXPECT_EQ(game.frames(20), 20);
}

const text NOT_PNG = text("Odrzucono obraz ozdobki\\b.png: nie jest plikiem PNG");

INSTANTIATE_TEST_SUITE_P(
    PictureLoads, DecorationsAtStartUp,
    ::testing::Values(
        StartUpCase{"BmpClaiming30000x30000", worldgen::bmp_claiming(30000, 30000),
                    LOAD_PIXEL_BUDGET, NOT_PNG, true},
        StartUpCase{"Bmp32BitClaiming60000x60000", worldgen::bmp_claiming(60000, 60000, 32),
                    LOAD_PIXEL_BUDGET, NOT_PNG, true},
        StartUpCase{"GifClaiming65535x65535", worldgen::gif_claiming(65535, 65535),
                    LOAD_PIXEL_BUDGET, NOT_PNG, true},
        StartUpCase{"SoundPngPastTheBudget", plain_png(10, 10), 150,
                    "Odrzucono obraz ozdobki\\b.png: " + OVER_BUDGET + refused_count(2), false}),
    [](const ::testing::TestParamInfo<StartUpCase>& info) { return std::string(info.param.name); });

// Slow frames say so on the status line, but not over a refusal the player
// has yet to read: for five seconds after it the line keeps the refusal.
TEST(PictureLoads, SlowFramesLeaveARefusalOnTheStatusLineForFiveSeconds) {
    GameHarness game(pf::HeadlessConfig{}, false);
    maptest::make_host_folder(game, "ozdobki");
    maptest::put_host_bytes(game, "ozdobki/b.png", worldgen::bmp_claiming(30000, 30000));
    ASSERT_TRUE(game.start());
    ASSERT_EQ(status_message, NOT_PNG);
    pf::set_flip_ms(30);  // frames of 30 ms, 10 ms more than they may take
    EXPECT_EQ(game.frames(150), 150);
    EXPECT_EQ(status_message, NOT_PNG);
    game.frames(20);
    EXPECT_EQ(status_message, text("Wykryto tnięcie się gry o 10 minisekund"_pl));
}

// A load that left records out and refused pictures says both, the records
// first, and the slow frames leave the whole line for the same five seconds.
TEST(PictureLoads, ALoadThatLeftOutRecordsAndRefusedPicturesSaysBoth) {
    GameHarness game;
    put_three_piece_save(game, LADDER_LIMIT + 2);
    {
        LoadBudget budget(1000);
        game.tap(KEY_F11);
    }
    EXPECT_EQ(count_list(ladder_list), LADDER_LIMIT);
    EXPECT_EQ(piece_widths(), (std::vector<int>{10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0, 0}));
    const text line = text("Wyczytano quicksave. Mapa za duża, pominięto: drabiny 2. "_pl) +
                      "Odrzucono obraz save\\quicksave.pak (wpis 11): " + OVER_BUDGET +
                      refused_count(2);
    EXPECT_EQ(status_message, line);
    pf::set_flip_ms(30);
    EXPECT_EQ(game.frames(150), 150);
    EXPECT_EQ(status_message, line);
    game.frames(20);
    EXPECT_EQ(status_message, text("Wykryto tnięcie się gry o 10 minisekund"_pl));
}

}  // namespace
