// The editor's frame as a map maker meets it: F2, the menu bar, its pages
// and the two world buttons, and a press on a widget kept off the world.
#include <gtest/gtest.h>
#include <string_view>

#include "platform/headless.h"

#include "core/editor_values.h"
#include "core/scan_codes.h"
#include "core/texts.h"
#include "core/world.h"

#include "editor/placement.h"

#include "tests/support/editor_driver.h"

namespace {

struct BarCase {
    int button;
    uint8_t page;              // the page chosen, or 0 for the two world buttons
    int32_t running;           // simulation_running afterwards, -1 unchanged
    std::string_view message;  // Windows-1250
};
void PrintTo(const BarCase& c, std::ostream* out) {
    *out << "button" << c.button;
}

class MenuBar : public testing::TestWithParam<BarCase> {};

TEST_P(MenuBar, EachButtonTakesItsEffectAndSaysSo) {
    const BarCase& c = GetParam();
    GameHarness game;
    empty_the_world();
    open_editor(game, false);
    editor_page = 0;
    click(game, menu_bar_button(c.button));
    if (c.page != 0) {
        EXPECT_EQ(editor_page, c.page);
    }
    if (c.running >= 0) {
        EXPECT_EQ(simulation_running, c.running);
    }
    EXPECT_EQ(status_message, text(c.message));
}

INSTANTIATE_TEST_SUITE_P(
    AllEleven, MenuBar,
    testing::Values(BarCase{1, 1, -1, "Wybranie menu o mapie zaakceptowane"_pl},
                    BarCase{2, 2, -1, "Wybranie menu o terenie bitmapowym zaakceptowane"_pl},
                    BarCase{3, 3, -1, "Wybranie menu o terenie wektorowym zaakceptowane"_pl},
                    BarCase{4, 4, -1, "Wybranie menu o jednostkach piechoty zaakceptowane"_pl},
                    BarCase{5, 5, -1, "Wybranie menu o helikopterach zaakceptowane"_pl},
                    BarCase{6, 6, -1, "Wybranie menu o Checkpoint zaakceptowane"_pl},
                    BarCase{7, 7, -1, "Wybranie menu o Innych zaakceptowane"_pl},
                    BarCase{8, 8, -1, "Wybranie menu o Ozdobkach zaakceptowane"_pl},
                    BarCase{9, 9, -1, "Wybranie menu o  zaakceptowane"_pl},
                    BarCase{10, 0, 0, "Wybranie braku ruchu zaakceptowane"_pl},
                    BarCase{11, 0, 1, "Wybranie ruchu zaakceptowane"_pl}));

TEST(EditorMode, StopAndStartWorkUnderTheEditor) {
    GameHarness game;
    open_editor(game, true);
    EXPECT_EQ(editor_mode, 1);
    EXPECT_EQ(free_camera, 1);
    EXPECT_EQ(simulation_running, 0);
    const int32_t frames_before = frame_counter;
    game.frames(3);
    EXPECT_GT(frame_counter, frames_before);  // the frame loop goes on, the world does not
    click(game, menu_bar_button(11));
    EXPECT_EQ(simulation_running, 1);
    // F2 leaves the world as it was.
    click(game, menu_bar_button(10));
    game.tap(KEY_F2);
    EXPECT_EQ(editor_mode, 0);
    EXPECT_EQ(simulation_running, 0);
}

TEST(EditorMode, TheEmptyPageLeavesOnlyTheMenuBar) {
    GameHarness game;
    empty_the_world();
    snow_enabled = 0;
    open_editor(game, true);
    choose_page(game, 9);
    EXPECT_EQ(editor_page, 9);
    // Nothing below the bar: where the page widgets would be, every row
    // shows the sky as it is further right.
    for (int y = 40; y < 300; y += 7)
        EXPECT_EQ(pf::screen_pixel(15, y), pf::screen_pixel(700, y)) << "y " << y;
}

TEST(EditorMode, ThePageSurvivesTheEditorOffOnlyWhileTheWorldStands) {
    GameHarness game;
    empty_the_world();
    open_editor(game, true);
    choose_page(game, 6);
    game.tap(KEY_F2);
    game.tap(KEY_F2);
    EXPECT_EQ(editor_page, 6);

    click(game, menu_bar_button(11));  // start the world
    game.tap(KEY_F2);
    game.frame();
    game.tap(KEY_F2);
    EXPECT_EQ(editor_page, 0);
}

// The widget under the pointer, not the world under the widget.
TEST(EditorMode, APressOnAWidgetNeverReachesTheWorld) {
    GameHarness game;
    empty_the_world();
    open_editor(game, true);
    edit_triangles = 1;
    const LabelBox bar = menu_bar_button(3);
    TriangleRecord* t = add_element(triangle_list);
    t->x1 = float(bar.centre_x()) - scroll_x;
    t->y1 = float(bar.centre_y()) - scroll_y;
    t->x2 = t->x1 + 200;
    t->y2 = t->y1 + 20;
    t->x3 = t->x1 + 20;
    t->y3 = t->y1 + 200;
    const TriangleRecord before = *t;
    point_at(bar.centre_x(), bar.centre_y());
    game.frame();
    hold_button(1);
    for (int i = 0; i < 3; ++i) drag_by(game, 1, 0);
    release_button(1);
    game.frame();
    EXPECT_EQ(triangle_list.begin()->x1, before.x1);
    EXPECT_EQ(triangle_list.begin()->y1, before.y1);
}

// A drag decides at its first frame: one that begins in the world goes on
// over the menu bar, as a map maker pulling a corner to the top expects.
TEST(EditorMode, ADragBegunInTheWorldGoesOnOverAWidget) {
    GameHarness game;
    empty_the_world();
    open_editor(game, true);
    scroll_x = scroll_y = 0;
    edit_triangles = 1;
    TriangleRecord* t = add_element(triangle_list);
    *t = {};
    t->x1 = 400;
    t->y1 = 60;
    t->x2 = 600;
    t->y2 = 300;
    t->x3 = 300;
    t->y3 = 300;
    point_at(400, 60);
    game.frame();
    hold_button(1);
    for (int i = 0; i < 16; ++i) drag_by(game, 0, -3);  // up to y 12, inside the bar
    release_button(1);
    game.frame();
    EXPECT_EQ(triangle_list.begin()->x1, 400.0f);
    EXPECT_EQ(triangle_list.begin()->y1, 12.0f);
    EXPECT_EQ(triangle_list.begin()->x2, 600.0f);
}

struct PlacementCase {
    int width;
    float expected_x;
};
void PrintTo(const PlacementCase& c, std::ostream* out) {
    *out << "width" << c.width;
}
class Placement : public testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, IsTheWorldPointUnderTheScreenCentre) {
    pf::HeadlessConfig config;
    config.desktop_width = GetParam().width;
    GameHarness game(config);
    scroll_x = 0;
    scroll_y = -100;
    const PlacementPoint p = placement_point();
    EXPECT_EQ(p.x, GetParam().expected_x);
    EXPECT_EQ(p.y, float(screen_height) / 2.0f + 100.0f);
}

INSTANTIATE_TEST_SUITE_P(EvenAndOdd, Placement,
                         testing::Values(PlacementCase{1366, 683.0f}, PlacementCase{1365, 682.5f}));

}  // namespace
