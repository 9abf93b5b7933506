// A helicopter's gun angle, its move by its speeds, drag, gravity and the
// point its gun is mounted at. Gravity acts on the ground too; only the
// contact step stops the fall.
#include <algorithm>

#include "geometry/geometry.h"

#include "core/world.h"

#include "simulation/helicopters/helicopter_flight_models.h"
#include "simulation/helicopters/helicopter_steps.h"
#include "simulation/weapons/shots.h"

namespace {

// The aim point is kept in screen coordinates and the mount is the previous
// frame's. An aim point level with the mount or straight above it gives the
// heading 0, so the gun points left.
void aim_gun(HelicopterRecord& heli) {
    if (heli.has_target == 1) {
        const float dx = heli.aim_x - scroll_x - heli.gun_x;
        const float dy = heli.aim_y - scroll_y - heli.gun_y;
        heli.gun_angle = -finite_or_zero(vector_heading(dx, dy)) - 90.0f;
    } else {
        heli.gun_angle = heli.facing_left != 0 ? heli.tilt - 90.0f : heli.tilt + 90.0f;
    }
}

// A speed smaller than the drag in size never settles at 0: the second test
// sees the result of the first.
float dragged(float speed, float drag) {
    if (speed > 0) speed = speed - drag;
    if (speed < 0) speed = speed + drag;
    return speed;
}

// More passengers make it heavier. The count never falls below -1 by the
// game's own counting; a lower one would lift a helicopter by gravity, so it
// counts as -1 here.
float fall_per_frame(int8_t passengers) {
    const int32_t counted = std::max<int32_t>(passengers, -1);
    return float(counted) / 1000.0f + 0.05f;
}

void mount_gun(HelicopterRecord& heli, const HelicopterFlightModel& model) {
    const bool left = heli.facing_left != 0;
    const float angle = heli.tilt + (left ? model.gun_angle_left : model.gun_angle_right);
    const float base = left ? model.gun_base_left : model.gun_base_right;
    heli.gun_x = heli.x + model.gun_radius * heading_dx(angle) + base;
    heli.gun_y = heli.y + model.gun_radius * heading_dy(angle) + base;
}

}  // namespace

void move_helicopter(HelicopterRecord& heli) {
    const HelicopterFlightModel* model = flight_model(helicopter_model(heli.model));
    aim_gun(heli);
    heli.x = heli.x + heli.horizontal_speed;
    heli.y = heli.y + heli.vertical_speed;
    if (model) {
        heli.horizontal_speed = dragged(heli.horizontal_speed, model->drag);
        heli.vertical_speed = dragged(heli.vertical_speed, model->drag);
    }
    heli.vertical_speed = heli.vertical_speed + fall_per_frame(heli.passengers);
    if (model) mount_gun(heli, *model);
}
