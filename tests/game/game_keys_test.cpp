/*
 * Checks the game-state keys as frames read them through GameHarness: P pauses, Esc toggles the
 * menu, F2 the editor, F12 and F11 quick-save and quick-load, F5 to F7 pick the followed unit,
 * minus and equals change frame_time_ms, and arrows move a free camera. The tests cover which keys
 * are ignored while the menu or editor is open, and that a key acts once even when tapped between
 * two frames. They also check that the frame that starts the world again is neither paced nor
 * reported as a stutter.
 */
#include "game/game_keys.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

#include "platform/clock.h"
#include "platform/headless.h"

#include "core/scan_codes.h"
#include "core/texts.h"
#include "core/world.h"

#include "game/frame_loop.h"

#include "tests/support/game_harness.h"

namespace {

// Copies the expected text into a std::string so each expectation compares the characters of
// status_message.
std::string pl(std::string_view s) {
    return std::string(s);
}

TEST(PauseKey, TogglesTheWorldWithItsMessages) {
    GameHarness game;
    game.tap(KEY_P);
    EXPECT_EQ(simulation_running, 0);
    EXPECT_EQ(status_message, pl("Pauza włączona"_pl));
    game.tap(KEY_P);
    EXPECT_EQ(simulation_running, 1);
    EXPECT_EQ(status_message, pl("Pauza wyłączona"_pl));
}

struct QuickKey {
    const char* name;
    int code;
    std::string_view message;
};
void PrintTo(const QuickKey& k, std::ostream* os) {
    *os << k.name;
}

class QuickTap : public ::testing::TestWithParam<QuickKey> {};

// At a low frame rate a tap fits between two frames; it still acts once.
TEST_P(QuickTap, WithinOneFrameActsOnce) {
    GameHarness game;
    std::filesystem::create_directories(game.path("save"));
    game.quick_tap(GetParam().code);
    EXPECT_EQ(status_message, pl(GetParam().message));
    status_message = "x";
    game.frames(2);
    EXPECT_EQ(status_message, "x");
}

// Each case runs in a fresh harness, so F11 finds no quicksave and posts the no-save message.
INSTANTIATE_TEST_SUITE_P(GameKeys, QuickTap,
                         ::testing::Values(QuickKey{"P", KEY_P, "Pauza włączona"_pl},
                                           QuickKey{"F2", KEY_F2, "Tryb edycji włączony"_pl},
                                           QuickKey{"Esc", KEY_ESCAPE, "Menu włączone"_pl},
                                           QuickKey{"F12", KEY_F12, "Zapisano quicksave"_pl},
                                           QuickKey{"F11", KEY_F11, "Nie ma zapisu quicksave"_pl}),
                         [](const ::testing::TestParamInfo<QuickKey>& info) {
                             return std::string(info.param.name);
                         });

// Opening the menu stops the world. P while the menu is open changes neither simulation_running
// nor the message.
TEST(PauseKey, WithTheMenuOpenDoesNothingAndItsReleaseIsUsedUp) {
    GameHarness game;
    game.tap(KEY_ESCAPE);
    ASSERT_EQ(menu_state, 1);
    status_message = "x";
    game.tap(KEY_P);
    EXPECT_EQ(simulation_running, 0);
    EXPECT_EQ(status_message, "x");
    game.tap(KEY_ESCAPE);  // the menu closes and the world runs
    EXPECT_EQ(simulation_running, 1);
    game.frames(2);  // the old release of P is not reported late
    EXPECT_EQ(simulation_running, 1);
}

TEST(PauseKey, WithTheEditorOnDoesNothing) {
    GameHarness game;
    game.tap(KEY_F2);
    ASSERT_EQ(editor_mode, 1);
    status_message = "x";
    game.tap(KEY_P);
    EXPECT_EQ(simulation_running, 1);
    EXPECT_EQ(status_message, "x");
}

// Closing the menu sets simulation_running to 1 even after a pause, and closes the load, save and
// options dialogs.
TEST(MenuKey, OpensWhilePausedAndClosingAlwaysRunsTheWorld) {
    GameHarness game;
    game.tap(KEY_P);
    ASSERT_EQ(simulation_running, 0);
    game.tap(KEY_ESCAPE);
    EXPECT_EQ(menu_state, 1);
    EXPECT_EQ(simulation_running, 0);
    EXPECT_EQ(status_message, pl("Menu włączone"_pl));
    load_dialog_open = 1;
    game.tap(KEY_ESCAPE);
    EXPECT_EQ(menu_state, 0);
    EXPECT_EQ(simulation_running, 1);
    EXPECT_EQ(load_dialog_open, 0);
    EXPECT_EQ(save_dialog_open, 0);
    EXPECT_EQ(options_dialog_open, 0);
    EXPECT_EQ(status_message, pl("Gra aktywna"_pl));
}

// F2 turns the editor and free_camera on without closing the menu. While the editor is on, Esc
// leaves menu_state at 1; only after F2 turns the editor off does Esc close the menu.
TEST(EditorKey, WorksWithTheMenuOpenAndThenEscDoesNothing) {
    GameHarness game;
    game.tap(KEY_ESCAPE);
    game.tap(KEY_F2);
    EXPECT_EQ(editor_mode, 1);
    EXPECT_EQ(free_camera, 1);
    EXPECT_EQ(menu_state, 1);
    EXPECT_EQ(status_message, pl("Tryb edycji włączony"_pl));
    game.tap(KEY_ESCAPE);
    EXPECT_EQ(menu_state, 1);
    game.tap(KEY_F2);
    EXPECT_EQ(editor_mode, 0);
    EXPECT_EQ(free_camera, 0);
    EXPECT_EQ(status_message, pl("Tryb edycji wyłączony"_pl));
    game.tap(KEY_ESCAPE);
    EXPECT_EQ(menu_state, 0);
}

// Adding the scroll to a flake's position gives its screen position. After the editor turns off,
// flakes 1 to 1000 must lie within half a screen of the view on every side, and their sizes must
// span 1 to 10.
TEST(EditorKey, SwitchingOffSpreadsTheSnowAroundTheCurrentView) {
    GameHarness game;
    game.tap(KEY_F2);
    const float before = snow_x[1];
    scroll_x = -20000;  // the editor moved the view far away
    scroll_y = -300;
    game.tap(KEY_F2);
    bool moved = snow_x[1] != before;
    EXPECT_TRUE(moved);
    std::set<int> kinds;
    for (int i = 1; i <= 1000; ++i) {
        const float sx = snow_x[i] + scroll_x, sy = snow_y[i] + scroll_y;
        ASSERT_GE(sx, -screen_width / 2.0f);
        ASSERT_LE(sx, 1.5f * screen_width);
        ASSERT_GE(sy, -screen_height / 2.0f);
        ASSERT_LE(sy, 1.5f * screen_height);
        kinds.insert(snow_size[i]);
    }
    EXPECT_EQ(*kinds.begin(), 1);
    EXPECT_EQ(*kinds.rbegin(), 10);
}

TEST(FollowKeys, F5WithoutSoldiersDoesNothing) {
    GameHarness game;
    followed_unit_name = "Kowal";
    game.tap(KEY_F5);
    game.tap(KEY_F6);
    EXPECT_EQ(followed_unit_name, "Kowal");
}

// The passes after the keys walk soldier_list again (the dormant soldiers'
// passes do in every frame), so the list is looked at right after the keys.
int32_t soldier_index_after_keys = 0;
// Passed to observe_phases, which hands it each phase as a function pointer. It records the
// current soldier_list index only for game_state_keys.
void note_soldier_index(void (*phase)()) {
    if (phase == game_state_keys) soldier_index_after_keys = list_index(soldier_list);
}

// Forty rounds of F5 and F6 must between them pick each of the three soldiers and both
// helicopters. Each F5 must leave the soldier_list index at -1 when the keys finish. F7 then
// follows player_name again.
TEST(FollowKeys, EverySoldierAndHelicopterCanBeChosen) {
    GameHarness game;
    for (const char* name : {"A", "B", "C"}) add_element(soldier_list)->name = name;
    for (const char* name : {"Pusty", "D"}) add_element(helicopter_list)->pilot_name = name;
    simulation_running = 0;
    observe_phases(note_soldier_index);
    std::set<std::string> soldiers, helicopters;
    for (int i = 0; i < 40; ++i) {
        game.tap(KEY_F5);
        soldiers.insert(followed_unit_name);
        EXPECT_EQ(soldier_index_after_keys, -1);
        game.tap(KEY_F6);
        helicopters.insert(followed_unit_name);
    }
    observe_phases(nullptr);
    EXPECT_EQ(soldiers, (std::set<std::string>{"A", "B", "C"}));
    EXPECT_EQ(helicopters, (std::set<std::string>{"Pusty", "D"}));
    game.tap(KEY_F7);
    EXPECT_EQ(followed_unit_name, player_name);
}

// Holding minus lowers frame_time_ms each frame until it reaches 0 within 20 frames. At 0, further
// frames leave status_message alone. Holding equals from 98 stops at 100 within 4 frames.
TEST(SpeedKeys, HoldingMinusReachesZeroAndStops) {
    GameHarness game;
    game.key_down(KEY_MINUS);
    game.frames(20);
    EXPECT_EQ(frame_time_ms, 0);
    EXPECT_EQ(status_message, pl("Szybkość gry zwiększona"_pl));
    status_message = "x";
    game.frames(5);
    EXPECT_EQ(frame_time_ms, 0);
    EXPECT_EQ(status_message, "x");  // at the limit no message is set
    game.key_up(KEY_MINUS);

    frame_time_ms = 98;
    game.key_down(KEY_EQUALS);
    game.frames(4);
    EXPECT_EQ(frame_time_ms, 100);
    EXPECT_EQ(status_message, pl("Szybkosc gry zmniejszona"_pl));
}

// A key acts in the frame after its release. With 30 ms flips a running frame reports a 10 ms
// stutter, but the frame that closes the menu posts only its own message, and the stutter shows
// one frame later.
TEST(StateKeys, ToggleFrameNeitherSleepsNorReportsAStutter) {
    GameHarness game;
    pf::set_flip_ms(30);  // would be a 10 ms stutter
    game.key_down(KEY_ESCAPE);
    game.frame();
    game.key_up(KEY_ESCAPE);
    status_message = "x";
    game.frame();  // opens the menu
    ASSERT_EQ(menu_state, 1);
    game.key_down(KEY_ESCAPE);
    game.frame();
    game.key_up(KEY_ESCAPE);
    status_message = "x";
    game.frame();  // closes it: the world runs again, this frame unpaced
    ASSERT_EQ(simulation_running, 1);
    EXPECT_EQ(status_message, pl("Gra aktywna"_pl));
    game.frame();
    EXPECT_EQ(status_message, pl("Wykryto tnięcie się gry o 10 minisekund"_pl));
}

// The resuming frame leaves frame_start_tick at 0 and sleeps nothing, while the next sleeps 20 - 5
// = 15 ms. The second round shows the same for the stutter message with 30 ms flips.
TEST(PauseKey, TheResumingFrameNeitherSleepsNorReportsAStutter) {
    GameHarness game;
    game.tap(KEY_P);
    ASSERT_EQ(simulation_running, 0);
    pf::set_flip_ms(5);  // a running frame would sleep 15 ms
    game.key_down(KEY_P);
    game.frame();
    game.key_up(KEY_P);
    uint32_t slept = pf::total_sleep_ms();
    ASSERT_TRUE(game.frame());  // resumes: the world runs again, this frame unpaced
    ASSERT_EQ(simulation_running, 1);
    EXPECT_EQ(frame_start_tick, 0);
    EXPECT_EQ(pf::total_sleep_ms(), slept);
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(pf::total_sleep_ms(), slept + 15);

    game.tap(KEY_P);
    pf::set_flip_ms(30);  // a running frame would report a 10 ms stutter
    game.key_down(KEY_P);
    game.frame();
    game.key_up(KEY_P);
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(status_message, pl("Pauza wyłączona"_pl));
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(status_message, pl("Wykryto tnięcie się gry o 10 minisekund"_pl));
}

// Each arrow held for two frames moves the view 30 per frame: up and left add, down and right
// subtract. With free_camera cleared, a further frame with the key still held leaves the view
// where it was.
TEST(FreeCamera, ArrowKeysMoveTheViewOnlyWhileFree) {
    GameHarness game;
    editor_mode = 1;  // no clamp
    struct Case {
        int key;
        float dx, dy;
    };
    for (Case c : {Case{KEY_UP, 0, 30}, Case{KEY_DOWN, 0, -30}, Case{KEY_LEFT, 30, 0},
                   Case{KEY_RIGHT, -30, 0}}) {
        free_camera = 1;
        scroll_x = scroll_y = 0;
        game.key_down(c.key);
        game.frames(2);
        EXPECT_EQ(scroll_x, 2 * c.dx) << "key " << c.key;
        EXPECT_EQ(scroll_y, 2 * c.dy) << "key " << c.key;
        free_camera = 0;
        game.frame();
        EXPECT_EQ(scroll_x, 2 * c.dx) << "key " << c.key;
        game.key_up(c.key);
        game.frame();
    }
    free_camera = 1;
    scroll_x = 0;
    game.key_down(KEY_LEFT);
    game.key_down(KEY_RIGHT);
    game.frames(3);
    EXPECT_EQ(scroll_x, 0);  // opposite keys cancel
}

}  // namespace
