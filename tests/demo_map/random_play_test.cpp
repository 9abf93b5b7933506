#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>

#include "platform/headless.h"
#include "platform/system.h"

#include "core/scan_codes.h"
#include "core/world.h"

#include "tests/support/game_harness.h"

namespace {

// A long stretch of random play on the shipped map: every game-state key
// (End excepted), the soldier's keys, the mouse, quick saves and loads in any
// state. Nothing may crash, end the game or break the world's bounds.
TEST(RandomPlay, TheDemoMapSurvivesRandomInput) {
    // The shipped game in a folder of its own, so that quick saves do not land
    // in the build's "save".
    const std::string own = make_temp_folder();
    ASSERT_FALSE(own.empty());
    const std::string build = std::string(BELMORAK_BUILD_DIR) + "/";
    for (const char* folder : {"grafa", "dzwieki", "ozdobki", "tereny"})
        std::filesystem::create_directory_symlink(build + folder, own + folder);
    std::filesystem::copy(build + "mapy", own + "mapy");
    pf::HeadlessConfig config;
    config.base_folder = own;
    GameHarness game(config);
    ASSERT_TRUE(game.started());
    ASSERT_GT(count_list(soldier_list), 0);

    const int keys[] = {KEY_P,       KEY_ESCAPE, KEY_F2,     KEY_F5,     KEY_F6,     KEY_F7,
                        KEY_F11,     KEY_F12,    KEY_MINUS,  KEY_EQUALS, KEY_UP,     KEY_DOWN,
                        KEY_LEFT,    KEY_RIGHT,  17 /* W */, 30 /* A */, 32 /* D */, 28 /* Enter */,
                        62 /* F4 */, 2,          3};
    bool down[std::size(keys)] = {};
    std::mt19937 rng(2026);
    for (int frame = 0; frame < 600; ++frame) {
        for (size_t k = 0; k < std::size(keys); ++k) {
            if (rng() % 23 != 0) continue;
            down[k] = !down[k];
            if (down[k])
                pf::script_key_down(keys[k]);
            else
                pf::script_key_up(keys[k]);
        }
        if (rng() % 4 == 0) pf::script_mouse_motion(int(rng() % 201) - 100, int(rng() % 201) - 100);
        if (rng() % 17 == 0) pf::script_mouse_button(1 + int(rng() % 2), rng() % 2 == 0);
        ASSERT_TRUE(game.frame()) << "frame " << frame;
        ASSERT_LE(waypoint_last, 1000);
        ASSERT_LE(back_decoration_last, 1000);
        ASSERT_GE(frame_time_ms, 0);
        ASSERT_LE(frame_time_ms, 100);
    }
    EXPECT_FALSE(pf::program_ended());
    EXPECT_TRUE(std::filesystem::exists(own + "save/quicksave.dat"));
    pf::shutdown_and_exit();
    remove_folder(own);
}

}  // namespace
