// The order of a frame's phases, seen through what a frame does: each test
// fails when one phase moves to the other side of another.
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/headless.h"
#include "platform/system.h"

#include "core/scan_codes.h"
#include "core/world.h"

#include "tests/support/game_harness.h"

namespace {

// A soldier in open air on a big map falls a little in every running frame;
// he is the followed unit, so nothing counts him far away.
SoldierRecord& falling_soldier(float x, float y) {
    map_width = 100000;
    map_height = 100000;
    SoldierRecord* s = add_element(soldier_list);
    s->name = "Kowal";
    s->x = x;
    s->y = y;
    s->health = 100;
    followed_unit_name = "Kowal";
    return *s;
}

TEST(FrameOrder, AQuickLoadComesBeforeTheFrameStartAndTheViewerSearch) {
    GameHarness game;
    std::filesystem::create_directories(game.path("save"));
    SoldierRecord& s = falling_soldier(3000, 5000);
    game.tap(KEY_F12);
    s.x = 6000;

    game.key_down(KEY_F11);
    ASSERT_TRUE(game.frame());
    game.key_up(KEY_F11);
    ASSERT_TRUE(game.frame());
    // The load reset the counter before the frame start counted this frame,
    // and the search found the loaded soldier before the soldier pass moved
    // him.
    EXPECT_EQ(frame_counter, 1);
    EXPECT_EQ(viewer_found, 1);
    EXPECT_EQ(viewer_x, 3000 + 12);
}

TEST(FrameOrder, TheStateKeysComeBeforeTheSimulation) {
    GameHarness game;
    SoldierRecord& s = falling_soldier(3000, 5000);
    ASSERT_TRUE(game.frame());
    const float running_y = s.y;
    ASSERT_GT(running_y, 5000.0f);  // a running frame moves him

    game.key_down(KEY_P);
    ASSERT_TRUE(game.frame());
    game.key_up(KEY_P);
    const float before_pause = s.y;
    ASSERT_TRUE(game.frame());  // pauses before the soldier pass
    ASSERT_EQ(simulation_running, 0);
    EXPECT_EQ(s.y, before_pause);

    game.key_down(KEY_P);
    ASSERT_TRUE(game.frame());
    game.key_up(KEY_P);
    ASSERT_TRUE(game.frame());  // resumes before the soldier pass
    ASSERT_EQ(simulation_running, 1);
    EXPECT_GT(s.y, before_pause);
}

TEST(FrameOrder, TheCameraClampSeesTheEditorAsTheFrameBeganIt) {
    GameHarness game;
    map_width = 800;
    game.key_down(KEY_F2);
    ASSERT_TRUE(game.frame());
    game.key_up(KEY_F2);
    scroll_x = 5000;
    ASSERT_TRUE(game.frame());  // the editor turns on after the clamp
    ASSERT_EQ(editor_mode, 1);
    EXPECT_EQ(scroll_x, 224);
    scroll_x = 5000;
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(scroll_x, 5000);
}

TEST(FrameOrder, TheEndKeyComesLastAfterTheSimulationAndThePacing) {
    GameHarness game;
    SoldierRecord& s = falling_soldier(3000, 5000);
    ASSERT_TRUE(game.frame());
    pf::set_flip_ms(5);
    const float before = s.y;
    const uint32_t slept = pf::total_sleep_ms();
    game.key_down(KEY_END);
    EXPECT_FALSE(game.frame());
    EXPECT_GT(s.y, before);                       // the soldier pass ran
    EXPECT_EQ(pf::total_sleep_ms(), slept + 15);  // and the pacing
    EXPECT_TRUE(pf::program_ended());
}

TEST(FrameOrder, TheFlipComesBeforeTheDrawingSoTheFramesPictureStays) {
    GameHarness game;
    ASSERT_TRUE(game.frame());
    // The flip clears the back buffer; the picture read back after the frame
    // is the one it drew after its flip.
    int black = 0;
    for (int x = 0; x < screen_width; x += 8)
        if (pf::screen_pixel(x, screen_height / 2) == 0) ++black;
    EXPECT_LT(black, screen_width / 8 / 10);
}

}  // namespace
