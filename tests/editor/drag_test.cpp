// Drags with the mouse in the stopped world, through the real frames: a drag
// begun in the world presses none of the widgets it passes over, and a drag
// moves what it took in its first frame until the button is let go, however
// it passes over other objects and however far the mouse moves in a frame.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/sprites.h"

#include "core/editor_values.h"
#include "core/texts.h"
#include "core/world.h"

#include "simulation/list_append.h"

#include "menu/file_panels.h"
#include "menu/widgets.h"

#include "tests/editor/mouse_driver.h"
#include "tests/editor/soldier_and_helicopter_driver.h"
#include "tests/support/editor_driver.h"

namespace {

using namespace mouse_driver;

// The pointer moves to (x, y) with the button held, at most `step` pixels
// along each axis per frame.
void drag_to(GameHarness& game, int x, int y, int step, int button = 1) {
    for (;;) {
        const int dx = std::clamp(x - mouse_x, -step, step);
        const int dy = std::clamp(y - mouse_y, -step, step);
        if (dx == 0 && dy == 0) return;
        drag_by(game, dx, dy, button);
    }
}

// [widgets passed over by a drag]

// Everything a widget of the editor changes when it acts: the page, the
// world's counts, the choices, the pending values, the scroll positions, the
// map's header and the map files on disk.
std::string editor_state(const GameHarness& game) {
    std::ostringstream s;
    s << "page " << int(editor_page) << " running " << simulation_running << "\nchoices "
      << edit_terrain << edit_waypoints << edit_helicopters << edit_soldiers << edit_triangles
      << edit_other << "\ncounts " << count_list(triangle_list) << " "
      << count_list(soldier_list) + count_list(dormant_soldier_list) << " "
      << count_list(helicopter_list) << " " << count_list(terrain_piece_list) << " "
      << count_list(mounted_gun_list) << " " << count_list(ladder_list) << " "
      << count_list(pickup_list) << " waypoints " << waypoint_last << " links ";
    int links = 0;
    for (int32_t a = 0; a <= waypoint_last; ++a)
        for (int32_t b = 0; b <= waypoint_last; ++b) links += waypoint_links.at(a, b);
    s << links << " decorations " << back_decoration_last << " " << front_decoration_last;
    s << "\npending " << pending_heli_model << " " << pending_soldier_helmet << " "
      << pending_soldier_backpack << " " << pending_soldier_has_rifle << " " << pending_pickup_kind
      << " " << decoration_layer_choice;
    s << "\nscroll " << list_scroll << " " << decoration_list_scroll;
    s << "\nmap " << map_name << " " << map_width << " x " << map_height << "\nfiles";
    for (const auto& f : std::filesystem::directory_iterator(game.path("mapy")))
        s << " " << f.path().filename().string();
    return s.str();
}

struct WidgetCase {
    const char* name;
    int page;  // chosen before the drag; 9 is the empty page
    std::function<LabelBox()> box;
    int button = 1;
};
void PrintTo(const WidgetCase& c, std::ostream* out) {
    *out << c.name;
}

LabelBox page_label(int x, int y, std::string_view label) {
    return label_box(x, y, text(label));
}
// A check circle's square, the part that reacts.
LabelBox circle_square(int x, int y, std::string_view label) {
    const int th = pf::text_height(text(label));
    return {x, y, th, th};
}

const WidgetCase WIDGET_CASES[] = {
    {"page_button", 9, [] { return menu_bar_button(1); }},
    {"start", 9, [] { return menu_bar_button(11); }},
    {"new_map", 1, [] { return page_label(10, 280, " Nowa mapa "_pl); }},
    {"save_map", 1, [] { return page_label(10, 260, " Zapisz mapę "_pl); }},
    {"delete_all_links", 6, [] { return page_label(10, 100, " Kasuj Wszystkie Połączenia "_pl); }},
    {"delete_all_waypoints", 6,
     [] { return page_label(10, 120, " Kasuj Wszystkie Waypointy"_pl); }},
    {"add_waypoint", 6, [] { return page_label(10, 80, " Dodaj "_pl); }},
    {"add_helicopter", 5, [] { return page_label(10, 260, " Dodaj "_pl); }},
    {"add_triangle", 3, [] { return page_label(10, 80, " Dodaj trujkąt skały"_pl); }},
    {"helicopter_model", 5, [] { return circle_square(10, 60, " Cobra"_pl); }},
    {"soldier_weapon", 4, [] { return circle_square(10, 120, " Wintówka"_pl); }},
    {"headgear_picture", 4, [] { return picture_box(10, 390, 12); }},
    {"no_headgear_blank", 4, [] { return picture_box(160, 390, 81); }},
    {"terrain_list_scroll", 2, [] { return page_label(10, 60, " /\\ "); }},
    {"decoration_layer", 8,
     [] { return circle_square(10, screen_height - 210, " Przed postaciami "); }},
    {"move_choice_on", 9, [] { return circle_square(10, screen_height - 140, " Inne "_pl); }},
    {"move_choice_off", 9, [] { return circle_square(10, screen_height - 120, " Trójkąt "_pl); },
     2},
};

class DragOverWidget : public testing::TestWithParam<WidgetCase> {
  protected:
    void SetUp() override {
        open_editor_on_empty_world(game);
        ASSERT_EQ(simulation_running, 0);
        choose_page(game, GetParam().page);
        ASSERT_EQ(editor_page, GetParam().page);
        allow_only(edit_triangles);
        map_name = "demo";
        // Neither the headgear pictured nor the blank one's.
        pending_soldier_helmet = 3;
        list_scroll = decoration_list_scroll = 0;
        // Two linked waypoints out of the drag's way, for the delete buttons.
        add_waypoint(900, 100);
        add_waypoint(950, 100);
        link(0, 1);
    }
    ShippedGame game;
};

// The map maker drags a triangle's corner from the world across the widget,
// holds it there a few frames and lets go on it.
TEST_P(DragOverWidget, ChangesNoPageNoListAndNoFile) {
    const WidgetCase& c = GetParam();
    const LabelBox box = c.box();
    ASSERT_GT(box.width, 2);
    const int start_x = 800, start_y = 600;
    add_triangle(float(start_x), float(start_y), 900, 700, 700, 700);
    rest_at(game, start_x, start_y);
    const std::string before = editor_state(game);
    hold_button(c.button);
    game.frame();
    // Quickly to the widget's right, then slowly onto it.
    drag_to(game, box.x + box.width + 8, box.centre_y(), 40, c.button);
    drag_to(game, box.centre_x(), box.centre_y(), 4, c.button);
    for (int i = 0; i < 3; ++i) drag_by(game, 0, 0, c.button);
    release_button(c.button);
    game.frame();
    EXPECT_EQ(editor_state(game), before);
    ASSERT_EQ(count_list(triangle_list), 1);
    if (c.button == 1) {
        // The drag went on moving its corner all the way.
        const TriangleRecord& t = *triangle_list.begin();
        EXPECT_EQ(t.x1, float(box.centre_x()));
        EXPECT_EQ(t.y1, float(box.centre_y()));
    }
}

INSTANTIATE_TEST_SUITE_P(Widgets, DragOverWidget, testing::ValuesIn(WIDGET_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// [what a drag holds]

struct Point {
    float x, y;
    bool operator==(const Point&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Point& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}
template <class R>
Point first_of(WorldList<R>& list) {
    if (count_list(list) == 0) return {-1, -1};
    return {list.begin()->x, list.begin()->y};
}

constexpr int TERRAIN_PIECE = 77;

struct HoldCase {
    const char* name;
    // The world, and the choices that open its kinds to the mouse.
    std::function<void()> set_up;
    int press_x, press_y;
    int step_x, step_y, steps;
    // What the press took and where it ends; what the drag passes over,
    // which stays where it was.
    std::function<Point()> held;
    Point held_after;
    std::function<Point()> passed;
    Point passed_at;
};
void PrintTo(const HoldCase& c, std::ostream* out) {
    *out << c.name;
}

const HoldCase HOLD_CASES[] = {
    // Pickups come before decorations in the left button's order.
    {"decoration_over_medkit",
     [] {
         allow_only(edit_other);
         back_decoration_last = 0;
         back_decoration_x[0] = 400, back_decoration_y[0] = 300;
         PickupRecord& p = *append_element(pickup_list);
         p.x = 440, p.y = 292;
     },
     400,
     300,
     5,
     0,
     16,
     [] {
         return Point{back_decoration_x[0], back_decoration_y[0]};
     },
     {480, 300},
     [] { return first_of(pickup_list); },
     {440, 292}},
    // Terrain pieces come before ladders.
    {"ladder_over_terrain_piece",
     [] {
         allow_only(edit_other);
         edit_terrain = 1;
         LadderRecord& l = *append_element(ladder_list);
         l.x = 300, l.y = 300, l.width = 20, l.height = 100;
         TerrainPieceRecord& piece = *append_element(terrain_piece_list);
         piece.x = 400, piece.y = 320, piece.piece_id = TERRAIN_PIECE;
     },
     310,
     350,
     5,
     0,
     30,
     [] { return first_of(ladder_list); },
     {450, 300},
     [] { return first_of(terrain_piece_list); },
     {400, 320}},
    // A press that took nothing moves nothing.
    {"nothing_over_soldier",
     [] {
         allow_only(edit_soldiers);
         SoldierRecord& s = *append_element(soldier_list);
         s.x = 440, s.y = 340;
     },
     380,
     350,
     5,
     0,
     20,
     [] {
         return Point{float(mouse_x), float(mouse_y)};
     },
     {480, 350},
     [] { return first_of(soldier_list); },
     {440, 340}},
    // A mouse faster than the corner's reach: each step lands inside the
    // triangle, away from every corner.
    {"corner_with_a_fast_mouse",
     [] {
         allow_only(edit_triangles);
         add_triangle(400, 300, 600, 300, 400, 500);
     },
     400,
     300,
     60,
     40,
     3,
     [] {
         return Point{triangle_list.begin()->x1, triangle_list.begin()->y1};
     },
     {580, 420},
     [] {
         return Point{triangle_list.begin()->x2, triangle_list.begin()->y2};
     },
     {600, 300}},
};

class DragHolds : public testing::TestWithParam<HoldCase> {
  protected:
    void SetUp() override {
        open_editor_on_empty_world(game);
        ASSERT_EQ(simulation_running, 0);
        // The piece's box is its image.
        pf::create_sprite(TERRAIN_PIECE + 1000, 100, 80);
    }
    GameHarness game;
};

TEST_P(DragHolds, WhatItTookInItsFirstFrameUntilReleased) {
    const HoldCase& c = GetParam();
    c.set_up();
    rest_at(game, c.press_x, c.press_y);
    hold_button(1);
    game.frame();
    for (int i = 0; i < c.steps; ++i) drag_by(game, c.step_x, c.step_y);
    release_button(1);
    game.frame();
    EXPECT_EQ(c.held(), c.held_after);
    EXPECT_EQ(c.passed(), c.passed_at);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DragHolds, testing::ValuesIn(HOLD_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Waypoint 1 is dragged from its ring straight across the centre of
// waypoint 0, which comes first in both the delete and the drag search.
TEST(DragHoldsAWaypoint, AcrossAnothersCentreAndKeepsThatOneAndItsLinks) {
    GameHarness game;
    open_editor_on_empty_world(game);
    allow_only(edit_waypoints);
    add_waypoint(500, 300, "B");
    add_waypoint(400, 300, "A");
    add_waypoint(500, 400, "C");
    link(0, 2), link(1, 2);
    rest_at(game, 404, 300);
    hold_button(1);
    game.frame();
    // The mouse passes exactly over B's centre.
    for (int i = 0; i < 30; ++i) drag_by(game, 4, 0);
    release_button(1);
    game.frame();
    ASSERT_EQ(waypoint_last, 2);
    EXPECT_EQ(waypoint_name[0], "B");
    EXPECT_EQ((Point{waypoint_x[0], waypoint_y[0]}), (Point{500, 300}));
    EXPECT_EQ((Point{waypoint_x[1], waypoint_y[1]}), (Point{520, 300}));
    EXPECT_EQ(waypoint_links.at(0, 2), 1);
    EXPECT_EQ(waypoint_links.at(1, 2), 1);
    // A press's first frame on a centre still deletes.
    mouse_driver::press_still(game, 520, 301, 1);
    EXPECT_EQ(waypoint_last, 1);
    EXPECT_EQ(waypoint_name[1], "C");
}

}  // namespace
