// Scan codes of the keys that fly the player's helicopter. They are the
// soldier's keys too; the two never clash, since the player's soldier does
// not exist while he flies.
#pragma once
#include <cstdint>

#include "core/scan_codes.h"

constexpr int KEY_HELI_FACE_LEFT = 16;   // Q
constexpr int KEY_HELI_UP = 17;          // W
constexpr int KEY_HELI_FACE_RIGHT = 18;  // E
constexpr int KEY_HELI_TILT_LEFT = 30;   // A
constexpr int KEY_HELI_DOWN = 31;        // S
constexpr int KEY_HELI_TILT_RIGHT = 32;  // D
constexpr int KEY_HELI_REFILL = 62;      // F4
constexpr int KEY_HELI_GUIDED_MISSILE = KEY_SPACE;
constexpr int KEY_HELI_EXIT = KEY_ENTER;

// F4 fills the hull past the editor's range of 0 to 100.
constexpr int8_t PLAYER_HELICOPTER_REFILL_HEALTH = 124;
// The aim point lies this far up and left of the pointer, in screen pixels.
constexpr float HELICOPTER_AIM_OFFSET = 16;
