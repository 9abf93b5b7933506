// Bullets and blood drops as short lines in the 2D drawing that the world
// drawing has opened on the back buffer.
#include <cmath>

#include "platform/drawing.h"

#include "core/numeric.h"
#include "core/world.h"

#include "rendering/effects_drawing.h"
#include "rendering/screen_position.h"
#include "rendering/visibility.h"

namespace {

struct StreakColours {
    uint32_t rear, front;
};
// Team 1 and team 2; a bullet of any other team shows only its head pixel.
constexpr StreakColours BULLET_STREAK_COLOURS[2] = {
    {pf::rgb(255, 255, 51), pf::rgb(214, 218, 4)},
    {pf::rgb(255, 125, 125), pf::rgb(181, 0, 0)},
};
constexpr uint32_t BULLET_HEAD_COLOUR = pf::rgb(0, 0, 0);
constexpr uint32_t BLOOD_STREAK_COLOUR = pf::rgb(255, 0, 0);
constexpr double RADIANS_PER_DEGREE = 3.14159265358979323846 / 180.0;

// A whole-pixel world point, shifted to the screen.
struct Point {
    int32_t x, y;
};
Point world_point(float x, float y) {
    return {to_int32(x), to_int32(y)};
}
void line(Point a, Point b, uint32_t colour) {
    pf::draw_line_to(on_screen_x(float(a.x)), on_screen_y(float(a.y)), on_screen_x(float(b.x)),
                     on_screen_y(float(b.y)), colour);
}

// The streak runs from the bullet to where its next move takes it: the rear
// half in the lighter colour, the front half in the darker, then the head.
void draw_bullet(const BulletRecord& b) {
    const Point from = world_point(b.x, b.y);
    const float ox = float(from.x), oy = float(from.y);
    const Point head = world_point(ox + b.vx, oy + b.vy);
    const Point middle = world_point(ox + b.vx / 2, oy + b.vy / 2);
    if (b.team == 1 || b.team == 2) {
        const StreakColours& c = BULLET_STREAK_COLOURS[b.team - 1];
        line(from, middle, c.rear);
        line(middle, head, c.front);
    }
    line(head, head, BULLET_HEAD_COLOUR);
}

// The tail lies 5 pixels behind the drop on its way, (-cos d, -sin d). The
// tail is rounded in the world first; the drop's own end is rounded only
// once, on the screen.
void draw_blood_drop(const BloodDropRecord& d) {
    const double radians = double(d.direction) * RADIANS_PER_DEGREE;
    const float tail_x = float(double(d.x) + 5.0 * std::cos(radians));
    const float tail_y = float(double(d.y) + 5.0 * std::sin(radians) - 0.5);
    const Point tail = world_point(tail_x, tail_y);
    pf::draw_line_to(on_screen_x(float(tail.x)), on_screen_y(float(tail.y)), on_screen_x(d.x),
                     on_screen_y(d.y), BLOOD_STREAK_COLOUR);
}

}  // namespace

// Blood drops are drawn even while blood is switched off: they stand still then.
void draw_bullets_and_blood() {
    walk_list(bullet_list, [](const BulletRecord& b) {
        if (!in_view_margin(b.x, b.y, EFFECT_MARGIN)) return;
        if (hidden_by_triangles(b.x, b.y)) return;
        draw_bullet(b);
    });
    walk_list(blood_list, [](const BloodDropRecord& d) {
        if (!in_view_margin(d.x, d.y, EFFECT_MARGIN)) return;
        if (hidden_by_triangles(d.x, d.y)) return;
        draw_blood_drop(d);
    });
}
