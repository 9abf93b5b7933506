// The computer pilot: it patrols towards a random x across the map, holds
// the helicopter in a band of altitude near the top of the map (y is the top
// of the 256-pixel box), leans it with small tilt steps towards its
// destination, and fires whenever it has a target: the gun always, rockets
// when level with the target. It never leaves and never asks for a guided
// missile. The horizontal motion comes from thrusting along the tilted hull.
#include "platform/clock.h"

#include "core/numeric.h"
#include "core/world.h"

#include "simulation/helicopters/helicopter_requests.h"
#include "simulation/helicopters/helicopter_steps.h"

namespace {

// Closer than this to the destination, a new one is drawn.
constexpr float ARRIVED = 50;
constexpr float TILT_STEP = 0.25f;

// The altitude band: climb below it, push down above it (y grows downwards).
struct Band {
    float climb_below;      // climb while y is greater
    float push_down_above;  // push down while y is smaller
};
constexpr Band FIGHTING_BAND{60, 30};
constexpr Band PATROL_BAND{100, 50};
constexpr float FIGHTING_TILT_LIMIT = 10, PATROL_TILT_LIMIT = 30;
// Rockets go when the target's y is closer than this to the helicopter's.
constexpr float ROCKET_WINDOW = 50;

void hold_band(const HelicopterRecord& heli, Band band) {
    if (heli.y > band.climb_below) heli_throttle = 1;
    if (heli.y < band.push_down_above) heli_throttle = -1;
}

// A tilt beyond the limit is not brought back; it only stops growing.
void lean_towards_destination(HelicopterRecord& heli, float limit) {
    if (heli.destination_x < heli.x) {
        if (heli.tilt > -limit) heli.tilt -= TILT_STEP;
        heli.facing_left = 1;
    }
    if (heli.destination_x > heli.x) {
        if (heli.tilt < limit) heli.tilt += TILT_STEP;
        heli.facing_left = 0;
    }
}

}  // namespace

void fly_computer_helicopter(HelicopterRecord& heli) {
    if (heli.destination_x - ARRIVED < heli.x && heli.x < heli.destination_x + ARRIVED)
        heli.destination_x = float(pf::random(to_int32(map_width)));

    if (heli.has_target == 1) {
        heli_fire_gun = 1;
        hold_band(heli, FIGHTING_BAND);
        lean_towards_destination(heli, FIGHTING_TILT_LIMIT);
        const float target_y = heli.aim_y - scroll_y;
        if (target_y - ROCKET_WINDOW < heli.y && heli.y < target_y + ROCKET_WINDOW) {
            heli.tilt = 0;
            heli_fire_rocket = 1;
        }
        return;
    }
    lean_towards_destination(heli, PATROL_TILT_LIMIT);
    hold_band(heli, PATROL_BAND);
}
