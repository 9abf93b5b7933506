// The player's helicopter: the keyboard and the mouse become its requests,
// and the tilt, facing, health and aim change in its record. Later keys win:
// S over W, D undoes A, E over Q, the right button over the left.
#include "platform/keyboard.h"

#include "core/world.h"

#include "simulation/helicopters/helicopter_keys.h"
#include "simulation/helicopters/helicopter_requests.h"
#include "simulation/helicopters/helicopter_steps.h"

void control_player_helicopter(HelicopterRecord& heli) {
    // Before the refill: the HUD shows the health the frame began with.
    viewer_health = heli.health;
    // The player's guns may always fire.
    heli.has_target = 1;
    if (pf::key_pushed(KEY_HELI_UP)) heli_throttle = 1;
    if (pf::key_pushed(KEY_HELI_DOWN)) heli_throttle = -1;
    // The player's tilt has no limit; only touching ground levels it.
    if (pf::key_pushed(KEY_HELI_TILT_LEFT)) heli.tilt = heli.tilt - 1.0f;
    if (pf::key_pushed(KEY_HELI_TILT_RIGHT)) heli.tilt = heli.tilt + 1.0f;
    if (pf::key_pushed(KEY_HELI_FACE_LEFT)) heli.facing_left = 1;
    if (pf::key_pushed(KEY_HELI_FACE_RIGHT)) heli.facing_left = 0;
    if (mouse_button == 1 && interface_press[1] == 0) heli_fire_gun = 1;
    if (mouse_button == 2 && interface_press[2] == 0) heli_fire_rocket = 1;
    if (pf::key_pushed(KEY_HELI_REFILL)) heli.health = PLAYER_HELICOPTER_REFILL_HEALTH;
    if (pf::key_pushed(KEY_HELI_GUIDED_MISSILE)) heli_fire_guided = 1;
    if (pf::key_released(KEY_HELI_EXIT)) heli_exit = 1;
    // Screen coordinates, as the pointer gives them.
    heli.aim_x = float(mouse_x) - HELICOPTER_AIM_OFFSET;
    heli.aim_y = float(mouse_y) - HELICOPTER_AIM_OFFSET;
}
