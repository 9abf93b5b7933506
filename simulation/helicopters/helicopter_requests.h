// What the control step of the current helicopter asks of the later steps of
// the same helicopter. All five are cleared before every helicopter's update,
// so a request acts only on the helicopter whose control step made it.
#pragma once
#include <cstdint>

extern int32_t heli_throttle;     // 1 climb along the hull's up direction, -1 push down, 0 none
extern int32_t heli_fire_gun;     // 1 fire the gun this frame
extern int32_t heli_fire_rocket;  // 1 fire a rocket
extern int32_t heli_fire_guided;  // 1 fire a guided missile (the player only)
extern int32_t heli_exit;         // 1 the pilot leaves

void clear_helicopter_requests();
