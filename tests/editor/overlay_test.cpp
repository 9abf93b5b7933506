// The editor's overlay over the live world: the handles of the kinds the
// mouse may edit, the waypoint links with their lengths and the six counters,
// read back from the composed picture of real frames.
//
// Most pictures are checked against a reference: the same world drawn with
// every choice off, with the expected marks then drawn over it by hand. Only
// the middle band of the screen is compared: the menu bar and the counters
// above it and the move choices below it are not the overlay's handles.
#include "rendering/overlay.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/sprites.h"
#include "platform/text.h"

#include "core/editor_values.h"
#include "core/images.h"
#include "core/texts.h"
#include "core/world.h"

#include "editor/editor_phases.h"

#include "tests/support/editor_driver.h"

namespace {

constexpr Rgb CORNER_DISC{pf::rgb(193, 128, 62)};
constexpr Rgb TRIANGLE_EDGE{pf::rgb(253, 120, 88)};
constexpr Rgb AIM_DISC{pf::rgb(157, 1, 3)};
constexpr Rgb AIM_LINE{pf::rgb(255, 34, 34)};
constexpr Rgb BLUE{pf::rgb(0, 0, 255)};
constexpr Rgb RED{pf::rgb(255, 0, 0)};
constexpr Rgb SOLDIER_BOX{pf::rgb(0, 0, 12)};
constexpr Rgb CYAN{pf::rgb(0, 255, 255)};

// The band of the screen the handles are checked in.
constexpr int BAND_TOP = 130, BAND_BOTTOM = 590;

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

Picture capture() {
    Picture p{screen_width, screen_height, {}};
    p.pixels.resize(size_t(p.width) * size_t(p.height));
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            p.pixels[size_t(y) * size_t(p.width) + size_t(x)] = pf::screen_pixel(x, y);
    return p;
}

// Pixels of the band that differ, leaving out the pointer picture, which the
// editor draws over everything after the handles.
int band_differences(const Picture& a, const Picture& b) {
    const int cw = pf::sprite_width(SPRITE_MOUSE_CURSOR),
              ch = pf::sprite_height(SPRITE_MOUSE_CURSOR);
    const int cx = mouse_x - cw / 2, cy = mouse_y - ch / 2;
    int n = 0;
    for (int y = BAND_TOP; y < BAND_BOTTOM; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (x >= cx && x < cx + cw && y >= cy && y < cy + ch) continue;
            if (a.at(x, y) != b.at(x, y)) ++n;
        }
    return n;
}

// Draws over the composed picture as the overlay does.
void draw_over_screen(const std::function<void()>& draw) {
    ASSERT_TRUE(pf::start_drawing(pf::screen_output()));
    pf::set_drawing_mode(1);
    draw();
    pf::stop_drawing();
}

// The pixels of exactly this colour inside a box, as offsets from its corner:
// the fully covered pixels of a text drawn there.
std::vector<std::pair<int, int>> ink(const Picture& p, int x0, int y0, int w, int h,
                                     uint32_t colour) {
    std::vector<std::pair<int, int>> out;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (x >= 0 && y >= 0 && x < p.width && y < p.height && p.at(x, y) == colour)
                out.emplace_back(x - x0, y - y0);
    return out;
}

void choose_all(int32_t on) {
    edit_terrain = edit_waypoints = edit_helicopters = edit_soldiers = edit_triangles = edit_other =
        on;
}

// [building a world]

TriangleRecord& add_triangle(float x1, float y1, float x2, float y2, float x3, float y3) {
    TriangleRecord& t = *add_element(triangle_list);
    t.x1 = x1, t.y1 = y1, t.x2 = x2, t.y2 = y2, t.x3 = x3, t.y3 = y3;
    return t;
}
SoldierRecord& add_soldier(float x, float y, float destination_x, float aim_x, float aim_y) {
    SoldierRecord& s = *add_element(soldier_list);
    s.x = x, s.y = y, s.destination_x = destination_x, s.aim_x = aim_x, s.aim_y = aim_y;
    s.health = 100;
    // Kept active off the screen too.
    s.important = 1;
    return s;
}
HelicopterRecord& add_helicopter(float x, float y, float destination_x, float aim_x, float aim_y) {
    HelicopterRecord& h = *add_element(helicopter_list);
    h.x = x, h.y = y, h.destination_x = destination_x, h.aim_x = aim_x, h.aim_y = aim_y;
    h.health = 100;
    return h;
}
void add_gun(float x, float y) {
    MountedGunRecord& g = *add_element(mounted_gun_list);
    g.x = x, g.y = y;
}
void add_ladder(float x, float y, float w, float h) {
    LadderRecord& l = *add_element(ladder_list);
    l.x = x, l.y = y, l.width = w, l.height = h;
}
void add_waypoint(float x, float y, const text& name) {
    ++waypoint_last;
    waypoint_x[waypoint_last] = x;
    waypoint_y[waypoint_last] = y;
    waypoint_name[waypoint_last] = name;
}
void add_decoration(const DecorationSet& set, float x, float y, int16_t image) {
    ++set.last;
    set.x[set.last] = x;
    set.y[set.last] = y;
    set.image[set.last] = image;
}

// [drawing the reference by hand, at screen points]

int sx(float x) {
    return screen_x_of(x);
}
int sy(float y) {
    return screen_y_of(y);
}
void disc(float x, float y, int r, Rgb c) {
    pf::draw_circle(sx(x), sy(y), r, c.v);
}
void line(float x1, float y1, float x2, float y2, Rgb c) {
    pf::draw_line_to(sx(x1), sy(y1), sx(x2), sy(y2), c.v);
}
void outline(float x, float y, float w, float h, Rgb c) {
    pf::draw_line_to(sx(x), sy(y), sx(x + w), sy(y), c.v);
    pf::draw_line_to(sx(x), sy(y), sx(x), sy(y + h), c.v);
    pf::draw_line_to(sx(x + w), sy(y), sx(x + w), sy(y + h), c.v);
    pf::draw_line_to(sx(x), sy(y + h), sx(x + w), sy(y + h), c.v);
}
void label(float x, float y, const text& t) {
    pf::draw_text(sx(x), sy(y), t, UI_FRONT_COLOUR, UI_BACK_COLOUR);
}

class Overlay : public testing::Test {
  protected:
    void SetUp() override {
        // Falling snow would change the picture from one running frame to the next.
        snow_enabled = 0;
        open_editor_on_empty_world(game);
        choose_all(0);
        // A name list of our own: the decoration images the labels name.
        decoration_image_names = {"", "sosna", "krzak"};
        decoration_image_count = 2;
        game.frame();
    }

    // The frame with the choices given, then the same world with every choice
    // off with `expected` drawn over it: the band must match exactly.
    void expect_marks(const std::function<void()>& choose, const std::function<void()>& expected) {
        choose();
        game.frame();
        const Picture actual = capture();
        choose_all(0);
        game.frame();
        draw_over_screen(expected);
        EXPECT_EQ(band_differences(actual, capture()), 0);
    }

    GameHarness game;
};

// [what is drawn when]

// Pixels of the band in the colours that only the other kinds' handles use,
// and red or blue pixels farther than a waypoint's disc from every waypoint
// (the gun's outline, the units' destination marks). The world under them
// moves while it runs, so the colours are counted rather than pictures compared.
struct HandleInk {
    int other_colours = 0;
    int red_or_blue_off_waypoints = 0;
};
HandleInk handle_ink(const Picture& p, const std::vector<std::pair<int, int>>& waypoints) {
    const Rgb others[] = {CORNER_DISC, TRIANGLE_EDGE, AIM_DISC, AIM_LINE, SOLDIER_BOX, CYAN};
    HandleInk found;
    for (int y = BAND_TOP; y < BAND_BOTTOM; ++y)
        for (int x = 0; x < p.width; ++x) {
            const Rgb c{p.at(x, y)};
            for (const Rgb& o : others) found.other_colours += c == o;
            if (c != RED && c != BLUE) continue;
            bool near = false;
            for (const auto& [wx, wy] : waypoints)
                near = near || (x - wx) * (x - wx) + (y - wy) * (y - wy) <= 16 * 16;
            found.red_or_blue_off_waypoints += !near;
        }
    return found;
}

TEST_F(Overlay, RunningWorldShowsOnlyTheWaypointsWithTheirLinks) {
    add_triangle(150, 200, 250, 200, 200, 280);
    add_gun(300, 200);
    add_ladder(420, 200, 40, 120);
    add_decoration(back_decorations(), 550, 250, 1);
    add_decoration(front_decorations(), 650, 250, 2);
    add_waypoint(200, 450, "A");
    add_waypoint(400, 450, "B");
    waypoint_links.at(1, 0) = 1;
    add_soldier(700, 300, 800, 850, 250);
    add_helicopter(150, 150, 500, 100, 100);
    const std::vector<std::pair<int, int>> waypoints = {{200, 450}, {400, 450}};
    click(game, menu_bar_button(11));
    ASSERT_EQ(simulation_running, 1);
    // The pointer over the gun would outline it.
    point_at(330, 230);
    choose_all(1);
    game.frame();
    const Picture running = capture();
    const HandleInk while_running = handle_ink(running, waypoints);
    EXPECT_EQ(while_running.other_colours, 0);
    EXPECT_EQ(while_running.red_or_blue_off_waypoints, 0);
    // The waypoints, their link and its length are there.
    EXPECT_EQ(Rgb{running.at(199, 451)}, RED);
    EXPECT_EQ(Rgb{running.at(200, 440)}, BLUE);
    EXPECT_EQ(Rgb{running.at(300, 450)}, Rgb{pf::rgb(255, 13, 0)});
    EXPECT_FALSE(
        ink(running, 300, 450, pf::text_width("200"), pf::text_height("200"), UI_FRONT_COLOUR)
            .empty());

    // Stopped again, the other kinds show.
    click(game, menu_bar_button(10));
    point_at(330, 230);
    game.frame();
    const HandleInk stopped = handle_ink(capture(), waypoints);
    EXPECT_GT(stopped.other_colours, 0);
    EXPECT_GT(stopped.red_or_blue_off_waypoints, 0);
}

TEST_F(Overlay, StoppedWorldShowsEveryChosenKindAsDrawnByHand) {
    // Half-pixel scroll offsets: every world point is rounded on the screen.
    scroll_x = -40.5f;
    scroll_y = 11.5f;
    add_triangle(150, 200, 260.4f, 210, 190, 300);
    add_helicopter(300, 150, 520, 250, 200);
    add_gun(620, 180);
    add_ladder(720, 160, 40, 150);
    add_waypoint(200, 420, "A");
    add_waypoint(260, 500, "");
    waypoint_links.at(1, 0) = 1;
    add_decoration(back_decorations(), 420, 400, 1);
    add_decoration(front_decorations(), 500, 430, 9000);
    add_soldier(600, 400, 700, 650, 350);
    // Over the gun, not over the ladder.
    point_at(sx(650), sy(210));
    game.frame();

    expect_marks([] { choose_all(1); },
                 [] {
                     disc(150, 200, 10, CORNER_DISC);
                     disc(260.4f, 210, 10, CORNER_DISC);
                     disc(190, 300, 10, CORNER_DISC);
                     line(150, 200, 260.4f, 210, TRIANGLE_EDGE);
                     line(260.4f, 210, 190, 300, TRIANGLE_EDGE);
                     line(190, 300, 150, 200, TRIANGLE_EDGE);

                     disc(428, 278, 20, CORNER_DISC);
                     disc(376, 326, 5, AIM_DISC);
                     line(376, 326, 426, 276, AIM_LINE);
                     disc(646, 276, 15, BLUE);
                     line(426, 276, 646, 276, BLUE);

                     outline(620, 180, 64, 64, RED);

                     disc(200, 420, 15, BLUE);
                     disc(200, 420, 3, RED);
                     label(200, 420, "(0)A");
                     disc(260, 500, 15, BLUE);
                     disc(260, 500, 3, RED);
                     label(260, 500, "(1)");
                     line(200, 420, 260, 500, Rgb{pf::rgb(255, 13, 0)});
                     label(230, 460, "100");

                     disc(420, 400, 15, CYAN);
                     label(420, 400, "(0)" + decoration_image_names.at(1));
                     disc(500, 430, 15, CYAN);
                     label(500, 430, "(0)");

                     outline(600, 400, 25, 32, SOLDIER_BOX);
                     disc(650, 350, 5, AIM_DISC);
                     line(650, 350, 612, 416, AIM_LINE);
                     disc(712, 416, 15, BLUE);
                     line(612, 416, 712, 416, BLUE);
                 });
    // A few marks by their colour, inside the discs and away from the lines.
    choose_all(1);
    game.frame();
    EXPECT_EQ(pixel(sx(150), sy(192)), CORNER_DISC);
    EXPECT_EQ(pixel(sx(150), sy(200)), TRIANGLE_EDGE);  // the lines end on the corners
    EXPECT_EQ(pixel(sx(428), sy(263)), CORNER_DISC);
    EXPECT_EQ(pixel(sx(620), sy(180)), RED);
    EXPECT_NE(pixel(sx(720), sy(160)), RED);  // the ladder, not under the pointer
    EXPECT_EQ(pixel(sx(420) - 12, sy(400) - 2), CYAN);
    EXPECT_EQ(pixel(sx(600), sy(420)), SOLDIER_BOX);
}

TEST_F(Overlay, EachChoiceShowsItsOwnKindOnly) {
    add_triangle(150, 200, 250, 200, 200, 280);
    add_waypoint(400, 450, "");
    add_soldier(600, 400, 600, 0, 0);
    game.frame();
    expect_marks([] { edit_soldiers = 1; },
                 [] {
                     outline(600, 400, 25, 32, SOLDIER_BOX);
                     disc(612, 416, 15, BLUE);
                     line(612, 416, 612, 416, BLUE);
                 });
    expect_marks([] { edit_triangles = 1; },
                 [] {
                     disc(150, 200, 10, CORNER_DISC);
                     disc(250, 200, 10, CORNER_DISC);
                     disc(200, 280, 10, CORNER_DISC);
                     line(150, 200, 250, 200, TRIANGLE_EDGE);
                     line(250, 200, 200, 280, TRIANGLE_EDGE);
                     line(200, 280, 150, 200, TRIANGLE_EDGE);
                 });
    // Terrain pieces have no handles.
    expect_marks([] { edit_terrain = 1; }, [] {});
}

// [waypoint links]

struct LinkCase {
    const char* name;
    float x0, y0, x1, y1;
    bool both_ways;
    const char* length;
    float scroll = 0;  // both offsets
};
void PrintTo(const LinkCase& c, std::ostream* out) {
    *out << c.name;
}

class LinkLength : public Overlay, public testing::WithParamInterface<LinkCase> {};

TEST_P(LinkLength, StandsAtTheMiddleOfTheLine) {
    const LinkCase& c = GetParam();
    scroll_x = scroll_y = c.scroll;
    add_waypoint(c.x0, c.y0, "A");
    add_waypoint(c.x1, c.y1, "");
    waypoint_links.at(1, 0) = 1;
    if (c.both_ways) waypoint_links.at(0, 1) = 1;
    game.frame();
    const float mx = float(int(std::nearbyint((c.x0 + c.x1) / 2)));
    const float my = float(int(std::nearbyint((c.y0 + c.y1) / 2)));
    expect_marks([] { edit_waypoints = 1; },
                 [&] {
                     for (int i = 0; i < 2; ++i) {
                         const float x = i == 0 ? c.x0 : c.x1, y = i == 0 ? c.y0 : c.y1;
                         disc(x, y, 15, BLUE);
                         disc(x, y, 3, RED);
                         label(x, y, i == 0 ? "(0)A" : "(1)");
                     }
                     // Cell [1][0]: from waypoint 0 to waypoint 1; [0][1] the other way.
                     line(c.x0, c.y0, c.x1, c.y1, Rgb{pf::rgb(255, 13, 0)});
                     label(mx, my, c.length);
                     if (c.both_ways) {
                         line(c.x1, c.y1, c.x0, c.y0, Rgb{pf::rgb(255, 13, 0)});
                         label(mx, my, c.length);
                     }
                 });
    // The length's own ink is there, whatever the reference says.
    edit_waypoints = 1;
    game.frame();
    const int w = pf::text_width(c.length), h = pf::text_height(c.length);
    EXPECT_FALSE(ink(capture(), sx(mx), sy(my), w, h, UI_FRONT_COLOUR).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkLength,
    testing::Values(LinkCase{"level_100", 300, 400, 400, 400, false, "100"},
                    LinkCase{"slanted_3_4_5", 300, 300, 360, 380, false, "100"},
                    LinkCase{"upwards_from_the_second", 360, 380, 300, 300, false, "100"},
                    LinkCase{"both_ways_drawn_twice", 300, 400, 400, 400, true, "100"},
                    LinkCase{"length_rounded_down", 300, 400, 341.4f, 400, false, "41"},
                    LinkCase{"length_rounded_up", 300, 400, 341.6f, 400, false, "42"},
                    LinkCase{"half_rounded_to_even", 300, 400, 342.5f, 400, false, "42"},
                    // The midpoint 320.5 is rounded to 320 before the view's
                    // half pixel is added: 320.5 on the screen, again 320.
                    LinkCase{"midpoint_rounded_before_the_view", 300, 400, 341, 401, false, "41",
                             0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// [aim markers]

struct AimCase {
    const char* name;
    bool helicopter;
    float aim_x, aim_y;
    bool shown;
};
void PrintTo(const AimCase& c, std::ostream* out) {
    *out << c.name;
}

class AimMarker : public Overlay, public testing::WithParamInterface<AimCase> {};

TEST_P(AimMarker, ShowsOnlyWhenBothCoordinatesAreSet) {
    const AimCase& c = GetParam();
    // The view moved, so that a marker at x or y = 0 would lie on the screen.
    scroll_x = 100;
    scroll_y = 200;
    float mark_x = c.aim_x, mark_y = c.aim_y;
    if (c.helicopter) {
        add_helicopter(400, 100, 400, c.aim_x, c.aim_y);
        edit_helicopters = 1;
        mark_x += 126, mark_y += 126;
    } else {
        add_soldier(400, 200, 400, c.aim_x, c.aim_y);
        edit_soldiers = 1;
    }
    game.frame();
    // Beside the centre, off the line that leaves the marker to the right.
    EXPECT_EQ(pixel(sx(mark_x) - 3, sy(mark_y)) == AIM_DISC, c.shown);
    EXPECT_EQ(pixel(sx(mark_x), sy(mark_y) + 3) == AIM_DISC, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Units, AimMarker,
                         testing::Values(AimCase{"soldier_aimed", false, 150, 120, true},
                                         AimCase{"soldier_aim_x_zero", false, 0, 120, false},
                                         AimCase{"soldier_aim_y_zero", false, 150, 0, false},
                                         AimCase{"helicopter_aimed", true, 150, 120, true},
                                         AimCase{"helicopter_aim_x_zero", true, 0, 120, false},
                                         AimCase{"helicopter_aim_y_zero", true, 150, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// [under the pointer]

struct PointerCase {
    const char* name;
    int dx, dy;  // from the box's top left corner on the screen
    bool hot;
};
void PrintTo(const PointerCase& c, std::ostream* out) {
    *out << c.name;
}

class SoldierBox : public Overlay, public testing::WithParamInterface<PointerCase> {};

TEST_P(SoldierBox, TurnsRedOnlyWithThePointerStrictlyInside) {
    const PointerCase& c = GetParam();
    add_soldier(400, 300, 100, 0, 0);
    edit_soldiers = 1;
    point_at(400 + c.dx, 300 + c.dy);
    game.frame();
    // The bottom right corner is the farthest from every pointer of the table.
    const Rgb expected = c.hot ? RED : SOLDIER_BOX;
    EXPECT_EQ(pixel(425, 332), expected);
    EXPECT_EQ(pixel(425, 320), expected);
}

class GunBox : public Overlay, public testing::WithParamInterface<PointerCase> {};

TEST_P(GunBox, IsOutlinedOnlyWithThePointerStrictlyInside) {
    const PointerCase& c = GetParam();
    add_gun(400, 300);
    add_ladder(600, 300, 25, 32);
    edit_other = 1;
    point_at(400 + c.dx, 300 + c.dy);
    game.frame();
    EXPECT_EQ(pixel(464, 364) == RED, c.hot);
    point_at(600 + c.dx, 300 + c.dy);
    game.frame();
    EXPECT_EQ(pixel(625, 332) == RED, c.hot);
}

const PointerCase POINTERS[] = {
    {"inside_near_the_corner", 1, 1, true}, {"on_the_left_edge", 0, 16, false},
    {"on_the_top_edge", 12, 0, false},      {"left_of_the_box", -5, 16, false},
    {"above_the_box", 12, -5, false},
};

INSTANTIATE_TEST_SUITE_P(Pointer, SoldierBox, testing::ValuesIn(POINTERS),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Pointer, GunBox, testing::ValuesIn(POINTERS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Overlay, DecorationUnderThePointerTurnsBlue) {
    add_decoration(back_decorations(), 400, 300, 1);
    add_decoration(front_decorations(), 600, 300, 1);
    edit_other = 1;
    point_at(409, 300);  // 9 px from the first
    game.frame();
    EXPECT_EQ(pixel(388, 298), BLUE);
    EXPECT_EQ(pixel(588, 298), CYAN);
    point_at(610, 300);  // 10 px from the second: not near
    game.frame();
    EXPECT_EQ(pixel(388, 298), CYAN);
    EXPECT_EQ(pixel(588, 298), CYAN);
    point_at(600, 309);
    game.frame();
    EXPECT_EQ(pixel(588, 298), BLUE);
}

// [decoration labels]

struct NameCase {
    const char* name;
    int16_t image;
    bool named;
};
void PrintTo(const NameCase& c, std::ostream* out) {
    *out << c.name;
}

class DecorationLabel : public Overlay, public testing::WithParamInterface<NameCase> {};

TEST_P(DecorationLabel, NamesItsImageOrNothing) {
    const NameCase& c = GetParam();
    add_decoration(back_decorations(), 300, 300, 1);
    add_decoration(back_decorations(), 400, 300, c.image);
    game.frame();
    const text name = c.named ? decoration_image_names.at(size_t(c.image)) : text();
    expect_marks([] { edit_other = 1; },
                 [&] {
                     disc(300, 300, 15, CYAN);
                     label(300, 300, "(0)sosna");
                     disc(400, 300, 15, CYAN);
                     label(400, 300, "(1)" + name);
                 });
}

INSTANTIATE_TEST_SUITE_P(Images, DecorationLabel,
                         testing::Values(NameCase{"named", 2, true},
                                         NameCase{"none_chosen", 0, false},
                                         NameCase{"just_past_the_names", 3, false},
                                         NameCase{"far_past_the_names", 30000, false},
                                         NameCase{"negative", -2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// [counters]

TEST_F(Overlay, CountersStandRightAlignedAndCountWholeLists) {
    for (int i = 0; i < 2; ++i) add_soldier(-3000.f - 100 * i, 300, -3000, 0, 0);
    add_helicopter(-5000, 300, -5000, 0, 0);
    for (int i = 0; i < 3; ++i) add_element(pickup_list)->x = -6000;
    add_triangle(-7000, 0, -7000, 10, -6990, 0);
    // The counts are the lists' sizes, not where their current elements stand.
    select_element(pickup_list, 0);
    select_element(soldier_list, 0);
    choose_all(1);
    game.frame();
    const Picture shown = capture();

    const std::string_view lines[] = {
        "Liczba żołnierzy aktywnych: 2"_pl,
        "Liczba żołnierzy pasywnych: 0"_pl,
        "Liczba helikopterów: 1"_pl,
        "Liczba apteczek i paczek: 3"_pl,
        "Liczba naboi: 0"_pl,
        "Liczba trójkątów: 1"_pl,
    };
    // The expected lines drawn by hand where they belong, over the sky as it
    // is left of them (each row of the sky has one colour).
    const int left = screen_width - 200;
    for (const std::string_view line : lines)
        ASSERT_GT(screen_width - pf::text_width(text(line)), left);
    draw_over_screen([&] {
        for (int y = 0; y < 120; ++y)
            pf::draw_line_to(left, y, screen_width - 1, y, shown.at(left - 1, y));
        int y = 0;
        for (const std::string_view line : lines) {
            pf::draw_text(screen_width - pf::text_width(text(line)), y, text(line),
                          pf::rgb(0, 0, 0), UI_BACK_COLOUR);
            y += 20;
        }
    });
    const Picture expected = capture();
    int differences = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = left; x < screen_width; ++x)
            differences += shown.at(x, y) != expected.at(x, y);
    EXPECT_EQ(differences, 0);
}

// The counters count whole lists, also when a list does not stand at its
// end (a mouse delete in the middle of a list leaves it so): drawn straight
// over a flat box, once by the game and once by hand.
TEST_F(Overlay, CountersCountWholeListsWhereverTheyStand) {
    for (int i = 0; i < 4; ++i) add_element(bullet_list)->x = -6000;
    for (int i = 0; i < 3; ++i) add_triangle(-7000, 0, -7000, 10, -6990, float(i));
    game.frame();
    select_element(bullet_list, 1);
    select_element(triangle_list, 0);
    const int left = screen_width - 200;
    const auto counters_over_a_box = [&](const std::function<void()>& draw) {
        draw_over_screen([&] {
            pf::draw_box(left, 0, 200, 120, pf::rgb(255, 255, 255));
            draw();
        });
        return capture();
    };
    const Picture shown = counters_over_a_box(draw_object_counters);
    const Picture expected = counters_over_a_box([] {
        const std::string_view lines[] = {
            "Liczba żołnierzy aktywnych: 0"_pl,
            "Liczba żołnierzy pasywnych: 0"_pl,
            "Liczba helikopterów: 0"_pl,
            "Liczba apteczek i paczek: 0"_pl,
            "Liczba naboi: 4"_pl,
            "Liczba trójkątów: 3"_pl,
        };
        int y = 0;
        for (const std::string_view line : lines) {
            pf::draw_text(screen_width - pf::text_width(text(line)), y, text(line),
                          pf::rgb(0, 0, 0), UI_BACK_COLOUR);
            y += 20;
        }
    });
    int differences = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = left; x < screen_width; ++x)
            differences += shown.at(x, y) != expected.at(x, y);
    EXPECT_EQ(differences, 0);
    EXPECT_EQ(list_index(bullet_list), 1);
    EXPECT_EQ(list_index(triangle_list), 0);
}

// [limits]

TEST_F(Overlay, LastIndicesPastTheArraysDrawNothingBeyondTheirEnds) {
    // Every entry at the world's origin, the last one of each array beside
    // it, and last indices that claim fifty more: those would be drawn at the
    // origin too, with their own numbers.
    const int32_t end = int32_t(waypoint_x.size()) - 1;
    for (int32_t i = 0; i <= end; ++i) {
        waypoint_x[i] = waypoint_y[i] = 0;
        waypoint_name[i].clear();
    }
    waypoint_x[end] = 100;
    waypoint_last = end + 50;
    const int32_t deco_end = int32_t(back_decoration_x.size()) - 1;
    for (int32_t i = 0; i <= deco_end; ++i) {
        back_decoration_x[i] = 0, back_decoration_y[i] = 150;
        back_decoration_image[i] = 0;
    }
    back_decoration_x[deco_end] = 200;
    back_decoration_last = deco_end + 50;
    front_decoration_last = -1;
    scroll_x = 300;
    scroll_y = 200;
    game.frame();
    expect_marks(
        [] {
            edit_waypoints = 1;
            edit_other = 1;
        },
        [&] {
            for (int32_t i = 0; i <= end; ++i) {
                disc(waypoint_x[i], 0, 15, BLUE);
                disc(waypoint_x[i], 0, 3, RED);
                label(waypoint_x[i], 0, "(" + pf::int_to_text(i) + ")");
            }
            for (int32_t i = 0; i <= deco_end; ++i) {
                disc(back_decoration_x[i], 150, 15, CYAN);
                label(back_decoration_x[i], 150, "(" + pf::int_to_text(i) + ")");
            }
        });
}

}  // namespace
