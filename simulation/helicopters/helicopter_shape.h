// The points of a helicopter's hull and of its hit polygon in the world,
// recomputed for the current helicopter whenever a step needs them: the
// model's offsets, mirrored when it faces left, turned by the tilt about the
// box centre and rounded to whole pixels.
#pragma once
#include <cstdint>

#include "core/records.h"

#include "simulation/helicopters/helicopter_flight_models.h"

// P0 to P3, (x, y) each: where the hull touches the ground.
extern int32_t heli_hull_points[4][2];
// V0 to V4: the pentagon in which bullets and rockets hit; V0 to V3 smoke.
extern int32_t heli_hit_polygon[5][2];

// The model's offset (ox, oy) placed on the helicopter. turned_back: facing
// left, the offset is turned as (ox, -oy) by tilt - 180 instead of being
// mirrored to (-ox, oy). False, and nothing written, when the point is not a
// finite number that an int32 holds.
bool place_helicopter_point(const HelicopterRecord& heli, float ox, float oy, bool turned_back,
                            int32_t& x, int32_t& y);

// False when some point cannot be placed; such a helicopter touches nothing.
bool place_hull_points(const HelicopterRecord& heli, const HelicopterFlightModel& model);
bool place_hit_polygon(const HelicopterRecord& heli, const HelicopterFlightModel& model);
