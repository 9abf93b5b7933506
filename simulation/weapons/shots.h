// What every shot of a soldier shares: its direction from the aim point, the
// bullet it spawns and the distance that sets its sound's volume.
#pragma once
#include <cstdint>

#include "core/records.h"

// An angle that came out as NaN or an infinity (an aim point infinitely far
// on both axes) becomes 0, so that nothing undefined reaches a speed, a
// position or an integer.
float finite_or_zero(float degrees);
// The arc tangent of num / den in degrees, -90 to 90; a zero den gives +90 or
// -90 by the sign of num. 0 / 0 has no direction and gives 0.
float arc_tangent_degrees(int32_t num, int32_t den);
// The launch heading of a guided missile or a grenade thrown along (dx, dy)
// from the launch point towards the aim point, reversed: 450 - the vector's
// heading, with 360 added to the heading when dx < 0 and dy > 0. A vector
// along an axis (the aim point on the launch point included) gives 450.
float thrown_heading(int32_t dx, int32_t dy);
// A bullet of the shooter's team at (x, y) flying 20 pixels a frame along
// the compass heading angle, with the shooter's fall added downwards.
void add_soldier_bullet(const SoldierRecord& shooter, float x, float y, float angle);
// From the followed unit's viewer point, taken back to the corner of a
// soldier's body box, to the shooter's corner.
float distance_to_viewer(const SoldierRecord& shooter);
