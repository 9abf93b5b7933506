// Scan codes of the player soldier's keys.
#pragma once
#include "core/scan_codes.h"

constexpr int KEY_JUMP = 17;        // W; also climbs a ladder
constexpr int KEY_WALK_LEFT = 30;   // A
constexpr int KEY_S = 31;           // S: bound to nothing
constexpr int KEY_WALK_RIGHT = 32;  // D
constexpr int KEY_REFILL = 62;      // F4
constexpr int KEY_BOARD = KEY_ENTER;
// "1" to "7" are scan codes 2 to 8 and select weapons 1 to 7; "0" is 11.
constexpr int KEY_WEAPON_1 = 2;
constexpr int KEY_WEAPON_0 = 11;
