/*
 * These tests start the game under a headless platform through GameHarness, which is built from a
 * HeadlessConfig, and then read back the world's globals and the platform's recorded message
 * boxes, screen, sprites and stderr. A parameterized suite makes one platform service fail per
 * case and checks for a single error box and for whether the program ends. The other tests check
 * the empty default world and that a second start in the same process inherits nothing from the
 * first. They also check the screen title, the snow flakes, the sky gradient, the stderr fallback
 * when no box can be shown, and that a demo map written under mapy is loaded at start.
 */
#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/sprites.h"
#include "platform/system.h"

#include "core/images.h"
#include "core/numeric.h"
#include "core/scan_codes.h"
#include "core/world.h"

#include "mapfiles/map_file.h"

#include "rendering/hud.h"

#include "menu/file_panels.h"
#include "menu/widgets.h"

#include "tests/support/game_harness.h"
#include "tests/support/map_test_util.h"

namespace {

// One case: the service made to fail, the exact text its error box must show, and whether that
// failure ends the program (true) or lets it go on (false; in the table only Sound goes on).
struct FailureCase {
    pf::Service service;
    const char* text;
    bool ends;
};

// gtest uses this to print a case in its failure messages as the text plus "ends" or "goes on".
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.text << (c.ends ? ", ends" : ", goes on");
}

// Each instance is named by its error text, such as
// EveryService/StartUpFailure.ShowsItsBoxAndEndsOrGoesOnSilent/ErrorKeyboard, so the texts must
// stay unique and made of name characters.
std::string failure_name(const ::testing::TestParamInfo<FailureCase>& info) {
    return info.param.text;
}

class StartUpFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(StartUpFailure, ShowsItsBoxAndEndsOrGoesOnSilent) {
    const FailureCase c = GetParam();
    pf::HeadlessConfig config;
    // The Service value indexes the fail flags; only this one service is made to fail.
    config.fail[int(c.service)] = true;
    GameHarness game(config);

    // A failure shows exactly one box; a second message would mean a later step also failed or
    // reported.
    ASSERT_EQ(pf::recorded_messages().size(), 1u);
    EXPECT_EQ(pf::recorded_messages()[0].title, "Error");
    EXPECT_EQ(pf::recorded_messages()[0].text, c.text);
    // started() and program_ended() are opposites in every case.
    EXPECT_EQ(game.started(), !c.ends);
    EXPECT_EQ(pf::program_ended(), c.ends);
    if (c.ends) {
        EXPECT_FALSE(pf::screen_is_open());  // nothing of the world is shown
        // Once the program has ended, frame() returns false.
        EXPECT_FALSE(game.frame());
    } else {
        // A sound failure keeps the game running with sound switched off.
        EXPECT_EQ(sound_enabled, 0);
        EXPECT_TRUE(pf::screen_is_open());
        EXPECT_TRUE(game.frame());
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryService, StartUpFailure,
    ::testing::Values(FailureCase{pf::Service::Display, "ErrorSprite", true},
                      FailureCase{pf::Service::Quads, "ErrorSprite3D", true},
                      FailureCase{pf::Service::TgaDecoder, "ErrorTGAImageDecoder", true},
                      FailureCase{pf::Service::TiffDecoder, "ErrorTIFFImageDecoder", true},
                      FailureCase{pf::Service::PngDecoder, "ErrorPNGImageDecoder", true},
                      FailureCase{pf::Service::JpegDecoder, "ErrorJPEGImageDecoder", true},
                      FailureCase{pf::Service::Keyboard, "ErrorKeyboard", true},
                      FailureCase{pf::Service::Mouse, "ErrorMouse", true},
                      FailureCase{pf::Service::Sound, "ErrorSound", false},
                      FailureCase{pf::Service::OggDecoder, "ErrorOGGSoundDecoder", true},
                      FailureCase{pf::Service::FlacDecoder, "ErrorFLACSoundDecoder", true}),
    failure_name);

// With no demo map present, the start leaves the built-in default world: its size and names,
// physics values, flags and empty lists.
TEST(StartUp, WithoutADemoMapStartsOnTheEmptyDefaultWorld) {
    GameHarness game;
    ASSERT_TRUE(game.started());
    EXPECT_TRUE(pf::recorded_messages().empty());
    EXPECT_EQ(screen_width, 1024);
    EXPECT_EQ(screen_height, 768);
    EXPECT_EQ(map_name, "desant");
    EXPECT_EQ(map_width, 100000.0f);
    EXPECT_EQ(map_height, 1000.0f);
    EXPECT_EQ(player_name, "Varnel");
    EXPECT_EQ(followed_unit_name, "Varnel");
    EXPECT_EQ(frame_time_ms, 20);
    EXPECT_EQ(gravity, 0.25f);
    EXPECT_EQ(jump_speed, 5.0f);
    EXPECT_EQ(max_fall_speed, 6.0f);
    EXPECT_EQ(graphics_dir, "grafa\\");
    EXPECT_EQ(simulation_running, 1);
    EXPECT_EQ(editor_mode, 0);
    EXPECT_EQ(free_camera, 0);
    EXPECT_EQ(menu_state, 0);
    EXPECT_EQ(sound_enabled, 1);
    EXPECT_EQ(blood_enabled, 1);
    EXPECT_EQ(snow_enabled, 1);
    EXPECT_EQ(back_decoration_last, -1);
    EXPECT_EQ(front_decoration_last, -1);
    EXPECT_EQ(waypoint_last, -1);
    EXPECT_EQ(link_start_waypoint, -1);
    EXPECT_EQ(route_table.rows(), 10011);
    EXPECT_EQ(route_table.columns(), 1001);
    EXPECT_EQ(waypoint_links.rows(), 1001);
    EXPECT_EQ(count_list(soldier_list) + count_list(helicopter_list), 0);
    EXPECT_EQ(map_file_names.size(), 1u);  // only the empty entry 0

    // No unit bears the name, so the followed unit's values keep their zeros.
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(viewer_found, 0);
    EXPECT_EQ(viewer_x, 0);
    EXPECT_TRUE(viewer_kind.empty());
}

// The tests start the game again and again in one process: a start must not
// inherit what the last play left in the panels, the fields, the widget
// boxes or the frame count.
TEST(StartUp, AStartKeepsNothingOfTheLastPlaysPanelsFieldsAndFrameCount) {
    {
        // This first play lives only inside the block, so it ends before the second start.
        GameHarness game;
        game.tap(KEY_F2);
        ASSERT_EQ(editor_mode, 1);
        game.frames(2);  // the editor's widgets noted their boxes
        // These fields and counters are set off their start values to show that the next start
        // puts them back.
        dialog_file_name = "typed";
        list_scroll = 2.5f;
        file_list_first = 2;
        edit_buffer = "12";
        fps_last_second = 7;
        fps_frame_count = 30;
        fps_text = "49";
    }
    // The second start, in the same process.
    GameHarness game;
    EXPECT_EQ(dialog_file_name, "");
    EXPECT_EQ(list_scroll, 0.0f);
    EXPECT_EQ(file_list_first, 0);
    EXPECT_EQ(edit_buffer, "");
    EXPECT_EQ(fps_last_second, 0);
    EXPECT_EQ(fps_frame_count, 0);
    EXPECT_EQ(fps_text, "");
    // Over the menu bar's first button, where the last play's editor drew it.
    mouse_x = 30, mouse_y = 15;
    // Both plays use the default 1024 x 768 screen, so the point is the same on both; false shows
    // the last play's widget boxes were dropped.
    EXPECT_FALSE(mouse_over_widget());
}

TEST(StartUp, TheScreensTitleBeginsWithABlank) {
    GameHarness game;
    ASSERT_TRUE(game.started());
    EXPECT_EQ(pf::screen_title(), " 'Belmorak' (Varnel)Oskeryn Dralvenko");
}

TEST(StartUp, FlakesStartWithinAScreenAroundTheViewWithSmallKinds) {
    GameHarness game;
    ASSERT_TRUE(game.started());
    // Index 0 is left out; the loop checks flakes 1 to 1000.
    ASSERT_EQ(snow_x.size(), 1001);
    for (int i = 1; i <= 1000; ++i) {
        // A flake plus the scroll must lie within one screen width and one screen height, on
        // either side.
        const float sx = snow_x[i] + scroll_x, sy = snow_y[i] + scroll_y;
        ASSERT_GE(sx, -screen_width);
        ASSERT_LE(sx, screen_width);
        ASSERT_GE(sy, -screen_height);
        ASSERT_LE(sy, screen_height);
        ASSERT_GE(snow_size[i], 1);
        ASSERT_LE(snow_size[i], 6);
    }
}

TEST(StartUp, SkyRowZeroIsBlackAndEachRowIsItsGradientStep) {
    GameHarness game;
    ASSERT_TRUE(game.started());
    ASSERT_EQ(pf::sprite_height(SPRITE_SKY), 768);
    EXPECT_EQ(pf::sprite_pixel(SPRITE_SKY, 10, 0), pf::rgb(0, 0, 0));
    for (int row : {1, 384, 767}) {
        // The green channel steps from 240 toward 2 over 768 rows; at row 384 this is 240 + (-238
        // / 768) * 384 = 121, while red stays 79 and blue stays 200.
        const float step_g = float(2 - 240) / 768.0f;
        const int g = to_int32(240.0f + step_g * float(row));
        EXPECT_EQ(pf::sprite_pixel(SPRITE_SKY, 500, row), pf::rgb(79, g, 200)) << "row " << row;
    }
    // The sky is the screen's clear: the composed frame shows it.
    ASSERT_TRUE(game.frame());
    // The frame is cleared with the sky, so an otherwise empty bottom-left pixel equals the sky
    // sprite's pixel.
    EXPECT_EQ(pf::screen_pixel(3, 767), pf::sprite_pixel(SPRITE_SKY, 3, 767));
}

TEST(StartUp, AFailureWhoseBoxCannotBeShownIsWrittenToStandardError) {
    pf::HeadlessConfig config;
    config.fail[int(pf::Service::Keyboard)] = true;
    // The message box itself fails as well, so the error must come out as "Error: <text>" on
    // stderr instead.
    config.message_box_fails = true;
    ::testing::internal::CaptureStderr();
    GameHarness game(config);
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(game.started());
    EXPECT_NE(written.find("Error: ErrorKeyboard\n"), std::string::npos) << "printed " << written;
}

TEST(StartUpMap, LoadsMapyDemo) {
    pf::HeadlessConfig config;
    config.base_folder = make_temp_folder();
    {
        // The first harness only writes the map file into the temporary base folder.
        GameHarness writer(config);
        map_name = "demo map";
        add_element(ladder_list);
        maptest::make_host_folder(writer, "mapy");
        ASSERT_TRUE(write_map_file("mapy\\demo"));
    }
    {
        // The second start in the same folder finds the file and loads it without being asked.
        GameHarness game(config);
        EXPECT_EQ(map_name, "demo map");
        EXPECT_EQ(count_list(ladder_list), 1);
        // The list of names keeps an empty entry 0, followed by the file that was found.
        EXPECT_EQ(map_file_names, (std::vector<text>{"", "demo.dat"}));
    }
    remove_folder(config.base_folder);
}

}  // namespace
