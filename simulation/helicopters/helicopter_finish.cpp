// The end of a helicopter's update: the gun of an empty one along its hull,
// the camera on the followed helicopter, the map bounds, and the removal of a
// destroyed one.
#include <cmath>

#include "core/world.h"

#include "simulation/helicopters/helicopter_steps.h"

namespace {

// The box corner's bounds; the bottom one is a floor that levels the hull.
constexpr float LEFT_BOUND = -50;
constexpr float RIGHT_MARGIN = 200;
constexpr float TOP_BOUND = -100;
constexpr float BOTTOM_MARGIN = 155;

void point_idle_gun(HelicopterRecord& heli) {
    if (heli.has_pilot != 0) return;
    heli.gun_angle = heli.facing_left != 0 ? heli.tilt - 90 : heli.tilt + 90;
}

// The centre sits at the screen centre when the pointer does; the view leads
// the pointer by as far as the pointer is off the centre.
void follow_with_camera(const HelicopterRecord& heli) {
    if (heli.pilot_name != followed_unit_name || free_camera != 0) return;
    const float half_w = float(screen_width) / 2, half_h = float(screen_height) / 2;
    const float sx = half_w - (heli.x + HELICOPTER_CENTRE) - (float(mouse_x) - half_w);
    const float sy = half_h - (heli.y + HELICOPTER_CENTRE) - (float(mouse_y) - half_h);
    // A view that is not a number would never come back.
    if (!std::isfinite(sx) || !std::isfinite(sy)) return;
    scroll_x = sx;
    scroll_y = sy;
}

// Written as "not inside" so that a position that is not a number is held at
// the bound as well.
void keep_inside_map(HelicopterRecord& heli) {
    if (!(heli.x >= LEFT_BOUND)) {
        heli.x = LEFT_BOUND;
        heli.horizontal_speed = 0;
    }
    if (heli.x + RIGHT_MARGIN > map_width) {
        heli.x = map_width - RIGHT_MARGIN;
        heli.horizontal_speed = 0;
    }
    if (!(heli.y >= TOP_BOUND)) {
        heli.y = TOP_BOUND;
        heli.vertical_speed = 0;
    }
    if (heli.y + BOTTOM_MARGIN > map_height) {
        heli.y = map_height - BOTTOM_MARGIN;
        heli.vertical_speed = 0;
        heli.tilt = 0;
    }
}

}  // namespace

void finish_helicopter_step(HelicopterRecord& heli) {
    point_idle_gun(heli);
    follow_with_camera(heli);
    keep_inside_map(heli);
    if (heli.health >= 0) return;
    // Nothing is left behind: the pilot and the riders were put out in the
    // leaving step, and what the helicopter fired flies on.
    if (helicopter_list.current() == &heli) delete_element(helicopter_list);
}
