// The Esc menu and its three panels, played through the real frame loop.
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/mouse.h"
#include "platform/system.h"
#include "platform/text.h"

#include "core/scan_codes.h"
#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/name_lists.h"

#include "rendering/hud.h"

#include "menu/file_panels.h"
#include "menu/widgets.h"

#include "tests/support/menu_driver.h"

namespace {

// Label of menu row 0, built from a _pl literal; the Back test and the menu_back outline case both
// use it.
const text BACK = text(" Wróć "_pl);

// Wraps a raw screen pixel so gtest compares it with the defaulted == and prints failures through
// the operator<< below rather than as a bare number.
struct Rgb {
    uint32_t v;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    // The low byte prints first, bits 8 to 15 second, and everything from bit 16 up third,
    // unmasked. For example, v = 0x030201 prints rgb(1,2,3).
    return out << "rgb(" << (c.v & 255) << "," << ((c.v >> 8) & 255) << "," << (c.v >> 16) << ")";
}

// [menu buttons]

struct MenuCase {
    // Used only as the test-name suffix, by PrintTo and by the name generator of the
    // instantiation.
    const char* name;
    const char* label;
    int row;
    // Values the three *_dialog_open flags must hold after the click.
    int32_t load, save, options;
};
// Makes gtest print just the case name instead of the raw bytes of the struct.
void PrintTo(const MenuCase& c, std::ostream* out) {
    *out << c.name;
}

class MenuButtons : public testing::TestWithParam<MenuCase> {};

// Each menu button must open its own panel and clear the other two, while the menu stays up and
// the world stays stopped.
TEST_P(MenuButtons, OpenTheirPanelAndCloseTheOthers) {
    const MenuCase& c = GetParam();
    GameHarness game;
    open_menu(game);
    // All three set to 1 first, so a 0 in the expectations proves the click cleared that panel
    // rather than never opening it.
    load_dialog_open = save_dialog_open = options_dialog_open = 1;
    click(game, menu_button(c.label, c.row));
    EXPECT_EQ(load_dialog_open, c.load);
    EXPECT_EQ(save_dialog_open, c.save);
    EXPECT_EQ(options_dialog_open, c.options);
    EXPECT_EQ(menu_state, 1);
    EXPECT_EQ(simulation_running, 0);
}

// Case names come from the name field, giving
// Panels/MenuButtons.OpenTheirPanelAndCloseTheOthers/load and so on.
INSTANTIATE_TEST_SUITE_P(Panels, MenuButtons,
                         testing::Values(MenuCase{"load", " Wyczytaj ", 1, 1, 0, 0},
                                         MenuCase{"save", " Zapisz ", 2, 0, 1, 0},
                                         MenuCase{"options", " Opcje ", 3, 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// P pauses the world before the menu opens, yet Back must still set simulation_running to 1 and
// drop the open options panel.
TEST(Menu, BackResumesTheWorldEvenWhenItWasPausedBefore) {
    GameHarness game;
    game.tap(KEY_P);
    open_menu(game);
    options_dialog_open = 1;
    click(game, menu_button(BACK, 0));
    EXPECT_EQ(menu_state, 0);
    EXPECT_EQ(simulation_running, 1);
    EXPECT_EQ(options_dialog_open, 0);
}

// Holding the button over Quit for a single frame, with no release, must end the loop: frame()
// returns false and the platform reports the end.
TEST(Menu, QuitEndsTheProgramInTheFrameItIsHeld) {
    GameHarness game;
    open_menu(game);
    point_at(menu_button(" Wyjscie ", 4));
    hold_button(1);
    EXPECT_FALSE(game.frame());
    EXPECT_TRUE(pf::program_ended());
}

// Checks that hovering alone opens nothing, pressing opens, and sliding to another button with the
// button still held swaps panels without a release.
TEST(Menu, SlidingWithTheButtonHeldSwitchesPanelsAndHoverOutlinesTheButton) {
    GameHarness game;
    open_menu(game);
    const LabelBox load = menu_button(" Wyczytaj ", 1), save = menu_button(" Zapisz ", 2);
    point_at(load);
    game.frame();
    // Hovering outlines the button in orange and opens nothing.
    EXPECT_EQ(Rgb{pf::screen_pixel(load.x + load.width / 2, load.y)}, Rgb{pf::rgb(227, 97, 28)});
    EXPECT_EQ(load_dialog_open, 0);
    // The press takes effect in the frame it is first seen, not on release.
    hold_button(1);
    game.frame();
    EXPECT_EQ(load_dialog_open, 1);
    // The button is never released; moving the pointer is enough to close load and open save.
    point_at(save);
    game.frame();
    EXPECT_EQ(load_dialog_open, 0);
    EXPECT_EQ(save_dialog_open, 1);
}

// The first Esc closes the menu and the options panel with it; the second opens the menu again,
// and the panel must not come back.
TEST(Menu, EscAgainClosesThePanelWithTheMenu) {
    GameHarness game;
    open_panel(game, " Opcje ", 3);
    ASSERT_EQ(options_dialog_open, 1);
    game.tap(KEY_ESCAPE);
    game.tap(KEY_ESCAPE);
    EXPECT_EQ(menu_state, 1);
    EXPECT_EQ(options_dialog_open, 0);
}

// [options panel]

TEST(Options, GameSpeedStepsOncePerFrameWithinItsLimitsAndMovesTheKnob) {
    // frame_time_ms starts at 20 per the assertion; "  -  " raises it and " + " lowers it, one
    // step per frame, clamped to 0..100.
    GameHarness game;
    open_panel(game, " Opcje ", 3);
    const PanelOrigin o = panel_origin();
    ASSERT_EQ(frame_time_ms, 20);
    game.frame();
    // 20 x 486 / 100 on a 1024-pixel screen: the knob at offset 97.
    const int track_y = o.y + 3;
    // The knob's left edge: the pixel at offset 97 + 3 is black and the one just before it is not.
    EXPECT_EQ(Rgb{pf::screen_pixel(o.x + 97 + 3, track_y)}, Rgb{0});
    EXPECT_NE(Rgb{pf::screen_pixel(o.x + 97 + 2, track_y)}, Rgb{0});
    point_at(label_box(o.x + 170, o.y - 20, "  -  "));
    hold_button(1);
    // From 20, reaching 100 needs 80 steps; the extra 10 frames show the upper clamp holds.
    for (int i = 0; i < 90; ++i) game.frame();
    EXPECT_EQ(frame_time_ms, 100);
    // The button stays held while the pointer moves to " + "; 120 frames exceed the 100 steps
    // down, so the value must rest at the 0 clamp.
    point_at(label_box(o.x + 200, o.y - 20, " + "));
    for (int i = 0; i < 120; ++i) game.frame();
    EXPECT_EQ(frame_time_ms, 0);
}

// At the slowest game speed the knob stands at the track's far end: 100 x
// (512 - 26) / 100 on a 1024-pixel screen.
TEST(Options, TheSlowestGameSpeedPutsTheKnobAt486) {
    GameHarness game;
    open_panel(game, " Opcje ", 3);
    const PanelOrigin o = panel_origin();
    frame_time_ms = 100;
    game.frame();
    const int track_y = o.y + 3;
    // With frame_time_ms forced to 100, the same edge test as above is applied at offset 486.
    EXPECT_EQ(Rgb{pf::screen_pixel(o.x + 486 + 3, track_y)}, Rgb{0});
    EXPECT_NE(Rgb{pf::screen_pixel(o.x + 486 + 2, track_y)}, Rgb{0});
}

// refresh_setting is a float built by repeated addition, so the checks use tolerances and
// half-open windows instead of equality.
TEST(Options, RefreshStepsInFloatSumsAndStopsPastFive) {
    GameHarness game;
    open_panel(game, " Opcje ", 3);
    const PanelOrigin o = panel_origin();
    point_at(label_box(o.x + 170, o.y + 40, "  -  "));
    hold_button(1);
    for (int i = 0; i < 20; ++i) game.frame();
    // After 20 held frames of "  -  " the sum must be 1.0 to within float rounding.
    EXPECT_NEAR(refresh_setting, 1.0f, 1e-5f);
    // The display delay slows the menu itself; let the headless clock run.
    for (int i = 0; i < 100; ++i) game.frame();
    // The window [5, 5.05) lets the last step end a little past 5, but a second step past the
    // limit would fail.
    EXPECT_GE(refresh_setting, 5.0f);
    EXPECT_LT(refresh_setting, 5.05f);
    // Holding " + " for 120 frames brings the value down to the lower stop, which may likewise lie
    // just below 0.
    point_at(label_box(o.x + 200, o.y + 40, " + "));
    for (int i = 0; i < 120; ++i) game.frame();
    EXPECT_LE(refresh_setting, 0.0f);
    EXPECT_GT(refresh_setting, -0.05f);
}

struct SettingCase {
    const char* name;
    // Vertical offset of the circle's row below the panel origin: 80 for blood, 100 for sound.
    int dy;
    int32_t* flag;
    // Mouse button held on the circle; in the cases, button 1 turns the flag on and button 2 turns
    // it off.
    int button;
    int32_t expected;
    const char* message;  // UTF-8
};
void PrintTo(const SettingCase& c, std::ostream* out) {
    *out << c.name;
}

class SettingCircles : public testing::TestWithParam<SettingCase> {};

// Points 5 px into the circle's corner, presses for one frame, then checks the flag, the status
// line and the red disc drawn under the circle.
TEST_P(SettingCircles, SetTheirFlagWithTheirMessage) {
    const SettingCase& c = GetParam();
    GameHarness game;
    open_panel(game, " Opcje ", 3);
    const PanelOrigin o = panel_origin();
    *c.flag = 1 - c.expected;
    // Cleared so that only this press can have written the message checked below.
    status_message = "";
    point_at(o.x + 5, o.y + c.dy + 5);
    hold_button(c.button);
    game.frame();
    EXPECT_EQ(*c.flag, c.expected);
    // The case holds UTF-8, while status_message is compared against its cp1250 form.
    EXPECT_EQ(status_message, pf::utf8_to_cp1250(c.message));
    // The red disc marks the hot circle, under the circle itself.
    EXPECT_EQ(Rgb{pf::screen_pixel(o.x + 8, o.y + c.dy + 17)}, Rgb{pf::rgb(255, 16, 0)});
}

INSTANTIATE_TEST_SUITE_P(
    Flags, SettingCircles,
    testing::Values(SettingCase{"blood_off", 80, &blood_enabled, 2, 0, "Wybrano brak krwi"},
                    SettingCase{"blood_on", 80, &blood_enabled, 1, 1, "Wybrano krew"},
                    SettingCase{"sound_off", 100, &sound_enabled, 2, 0, "Wybrano brak dzwięku"},
                    SettingCase{"sound_on", 100, &sound_enabled, 1, 1, "Wybrano dzwięk"}),
    [](const auto& info) { return std::string(info.param.name); });

// With the pointer on the label text 40 px right of the circle, button 2 must leave sound_enabled
// at 1: only the circle itself reacts.
TEST(Options, ClickingTheLabelRightOfTheCircleDoesNothing) {
    GameHarness game;
    open_panel(game, " Opcje ", 3);
    const PanelOrigin o = panel_origin();
    sound_enabled = 1;
    point_at(o.x + 40, o.y + 105);
    hold_button(2);
    game.frame();
    EXPECT_EQ(sound_enabled, 1);
}

// The middle of a check circle, where its dot is drawn while it is on.
uint32_t circle_middle(int x, int y, const text& label) {
    // Treats the circle as a square as tall as the label's text, so its middle lies r pixels in on
    // both axes.
    const int r = pf::text_height(label) / 2;
    return pf::screen_pixel(x + r, y + r);
}

struct DotCase {
    const char* name;
    int dy;
    const char* label;  // UTF-8
    int32_t* flag;
    int32_t value;
};
void PrintTo(const DotCase& c, std::ostream* out) {
    *out << c.name;
}

class SettingDots : public testing::TestWithParam<DotCase> {};

// Each circle shows its own setting: the dot exactly while it is 1.
TEST_P(SettingDots, ShowTheDotExactlyWhileTheirSettingIsOn) {
    const DotCase& c = GetParam();
    GameHarness game;
    open_panel(game, " Opcje ", 3);
    const PanelOrigin o = panel_origin();
    // Both flags take the opposite value first, so only the flag under test holds c.value.
    blood_enabled = sound_enabled = 1 - c.value;
    *c.flag = c.value;
    // Keeps the pointer away from the circles, so no hover colouring covers the middle pixel.
    point_at(10, 10);  // away from the circles
    game.frame();
    const uint32_t middle = circle_middle(o.x, o.y + c.dy, pf::utf8_to_cp1250(c.label));
    // On: dot colour 2 at the middle; off: ring colour 3 shows through there.
    EXPECT_EQ(Rgb{middle}, Rgb{c.value == 1 ? CHECK_DOT_COLOURS[2] : CHECK_RING_COLOURS[3]});
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingDots,
                         testing::Values(DotCase{"blood_on", 80, " Krew ", &blood_enabled, 1},
                                         DotCase{"blood_off", 80, " Krew ", &blood_enabled, 0},
                                         DotCase{"sound_on", 100, " Dzwięk ", &sound_enabled, 1},
                                         DotCase{"sound_off", 100, " Dzwięk ", &sound_enabled, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// [hover outlines]

struct OutlineCase {
    const char* name;
    const char* panel;  // the menu button that opens it; empty: the menu alone
    int panel_row;
    // A function rather than a box, because it is called only after the panel opens and may read
    // panel_origin().
    std::function<LabelBox()> widget;
    bool outlined;
};
void PrintTo(const OutlineCase& c, std::ostream* out) {
    *out << c.name;
}

class HoverOutline : public testing::TestWithParam<OutlineCase> {};

// Only the five menu buttons and the load panel's " Wyczytaj " are outlined
// in orange while the pointer is over them; the save panel's buttons and
// field, the scroll buttons and the options buttons never are.
TEST_P(HoverOutline, IsDrawnOnlyByItsInstances) {
    // A non-empty panel label opens that panel through its menu row; otherwise only the menu is
    // opened.
    const OutlineCase& c = GetParam();
    GameHarness game;
    if (*c.panel)
        open_panel(game, c.panel, c.panel_row);
    else
        open_menu(game);
    const LabelBox box = c.widget();
    // The pointer sits 2 px inside the left edge at mid-height, so both sampled pixels lie on the
    // outline rather than under the pointer.
    point_at(box.x + 2, box.centre_y());
    game.frame();
    const Rgb orange{HOVER_OUTLINE_COLOUR};
    // Samples the top edge near the right end and the right edge at mid-height; both must match
    // c.outlined.
    EXPECT_EQ(Rgb{pf::screen_pixel(box.x + box.width - 2, box.y)} == orange, c.outlined);
    EXPECT_EQ(Rgb{pf::screen_pixel(box.x + box.width, box.centre_y())} == orange, c.outlined);
}

// Widgets on the panel's top row, 40 px above the panel origin and dx to its right.
LabelBox panel_row_widget(int dx, const text& label) {
    const PanelOrigin o = panel_origin();
    return label_box(o.x + dx, o.y - 40, label);
}

const OutlineCase OUTLINE_CASES[] = {
    {"menu_back", "", 0, [] { return menu_button(BACK, 0); }, true},
    {"menu_load", "", 0, [] { return menu_button(" Wyczytaj ", 1); }, true},
    {"menu_save", "", 0, [] { return menu_button(" Zapisz ", 2); }, true},
    {"menu_options", "", 0, [] { return menu_button(" Opcje ", 3); }, true},
    {"menu_quit", "", 0, [] { return menu_button(" Wyjscie ", 4); }, true},
    {"load_panel_load", " Wyczytaj ", 1, [] { return panel_row_widget(170, " Wyczytaj "); }, true},
    {"load_panel_scroll", " Wyczytaj ", 1, [] { return panel_row_widget(0, " /\\ "); }, false},
    {"save_panel_save", " Zapisz ", 2, [] { return panel_row_widget(170, " Zapisz "); }, false},
    {"save_panel_delete", " Zapisz ", 2, [] { return panel_row_widget(400, " Kasuj "); }, false},
    {"save_panel_name", " Zapisz ", 2, [] { return panel_row_widget(230, " Nazwa:  "); }, false},
    {"options_step", " Opcje ", 3,
     [] {
         // The same "  -  " box that the game speed test presses.
         const PanelOrigin o = panel_origin();
         return label_box(o.x + 170, o.y - 20, "  -  ");
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Widgets, HoverOutline, testing::ValuesIn(OUTLINE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// [HUD]

enum class WorldState { Running, PausedByP, MenuOpen, EditorRunning, EditorStopped };

struct PauseCase {
    const char* name;
    WorldState state;
    bool shown;
};
void PrintTo(const PauseCase& c, std::ostream* out) {
    *out << c.name;
}

class PauseBanner : public testing::TestWithParam<PauseCase> {};

// "Pauza" stands at the screen's middle in every frame the world is stopped,
// whoever stopped it, and never while it runs.
TEST_P(PauseBanner, ShowsExactlyWhileTheWorldIsStopped) {
    // Each branch brings the world into its state through keys or clicks only; EditorStopped also
    // presses the editor's "* Stop" at (700, 10).
    const PauseCase& c = GetParam();
    GameHarness game;
    switch (c.state) {
        case WorldState::Running:
            break;
        case WorldState::PausedByP:
            game.tap(KEY_P);
            break;
        case WorldState::MenuOpen:
            open_menu(game);
            break;
        case WorldState::EditorRunning:
            game.tap(KEY_F2);
            break;
        case WorldState::EditorStopped:
            game.tap(KEY_F2);
            click(game, label_box(700, 10, "* Stop"));
            break;
    }
    // The pointer is moved off every widget before the measured frame.
    point_at(10, 10);
    game.frame();
    // If the setup did not produce the expected running state, stop here rather than blame the
    // banner.
    ASSERT_EQ(simulation_running == 0, c.shown);
    // Counts banner-coloured pixels in a text-sized box, bounds inclusive, starting at the screen
    // centre; a single matching pixel counts as shown.
    const int x0 = screen_width / 2, y0 = screen_height / 2;
    int pause_pixels = 0;
    for (int y = y0; y <= y0 + pf::text_height("Pauza"); ++y)
        for (int x = x0; x <= x0 + pf::text_width("Pauza"); ++x)
            if (pf::screen_pixel(x, y) == pf::rgb(231, 233, 228)) ++pause_pixels;
    EXPECT_EQ(pause_pixels > 0, c.shown) << "pause pixels " << pause_pixels;
}

INSTANTIATE_TEST_SUITE_P(
    States, PauseBanner,
    testing::Values(PauseCase{"running", WorldState::Running, false},
                    PauseCase{"paused_by_p", WorldState::PausedByP, true},
                    PauseCase{"menu_open", WorldState::MenuOpen, true},
                    PauseCase{"editor_running", WorldState::EditorRunning, false},
                    PauseCase{"editor_stopped", WorldState::EditorStopped, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Hud, BarsAreLimitedTo100AndNotDrawnAtZeroOrInTheEditor) {
    GameHarness game;
    // followed_unit_name is set to this soldier's name, so the HUD shows his bars.
    SoldierRecord& s = *add_element(soldier_list);
    s.name = followed_unit_name = "gracz";
    s.x = 300;
    s.y = 300;
    s.health = 127;  // above 100: a full bar
    s.rockets = 0;
    s.grenades = 40;
    simulation_running = 0;  // hold him where he is
    game.frame();
    const uint32_t frame = pf::rgb(130, 166, 44), health = pf::rgb(188, 55, 8),
                   supply = pf::rgb(159, 173, 158);
    // A health of 127 gives the same full bar as 100: bar colour at y 214 and frame colour at y
    // 216.
    EXPECT_EQ(Rgb{pf::screen_pixel(20, 214)}, Rgb{health});  // 200 pixels from y 15
    EXPECT_EQ(Rgb{pf::screen_pixel(20, 216)}, Rgb{frame});
    // With zero rockets, no frame is drawn at the top right.
    EXPECT_NE(Rgb{pf::screen_pixel(screen_width - 20, 12)}, Rgb{frame});  // no rockets
    // 40 grenades give a partial supply bar ending between y 94 and y 96.
    EXPECT_EQ(Rgb{pf::screen_pixel(screen_width - 80, 94)}, Rgb{supply});
    EXPECT_EQ(Rgb{pf::screen_pixel(screen_width - 80, 96)}, Rgb{frame});
    // After F2 the editor is on, and the same soldier's health bar must be gone.
    game.tap(KEY_F2);
    ASSERT_EQ(editor_mode, 1);
    EXPECT_NE(Rgb{pf::screen_pixel(20, 100)}, Rgb{health});
}

TEST(Hud, CountsTheFramesOfTheLastCompletedSecond) {
    GameHarness game;
    // 50 frames a second on the headless clock: 20 ms each.
    pf::set_flip_ms(20);
    frame_time_ms = 0;
    // 200 frames span four seconds of the headless clock, so at least one full second is
    // completed; 50 frames less the uncounted one gives 49.
    for (int i = 0; i < 200; ++i) game.frame();
    // The frame in which the second changes is not counted.
    EXPECT_EQ(fps_text, "49");
}

// [save and load panels]

int save_field_x() {
    // Left edge of the save panel's name field, 230 px right of the panel origin.
    return panel_origin().x + 230;
}

// Two harnesses share one base folder, so the second starts from the files the first wrote, like a
// restart.
TEST(SavePanel, TypedPolishNameSavesListsLoadsAndDeletesAcrossARestart) {
    const std::string folder = make_temp_folder();
    pf::HeadlessConfig config;
    config.base_folder = folder;
    const text name = pf::utf8_to_cp1250("Misja żółw");
    {
        GameHarness game(config);
        map_name = "zapisana";
        open_panel(game, " Zapisz ", 2);
        const PanelOrigin o = panel_origin();
        // The field gets a frame with the pointer over it before the name is typed.
        point_at(save_field_x() + 5, o.y - 35);
        game.frame();
        type_text(game, "Misja żółw");
        ASSERT_EQ(dialog_file_name, name);
        click(game, label_box(o.x + 170, o.y - 40, " Zapisz "));
        EXPECT_EQ(menu_state, 0);
        EXPECT_EQ(simulation_running, 1);
        EXPECT_TRUE(std::filesystem::exists(folder + "save/Misja żółw.dat"));
        EXPECT_TRUE(std::filesystem::exists(folder + "save/Misja żółw.pak"));
    }
    {
        GameHarness game(config);
        ASSERT_EQ(save_file_count, 1);
        // Index 1 is the first real save; the shown rows start at entry 0.
        EXPECT_EQ(save_file_names[1], name + ".dat");
        map_name = "inna";
        open_panel(game, " Wyczytaj ", 1);
        const PanelOrigin o = panel_origin();
        // One press of the scroll button, held for a frame and then released, moves the list by
        // one row, from entry 0 to entry 1.
        point_at(label_box(o.x + 60, o.y - 40, " /\\ x 4 "));
        hold_button(1);
        game.frame();
        release_button(1);
        game.frame();
        ASSERT_EQ(file_list_first, 1);
        click(game, label_box(o.x + 170, o.y - 40, " Wyczytaj "));
        // Loading restores the saved map name over "inna".
        EXPECT_EQ(map_name, "zapisana");
        EXPECT_EQ(menu_state, 0);

        // The save panel reuses o from the load panel, so both panels share one origin.
        open_panel(game, " Zapisz ", 2);
        point_at(label_box(o.x + 60, o.y - 40, " /\\ x 4 "));
        hold_button(1);
        game.frame();
        release_button(1);
        game.frame();
        ASSERT_EQ(file_list_first, 1);
        const LabelBox kasuj = label_box(o.x + 400, o.y - 40, " Kasuj ");
        point_at(kasuj);
        hold_button(1);
        game.frame();
        // After the delete the pointer is 20 px above the button, so the second held frame must
        // not delete again.
        game.frame();  // the pointer jumped off the button: one press, one delete
        release_button(1);
        // Pointer moved exactly 20 px up from the button's centre.
        EXPECT_EQ(pf::get_mouse_y(), kasuj.centre_y() - 20);
        EXPECT_EQ(save_file_count, 0);
        EXPECT_FALSE(std::filesystem::exists(folder + "save/Misja żółw.dat"));
        EXPECT_EQ(save_dialog_open, 1);
    }
    remove_folder(folder);
}

// file_list_first 0 puts the empty entry 0 in the chosen row, so Kasuj has no save to delete.
TEST(SavePanel, KasujWithNothingChosenDeletesNothing) {
    GameHarness game;
    put_empty_saves(game, {"Random name,1", "keep"});
    open_panel(game, " Zapisz ", 2);
    const PanelOrigin o = panel_origin();
    ASSERT_EQ(file_list_first, 0);
    click(game, label_box(o.x + 400, o.y - 40, " Kasuj "));
    EXPECT_EQ(save_file_count, 2);
}

TEST(SavePanel, ALongNameUnderKasujEditsTheNameAndNeverDeletes) {
    GameHarness game;
    put_empty_saves(game, {"keep"});
    open_panel(game, " Zapisz ", 2);
    const PanelOrigin o = panel_origin();
    // Sixty trailing spaces widen the name field until it reaches under Kasuj, which the assertion
    // below confirms.
    const text typed = "keep" + std::string(60, ' ');
    dialog_file_name = typed;
    const LabelBox kasuj = label_box(o.x + 400, o.y - 40, " Kasuj ");
    const LabelBox field = label_box(save_field_x(), o.y - 40, field_label(" Nazwa: ", typed));
    ASSERT_GT(field.x + field.width, kasuj.centre_x());  // the field reaches under " Kasuj "
    point_at(kasuj);
    hold_button(1);
    game.frame();
    game.frame();
    release_button(1);
    game.frame();
    EXPECT_EQ(save_file_count, 1);
    EXPECT_TRUE(std::filesystem::exists(game.path("save/keep.dat")));
    // No delete ran: the typed name is kept and the pointer was not moved.
    EXPECT_EQ(dialog_file_name, typed);
    // A delete would have moved the pointer 20 px up, as the restart test shows; here it stays at
    // the button's centre.
    EXPECT_EQ(pf::get_mouse_x(), kasuj.centre_x());
    EXPECT_EQ(pf::get_mouse_y(), kasuj.centre_y());
}

TEST(SavePanel, ZapiszWithNothingChosenNeverOverwritesASave) {
    GameHarness game;
    open_panel(game, " Zapisz ", 2);
    // The random name the generator gives next is taken by a save.
    pf::seed_random(77);
    const text taken = "Random name," + pf::int_to_text(pf::random(RANDOM_SAVE_NAME_MAX));
    put_empty_saves(game, {taken.c_str()});
    pf::seed_random(77);
    // Nothing typed and the empty entry 0 in the first row: only a random
    // name is left, and the first one drawn is taken.
    dialog_file_name.clear();
    file_list_first = 0;
    // Called directly, not through a click.
    panel_save();
    // The taken save stays at size 0, so it was not overwritten.
    EXPECT_EQ(std::filesystem::file_size(game.path("save/" + taken + ".dat")), 0u);
    ASSERT_EQ(save_file_count, 2);
    const text other =
        save_file_names[1] == taken + ".dat" ? save_file_names[2] : save_file_names[1];
    // rfind with position 0 checks that the name starts with "Random name,".
    EXPECT_EQ(other.rfind("Random name,", 0), 0u) << "name " << other;
    EXPECT_GT(std::filesystem::file_size(game.path("save/" + other)), 0u);
}

TEST(SavePanel, AHostileTypedNameTouchesNoFileAndSaysWhy) {
    // Each name is tried in a fresh harness, so no state carries over between them.
    const char* names[] = {"..\\x", "../x", "a/b", "con\\x"};
    for (const char* hostile : names) {
        SCOPED_TRACE(hostile);
        GameHarness game;
        open_panel(game, " Zapisz ", 2);
        const PanelOrigin o = panel_origin();
        dialog_file_name = hostile;
        click(game, label_box(o.x + 170, o.y - 40, " Zapisz "));
        EXPECT_EQ(status_message, std::string("Niedozwolona nazwa pliku: "_pl) + hostile);
        EXPECT_FALSE(std::filesystem::exists(game.path("x.dat")));
        std::error_code absent;
        // A save folder that is absent also passes: is_empty then fails and sets absent.
        EXPECT_TRUE(std::filesystem::is_empty(game.path("save"), absent) || absent);
    }
}

// An ordinary click holds the button for more than one frame: the refused
// press must not save in its next frames over the first row's save, and the
// refusal stays on the status line. The next press saves as always.
TEST(SavePanel, AHostileNameHeldOnZapiszTouchesNoFileUntilTheNextPress) {
    GameHarness game;
    put_empty_saves(game, {"misja"});
    open_panel(game, " Zapisz ", 2);
    const PanelOrigin o = panel_origin();
    // Scrolls so the first row holds entry 1, "misja", the save a plain press would overwrite.
    click(game, label_box(o.x + 60, o.y - 40, " /\\ x 4 "));
    ASSERT_EQ(file_list_first, 1);
    const LabelBox zapisz = label_box(o.x + 170, o.y - 40, " Zapisz ");
    for (const char* hostile : {"../x", "xa/b"}) {
        SCOPED_TRACE(hostile);
        point_at(save_field_x() + 5, o.y - 35);
        game.frame();
        type_text(game, hostile);
        ASSERT_EQ(dialog_file_name, hostile);
        point_at(zapisz);
        hold_button(1);
        // Six held frames stand for an ordinary click; none of them may save.
        for (int i = 0; i < 6; ++i) game.frame();
        release_button(1);
        game.frame();
        EXPECT_EQ(status_message, std::string("Niedozwolona nazwa pliku: "_pl) + hostile);
        EXPECT_EQ(std::filesystem::file_size(game.path("save/misja.dat")), 0u);
        // The save folder must still hold only misja.dat.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game.path("save")),
                                std::filesystem::directory_iterator()),
                  1);
        EXPECT_FALSE(std::filesystem::exists(game.path("x.dat")));
        EXPECT_EQ(menu_state, 1);
        EXPECT_EQ(save_dialog_open, 1);
    }
    // A fresh press with the hostile name still in the field saves over misja and closes the menu.
    click(game, zapisz);
    EXPECT_GT(std::filesystem::file_size(game.path("save/misja.dat")), 0u);
    EXPECT_EQ(menu_state, 0);
}

}  // namespace
