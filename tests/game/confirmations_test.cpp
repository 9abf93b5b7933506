// What the player's own saves, loads, deletions and new maps say stays on the
// status line for two seconds of late frames, where the stutter message would
// replace it at once; any other message ends the hold early.
#include <cstdio>
#include <gtest/gtest.h>

#include "platform/headless.h"

#include "core/scan_codes.h"
#include "core/texts.h"
#include "core/world.h"

#include "menu/file_panels.h"
#include "menu/menu.h"

#include "editor/map_page.h"

#include "game/quick_saves.h"

#include "tests/support/game_harness.h"
#include "tests/support/map_test_util.h"
#include "tests/support/menu_driver.h"

namespace {

struct ConfirmationCase {
    const char* name;
    void (*act)(GameHarness& game);
    std::string_view message;
};

void PrintTo(const ConfirmationCase& c, std::ostream* os) {
    *os << c.name;
}

const ConfirmationCase CASES[] = {
    {"QuickSave", [](GameHarness&) { quick_save(); }, "Zapisano quicksave"},
    {"QuickSaveFailed",
     [](GameHarness& game) {
         maptest::put_host_bytes(game, "save", "a file where the folder should be");
         quick_save();
     },
     "Nie udało się zapisać quicksave"_pl},
    {"QuickLoad",
     [](GameHarness&) {
         quick_save();
         quick_load();
     },
     "Wyczytano quicksave"},
    {"QuickLoadWithoutASave", [](GameHarness&) { quick_load(); }, "Nie ma zapisu quicksave"},
    {"PanelLoadOfAVanishedSave",
     [](GameHarness& game) {
         put_empty_saves(game, {"pusty"});
         std::remove(game.path("save/pusty.dat").c_str());  // listed, but gone
         file_list_first = 1;
         panel_load();
     },
     "Nie ma zapisu pusty"},
    {"PanelSaveOfARefusedName",
     [](GameHarness&) {
         dialog_file_name = "a/b";
         panel_save();
     },
     "Niedozwolona nazwa pliku: a/b"},
    {"PanelSaveThatCannotBeWritten",
     [](GameHarness& game) {
         maptest::put_host_bytes(game, "save", "a file where the folder should be");
         dialog_file_name = "gra";
         panel_save();
     },
     "Nie udało się zapisać gry gra"_pl},
    {"DeleteOfARefusedName",
     [](GameHarness&) {
         dialog_file_name = "..";
         delete_save();
     },
     "Niedozwolona nazwa pliku: .."},
    {"MapSave", [](GameHarness&) { editor_save_map(); }, "Zapisałem mape nazwą desant"_pl},
    {"NewMap", [](GameHarness&) { start_new_map(); }, "Mapa czysta i gotowa do edycji"},
};

class Confirmation : public ::testing::TestWithParam<ConfirmationCase> {
  protected:
    void SetUp() override { ASSERT_TRUE(game.started()); }
    GameHarness game;
};

// Frames of 30 ms, 10 more than they may take: every one of them is late.
TEST_P(Confirmation, OutlastsTheStutterMessageForTwoSeconds) {
    const ConfirmationCase& c = GetParam();
    c.act(game);
    ASSERT_EQ(status_message, text(c.message));
    simulation_running = 1;
    menu_state = 0;
    pf::set_flip_ms(30);
    EXPECT_EQ(game.frames(60), 60);  // 1.8 s
    EXPECT_EQ(status_message, text(c.message));
    game.frames(10);  // past 2 s
    EXPECT_EQ(status_message, text("Wykryto tnięcie się gry o 10 minisekund"_pl));
}

TEST_P(Confirmation, AnyOtherMessageEndsTheHold) {
    const ConfirmationCase& c = GetParam();
    c.act(game);
    simulation_running = 1;
    menu_state = 0;
    status_message = "Pauza włączona"_pl;
    pf::set_flip_ms(30);
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(status_message, text("Wykryto tnięcie się gry o 10 minisekund"_pl));
}

INSTANTIATE_TEST_SUITE_P(Flows, Confirmation, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Through the keys, as the player meets it: F12, then F11, each read while
// the frames run late.
TEST(Confirmations, TheQuickKeysConfirmationsCanBeReadInLateFrames) {
    GameHarness game;
    simulation_running = 1;
    pf::set_flip_ms(30);
    game.tap(KEY_F12);
    game.frames(30);
    EXPECT_EQ(status_message, "Zapisano quicksave");
    game.tap(KEY_F11);
    game.frames(30);
    EXPECT_EQ(status_message, "Wyczytano quicksave");
}

}  // namespace
