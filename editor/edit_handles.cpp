// The handles over the world: what the mouse may edit, for the kinds ticked
// under "Co przesuwać:". They are drawn before this frame's mouse edits, so
// they show where things stood after the previous frame. Only the waypoints
// (and their links) stay visible while the world runs: the map maker plans
// routes while watching the soldiers walk them.
#include <algorithm>
#include <cstdint>

#include "platform/drawing.h"
#include "platform/text.h"

#include "geometry/distances.h"

#include "core/editor_values.h"
#include "core/numeric.h"
#include "core/world.h"

#include "rendering/overlay.h"
#include "rendering/screen_position.h"

#include "editor/editor_phases.h"
#include "editor/hit_tests.h"

namespace {

constexpr uint32_t CORNER_DISC_COLOUR = pf::rgb(193, 128, 62);
constexpr uint32_t TRIANGLE_EDGE_COLOUR = pf::rgb(253, 120, 88);
constexpr uint32_t AIM_DISC_COLOUR = pf::rgb(157, 1, 3);
constexpr uint32_t AIM_LINE_COLOUR = pf::rgb(255, 34, 34);
constexpr uint32_t DESTINATION_COLOUR = pf::rgb(0, 0, 255);
constexpr uint32_t UNDER_MOUSE_COLOUR = pf::rgb(255, 0, 0);
constexpr uint32_t SOLDIER_BOX_COLOUR = pf::rgb(0, 0, 12);
constexpr uint32_t WAYPOINT_RING_COLOUR = pf::rgb(0, 0, 255);
constexpr uint32_t WAYPOINT_CENTRE_COLOUR = pf::rgb(255, 0, 0);
constexpr uint32_t LINK_COLOUR = pf::rgb(255, 13, 0);
constexpr uint32_t DECORATION_COLOUR = pf::rgb(0, 255, 255);
constexpr uint32_t DECORATION_HOT_COLOUR = pf::rgb(0, 0, 255);

void disc(float x, float y, int radius, uint32_t colour) {
    pf::draw_circle(screen_point_x(x), screen_point_y(y), radius, colour);
}

void line(float x1, float y1, float x2, float y2, uint32_t colour) {
    pf::draw_line_to(screen_point_x(x1), screen_point_y(y1), screen_point_x(x2), screen_point_y(y2),
                     colour);
}

// The same rounded edges as box_holds_mouse tests.
void outline(float left, float top, float width, float height, uint32_t colour) {
    const int l = screen_point_x(left), r = screen_point_x(left + width);
    const int t = screen_point_y(top), b = screen_point_y(top + height);
    pf::draw_line_to(l, t, r, t, colour);
    pf::draw_line_to(l, t, l, b, colour);
    pf::draw_line_to(r, t, r, b, colour);
    pf::draw_line_to(l, b, r, b, colour);
}

void label(float x, float y, const text& t) {
    pf::draw_text(screen_point_x(x), screen_point_y(y), t, UI_FRONT_COLOUR, UI_BACK_COLOUR);
}

// The label of a handle at world point x carries only as much of a long name
// as can reach the screen's right edge from there.
text numbered(int32_t index, const text& name, float x) {
    text t = "(";
    t += pf::int_to_text(index);
    t += ')';
    const int64_t reach = int64_t(screen_width) - screen_point_x(x);
    t.append(name, 0, pf::text_reaching_length(name, reach));
    return t;
}

// A last index as stored, cut back to what the array holds: a map or an edit
// may leave it past the end, and nothing beyond the end is ever read.
int32_t last_within(int32_t last, int64_t size) {
    return int32_t(std::min<int64_t>(last, size - 1));
}

// A map made with another set of decoration images may name an image that
// this game has no name for: its label then carries no name.
text decoration_name(int16_t image) {
    if (image < 0 || size_t(image) >= decoration_image_names.size()) return {};
    return decoration_image_names[size_t(image)];
}

void draw_triangle_handles() {
    walk_list(triangle_list, [](TriangleRecord& t) {
        disc(t.x1, t.y1, 10, CORNER_DISC_COLOUR);
        disc(t.x2, t.y2, 10, CORNER_DISC_COLOUR);
        disc(t.x3, t.y3, 10, CORNER_DISC_COLOUR);
        line(t.x1, t.y1, t.x2, t.y2, TRIANGLE_EDGE_COLOUR);
        line(t.x2, t.y2, t.x3, t.y3, TRIANGLE_EDGE_COLOUR);
        line(t.x3, t.y3, t.x1, t.y1, TRIANGLE_EDGE_COLOUR);
    });
}

void draw_helicopter_handles() {
    walk_list(helicopter_list, [](HelicopterRecord& h) {
        disc(h.x + HELICOPTER_CENTRE, h.y + HELICOPTER_CENTRE, 20, CORNER_DISC_COLOUR);
        // The aim point is kept on the screen, yet drawn shifted like a world
        // point: it marks where the gun points relative to the body.
        if (h.aim_x != 0 && h.aim_y != 0) {
            disc(h.aim_x + 126, h.aim_y + 126, 5, AIM_DISC_COLOUR);
            line(h.aim_x + 126, h.aim_y + 126, h.x + 126, h.y + 126, AIM_LINE_COLOUR);
        }
        disc(h.destination_x + 126, h.y + 126, 15, DESTINATION_COLOUR);
        line(h.x + 126, h.y + 126, h.destination_x + 126, h.y + 126, DESTINATION_COLOUR);
    });
}

// Guns and ladders are many and large; only the one under the mouse shows.
void draw_gun_and_ladder_handles() {
    walk_list(mounted_gun_list, [](MountedGunRecord& g) {
        if (box_holds_mouse(g.x, g.y, 64, 64)) outline(g.x, g.y, 64, 64, UNDER_MOUSE_COLOUR);
    });
    walk_list(ladder_list, [](LadderRecord& l) {
        if (box_holds_mouse(l.x, l.y, l.width, l.height))
            outline(l.x, l.y, l.width, l.height, UNDER_MOUSE_COLOUR);
    });
}

int32_t last_waypoint() {
    int32_t last = last_within(waypoint_last, waypoint_x.size());
    last = last_within(last, waypoint_y.size());
    return last_within(last, waypoint_name.size());
}

// Every set cell of the used square, both directions: a link set both ways
// is drawn twice in the same place.
void draw_waypoint_links(int32_t last) {
    last = last_within(last, waypoint_links.rows());
    last = last_within(last, waypoint_links.columns());
    for (int32_t i = 0; i <= last; ++i) {
        const float xi = waypoint_x[i], yi = waypoint_y[i];
        for (int32_t j = 0; j <= last; ++j) {
            if (waypoint_links.at(j, i) != 1) continue;
            const float xj = waypoint_x[j], yj = waypoint_y[j];
            line(xi, yi, xj, yj, LINK_COLOUR);
            const int32_t length = to_int32(point_distance(xi, yi, xj, yj));
            const int32_t mx = to_int32((xi + xj) / 2), my = to_int32((yi + yj) / 2);
            label(float(mx), float(my), pf::int_to_text(length));
        }
    }
}

void draw_waypoint_handles() {
    const int32_t last = last_waypoint();
    for (int32_t i = 0; i <= last; ++i) {
        const float x = waypoint_x[i], y = waypoint_y[i];
        disc(x, y, 15, WAYPOINT_RING_COLOUR);
        disc(x, y, 3, WAYPOINT_CENTRE_COLOUR);
        label(x, y, numbered(i, waypoint_name[i], x));
    }
    draw_waypoint_links(last);
}

void draw_decoration_set(const DecorationSet& set) {
    int32_t last = last_within(set.last, set.x.size());
    last = last_within(last, set.y.size());
    last = last_within(last, set.image.size());
    for (int32_t i = 0; i <= last; ++i) {
        const float x = set.x[i], y = set.y[i];
        disc(x, y, 15, DECORATION_COLOUR);
        if (near_mouse(x, y, 10)) disc(x, y, 15, DECORATION_HOT_COLOUR);
        label(x, y, numbered(i, decoration_name(set.image[i]), x));
    }
}

// Active soldiers only: the dormant ones cannot be moved, so they get none.
void draw_soldier_handles() {
    walk_list(soldier_list, [](SoldierRecord& s) {
        const bool hot = box_holds_mouse(s.x, s.y, 25, 32);
        outline(s.x, s.y, 25, 32, hot ? UNDER_MOUSE_COLOUR : SOLDIER_BOX_COLOUR);
        if (s.aim_x != 0 && s.aim_y != 0) {
            disc(s.aim_x, s.aim_y, 5, AIM_DISC_COLOUR);
            line(s.aim_x, s.aim_y, s.x + 12, s.y + 16, AIM_LINE_COLOUR);
        }
        disc(s.destination_x + 12, s.y + 16, 15, DESTINATION_COLOUR);
        line(s.x + 12, s.y + 16, s.destination_x + 12, s.y + 16, DESTINATION_COLOUR);
    });
}

}  // namespace

void draw_edit_handles() {
    const bool stopped = simulation_running == 0;
    if (stopped && edit_triangles == 1) draw_triangle_handles();
    if (stopped && edit_helicopters == 1) draw_helicopter_handles();
    if (stopped && edit_other == 1) draw_gun_and_ladder_handles();
    if (edit_waypoints == 1) draw_waypoint_handles();
    if (stopped && edit_other == 1) {
        draw_decoration_set(back_decorations());
        draw_decoration_set(front_decorations());
    }
    if (stopped && edit_soldiers == 1) draw_soldier_handles();
}
