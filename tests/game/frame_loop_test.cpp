/*
 * Drives the frame loop through GameHarness on the headless platform and checks what a frame
 * leaves in the shared globals: the camera clamp, pacing that sleeps off spare time or posts a
 * stutter message, the wait the refresh setting adds after each flip, the search for the followed
 * unit's view point, the mouse copy, and the End key and mission-end exits. Tests set globals
 * directly, run frames, then read the globals and the headless counters for sleep time, ticks,
 * flips and message boxes.
 */
#include "game/frame_loop.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/headless.h"
#include "platform/system.h"

#include "core/exits.h"
#include "core/scan_codes.h"
#include "core/texts.h"
#include "core/world.h"

#include "tests/support/game_harness.h"

namespace {

// The cases keep scroll_x between screen_width - map_width and -1. When that range is empty the
// lower bound wins, so an 800 wide map gives 1024 - 800 = 224, and a 1025 wide map gives -1 for
// both bounds.
TEST(CameraClamp, KeepsTheViewInsideTheMap) {
    struct Case {
        float map_size, scroll, expected;
    };
    // Screen 1024 wide. The right-edge test wins over the left-edge one.
    const Case cases[] = {
        {800, 0, 224},         // narrower map: view starts at world x -224
        {5000, 0, -1},         // left edge at least world x 1
        {5000, -1, -1},        // equality passes unchanged
        {5000, 300, -1},       // scrolled left of the map
        {5000, -4500, -3976},  // right edge at most map_width
        {5000, -3976, -3976},  // equality passes unchanged
        {1025, 0, -1},         // exactly fits with the one-pixel margin
    };
    // Each case runs twice, across and then down. The vertical pass sets screen_height to 1024 so
    // the same expected values hold for scroll_y.
    for (const Case& c : cases) {
        screen_width = 1024;
        screen_height = 768;
        map_width = c.map_size;
        map_height = 5000;
        scroll_x = c.scroll;
        scroll_y = -100;
        clamp_camera_to_map();
        EXPECT_EQ(scroll_x, c.expected) << "map size " << c.map_size << " scroll " << c.scroll;
        // A 5000 high map on a 768 high screen allows scroll_y from -4232 to -1, so -100 must come
        // through the horizontal check unchanged.
        EXPECT_EQ(scroll_y, -100);
        // The same rule down.
        map_height = c.map_size;
        map_width = 5000;
        screen_height = 1024;
        scroll_x = -100;
        scroll_y = c.scroll;
        clamp_camera_to_map();
        EXPECT_EQ(scroll_y, c.expected) << "map size " << c.map_size << " scroll " << c.scroll;
    }
}

// A running frame applies the table's clamp, so 0 becomes 224 for an 800 wide map. With
// editor_mode set, an out-of-range 5000 is left alone.
TEST(CameraClamp, AppliesOutsideTheEditorOnly) {
    GameHarness game;
    map_width = 800;
    scroll_x = 0;
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(scroll_x, 224);
    editor_mode = 1;
    scroll_x = 5000;
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(scroll_x, 5000);
}

// frame_time is the target written to frame_time_ms, frame_ms is how long the headless clock runs
// for the frame's work and flip, message is the expected stutter text and slept is the expected
// pacing sleep.
struct PacingCase {
    int frame_time;
    uint32_t frame_ms;
    const char* message;  // null: no stutter message
    uint32_t slept;
};

void PrintTo(const PacingCase& c, std::ostream* os) {
    *os << "frame time " << c.frame_time << " ms, frame " << c.frame_ms << " ms";
}

// "FrameTime20Took25".
std::string pacing_name(const ::testing::TestParamInfo<PacingCase>& info) {
    return "FrameTime" + std::to_string(info.param.frame_time) + "Took" +
           std::to_string(info.param.frame_ms);
}

class Pacing : public ::testing::TestWithParam<PacingCase> {};

// status_message starts as x so a case can show that nothing was posted. A frame under its time
// sleeps the rest (20 - 5 = 15), and an exact one does nothing. One over by less than 99 ms
// reports the overrun (25 - 20 = 5, 99 - 20 = 79, 1 - 0 = 1). One over by 99 or more (119 and 120
// at 20, 100 at 0) reports nothing and does not sleep.
TEST_P(Pacing, SleepsForTheRestOrReportsAStutter) {
    const PacingCase c = GetParam();
    GameHarness game;
    frame_time_ms = c.frame_time;
    pf::set_flip_ms(c.frame_ms);  // the frame's work and flip on the headless clock
    status_message = "x";
    // total_sleep_ms counts from the harness start, so only the difference across this frame is
    // compared.
    const uint32_t slept_before = pf::total_sleep_ms();
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(frame_elapsed_ms, int32_t(c.frame_ms));
    EXPECT_EQ(pf::total_sleep_ms() - slept_before, c.slept);
    if (c.message)
        EXPECT_EQ(status_message, std::string(c.message));
    else
        EXPECT_EQ(status_message, "x");
}

INSTANTIATE_TEST_SUITE_P(
    FrameTimes, Pacing,
    ::testing::Values(PacingCase{20, 25,
                                 "Wykryto tni\xEA"
                                 "cie si\xEA gry o 5 minisekund",
                                 0},
                      PacingCase{20, 120, nullptr, 0}, PacingCase{20, 20, nullptr, 0},
                      PacingCase{20, 5, nullptr, 15}, PacingCase{20, 99 + 20, nullptr, 0},
                      PacingCase{20, 99,
                                 "Wykryto tni\xEA"
                                 "cie si\xEA gry o 79 minisekund",
                                 0},
                      PacingCase{0, 1,
                                 "Wykryto tni\xEA"
                                 "cie si\xEA gry o 1 minisekund",
                                 0},
                      PacingCase{0, 0, nullptr, 0}, PacingCase{0, 100, nullptr, 0}),
    pacing_name);

// With simulation_running at 0 the frame records no timing. Even a 5 ms frame brings no sleep, and
// frame_start_tick and frame_elapsed_ms stay 0.
TEST(Pacing, AStoppedWorldIsNotPaced) {
    GameHarness game;
    simulation_running = 0;
    pf::set_flip_ms(5);
    const uint32_t slept_before = pf::total_sleep_ms();
    ASSERT_TRUE(game.frames(3) == 3);
    EXPECT_EQ(pf::total_sleep_ms(), slept_before);
    EXPECT_EQ(frame_start_tick, 0);
    EXPECT_EQ(frame_elapsed_ms, 0);
}

TEST(Pacing, TheClockWrapDoesNotDisturbTheElapsedTime) {
    pf::HeadlessConfig config;
    // This start is 16 ticks before a 32-bit tick count wraps, so a 25 ms frame ends at tick 9. It
    // must still measure 25 and report 25 - 20 = 5.
    config.start_tick = 0xFFFFFFF0u;  // wraps during the frame
    GameHarness game(config);
    pf::set_flip_ms(25);
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(frame_elapsed_ms, 25);
    EXPECT_EQ(status_message, std::string("Wykryto tnięcie się gry o 5 minisekund"_pl));
}

TEST(FrameLoop, RefreshSettingAddsItsWaitAfterEveryFlip) {
    GameHarness game;
    simulation_running = 0;  // no pacing sleeps to confuse the count
    refresh_setting = 3.4f;  // rounds to 3: a quarter of a second
    // The refresh wait advances the headless clock, so it is measured with tick_count_ms rather
    // than the sleep total.
    const uint32_t before = pf::tick_count_ms();
    ASSERT_EQ(game.frames(3), 3);
    // The first flip comes before the setting is applied.
    EXPECT_EQ(pf::tick_count_ms() - before, 2u * 250u);
}

struct RefreshCase {
    const char* name;
    float setting;
    uint32_t wait_ms;  // 1000 / (n + 1) for the rounded n, 0 for n = 0
};

void PrintTo(const RefreshCase& c, std::ostream* os) {
    *os << "refresh_setting " << c.setting << " waits " << c.wait_ms << " ms";
}

class RefreshRounding : public ::testing::TestWithParam<RefreshCase> {};

// The cases round half to even: 0.5 to 0, 1.5 and 2.5 to 2, 3.5 and 4.5 to 4, while 2.5001 goes up
// to 3. The wait is in whole milliseconds, so 2 gives 1000 / 3 = 333 and 5 gives 166.
TEST_P(RefreshRounding, TiesGoToTheEvenRate) {
    const RefreshCase c = GetParam();
    GameHarness game;
    simulation_running = 0;  // no pacing sleeps
    refresh_setting = c.setting;
    ASSERT_TRUE(game.frame());  // applies the setting after its flip
    const uint32_t before = pf::tick_count_ms();
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(pf::tick_count_ms() - before, c.wait_ms);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, RefreshRounding,
    ::testing::Values(RefreshCase{"HalfGoesToZero", 0.5f, 0},
                      RefreshCase{"OneAndAHalfGoesToTwo", 1.5f, 333},
                      RefreshCase{"TwoAndAHalfGoesToTwo", 2.5f, 333},
                      RefreshCase{"JustAboveTwoAndAHalfGoesToThree", 2.5001f, 250},
                      RefreshCase{"ThreeAndAHalfGoesToFour", 3.5f, 200},
                      RefreshCase{"FourAndAHalfGoesToFour", 4.5f, 200},
                      RefreshCase{"FiveStaysFive", 5.0f, 166}),
    [](const ::testing::TestParamInfo<RefreshCase>& info) { return std::string(info.param.name); });

// A soldier's view point is his position plus 12 across and 15 down, rounded. The later soldier s2
// wins with 212, 75. After s2 is removed, s1 gives 100.4 + 12 to 112 and 50.5 + 15 to 66.
TEST(FindViewer, LastMatchWinsAndAHelicopterWinsOverASoldier) {
    GameHarness game;
    auto* s1 = add_element(soldier_list);
    s1->name = "Varnel";
    s1->x = 100.4f;
    s1->y = 50.5f;  // 65.5 rounds to the even 66
    s1->health = 80;
    s1->grenades = 3;
    auto* s2 = add_element(soldier_list);
    s2->name = "Varnel";
    s2->x = 200;
    s2->y = 60;
    s2->team = 2;
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(viewer_found, 1);
    EXPECT_EQ(viewer_x, 212);
    EXPECT_EQ(viewer_y, 75);
    EXPECT_EQ(viewer_team, 2);
    EXPECT_EQ(viewer_kind, "kolo");

    delete_element(soldier_list);  // s2 is current after the add
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(viewer_x, 112);
    EXPECT_EQ(viewer_y, 66);
    EXPECT_EQ(viewer_grenades, 3);

    // A matching helicopter wins even though s1 still matches. Its point is x + 128, its rockets
    // are reported and viewer_grenades drops to 0.
    auto* h = add_element(helicopter_list);
    h->pilot_name = "Varnel";
    h->x = 1000;
    h->y = 100;
    h->rockets = 9;
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(viewer_x, 1128);
    EXPECT_EQ(viewer_rockets, 9);
    EXPECT_EQ(viewer_grenades, 0);
    EXPECT_EQ(viewer_kind, "helikopter");

    // Nobody of that name: only viewer_found says so.
    followed_unit_name = "Nikt";
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(viewer_found, 0);
    EXPECT_EQ(viewer_x, 1128);
    EXPECT_EQ(viewer_kind, "helikopter");
}

// Of the three matching helicopters at x 10, 20 and 30, the last gives 30 + 128. The fourth, with
// another pilot name, does not match.
TEST(FindViewer, PustyFollowsTheLastEmptyHelicopter) {
    GameHarness game;
    for (float x : {10.0f, 20.0f, 30.0f}) {
        auto* h = add_element(helicopter_list);
        h->pilot_name = "Pusty";
        h->x = x;
    }
    add_element(helicopter_list)->pilot_name = "Kowal";
    followed_unit_name = "Pusty";
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(viewer_x, 30 + 128);
}

// Button 1 alone gives 1. Once button 2 is also held the frame reports 2, and with both released
// it reports 0.
TEST(FrameLoop, BothMouseButtonsGiveTheRightOne) {
    GameHarness game;
    pf::script_mouse_button(1, true);
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(mouse_button, 1);
    pf::script_mouse_button(2, true);
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(mouse_button, 2);
    pf::script_mouse_button(1, false);
    pf::script_mouse_button(2, false);
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(mouse_button, 0);
}

// Motions are relative, as the next test shows, so the first lands at 300, 200. The second would
// leave the screen and is held at screen_width - 1 and 0.
TEST(FrameLoop, MousePositionIsCopiedAtTheFrameStart) {
    GameHarness game;
    pf::script_mouse_motion(300, 200);
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(mouse_x, 300);
    EXPECT_EQ(mouse_y, 200);
    pf::script_mouse_motion(5000, -5000);  // held inside the screen
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(mouse_x, screen_width - 1);
    EXPECT_EQ(mouse_y, 0);
}

// Relative motions after an absolute position start from it: 600 - 10 = 590 and 300 + 5 = 305.
TEST(FrameLoop, AnAbsolutePointerAimsWhereItPoints) {
    GameHarness game;
    pf::script_mouse_motion(40, 40);
    ASSERT_TRUE(game.frame());
    pf::script_mouse_position(600, 300);  // a tablet or a remote desktop
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(mouse_x, 600);
    EXPECT_EQ(mouse_y, 300);
    pf::script_mouse_motion(-10, 5);  // and the mouse goes on from there
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(mouse_x, 590);
    EXPECT_EQ(mouse_y, 305);
}

// frame_counter reaching 4 shows it starts at 0 in a fresh harness and rises once per frame, in
// step with one flip each.
TEST(FrameLoop, EachFrameFlipsOnceAndCounts) {
    GameHarness game;
    const int flips = pf::flip_count();
    ASSERT_EQ(game.frames(4), 4);
    EXPECT_EQ(pf::flip_count() - flips, 4);
    EXPECT_EQ(frame_counter, 4);
}

// menu, editor and running are the values written to menu_state, editor_mode and
// simulation_running. state is the label the test name is built from.
struct EndKeyCase {
    const char* state;
    int menu, editor, running;
};

void PrintTo(const EndKeyCase& c, std::ostream* os) {
    *os << c.state;
}

// "MenuOpen".
std::string state_name(const char* state) {
    // Capitalises the first letter and each letter after a space, and drops the spaces. The cast
    // to unsigned char keeps std::toupper defined for bytes above 127.
    std::string name;
    bool upper = true;
    for (const char* c = state; *c; ++c) {
        if (*c == ' ') {
            upper = true;
            continue;
        }
        name.push_back(upper ? char(std::toupper(static_cast<unsigned char>(*c))) : *c);
        upper = false;
    }
    return name;
}

class EndKey : public ::testing::TestWithParam<EndKeyCase> {};

// A first frame settles the state before End is held. The frame in which End is first down returns
// false, ends the program and closes the screen without a message box, and any later frame also
// returns false.
TEST_P(EndKey, EndsTheProgramInTheFrameItIsFirstHeld) {
    const EndKeyCase c = GetParam();
    GameHarness game;
    menu_state = c.menu;
    editor_mode = c.editor;
    simulation_running = c.running;
    ASSERT_TRUE(game.frame());
    game.key_down(KEY_END);
    EXPECT_FALSE(game.frame());
    EXPECT_TRUE(pf::program_ended());
    EXPECT_FALSE(pf::screen_is_open());
    EXPECT_TRUE(pf::recorded_messages().empty());
    EXPECT_FALSE(game.frame());  // nothing runs after the exit
}

INSTANTIATE_TEST_SUITE_P(
    States, EndKey,
    ::testing::Values(EndKeyCase{"running", 0, 0, 1}, EndKeyCase{"paused", 0, 0, 0},
                      EndKeyCase{"menu open", 1, 0, 0}, EndKeyCase{"editor on", 0, 1, 1}),
    [](const ::testing::TestParamInfo<EndKeyCase>& info) { return state_name(info.param.state); });

// Each exit ends the program, closes the screen and records exactly one message box with its title
// and text. A further frame returns false.
TEST(Exits, MissionEndsCloseTheScreenThenShowTheirBox) {
    struct Case {
        void (*exit)();
        std::string_view title, text;
    };
    const Case cases[] = {
        {mission_won_exit, "Wygrałeś"_pl, "Misja zakończona sukcesem"_pl},
        {mission_lost_exit, "Przegrałeś"_pl, "Zabili cię"_pl},
    };
    for (const Case& c : cases) {
        GameHarness game;
        ASSERT_TRUE(game.frame());
        c.exit();
        EXPECT_TRUE(pf::program_ended());
        EXPECT_FALSE(pf::screen_is_open());
        ASSERT_EQ(pf::recorded_messages().size(), 1u);
        EXPECT_EQ(pf::recorded_messages()[0].title, c.title);
        EXPECT_EQ(pf::recorded_messages()[0].text, c.text);
        EXPECT_FALSE(game.frame());
    }
}

// When message boxes fail, the exit writes the title, a colon and a space, then the text and a
// newline to standard error.
TEST(Exits, AMissionEndWhoseBoxCannotBeShownIsWrittenToStandardError) {
    pf::HeadlessConfig config;
    config.message_box_fails = true;
    GameHarness game(config);
    ASSERT_TRUE(game.frame());
    ::testing::internal::CaptureStderr();
    mission_won_exit();
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(pf::program_ended());
    EXPECT_NE(written.find("Wygrałeś: Misja zakończona sukcesem\n"), std::string::npos)
        << "printed " << written;
}

}  // namespace
