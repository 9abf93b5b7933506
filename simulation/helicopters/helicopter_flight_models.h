// The body of each helicopter model: where its hull touches the ground, how
// fast it slows, how hard it thrusts, where its gun sits, where it is hit and
// how much a bullet hurts it. Offsets are pixels from the 256 x 256 box's
// centre for a helicopter facing right, before the tilt turns them.
#pragma once
#include <cstdint>

#include "core/helicopter_models.h"

// Which hull points must touch one piece or one triangle for the helicopter
// to stand on it.
enum class HullContactRule {
    // Two of P0, P1, P2 together, or P3 alone: one skid point is not enough.
    TwoSkidsOrNose,
    AnyPoint,
};

struct HelicopterFlightModel {
    float hull[4][2];
    HullContactRule contact;
    float drag;  // lost by each speed per frame
    // The thrust divisors: a fixed number, or the passengers' count / 12 + 10.
    bool climb_by_passengers;
    float climb_divisor;
    bool push_by_passengers;
    float push_divisor;
    float gun_angle_right, gun_angle_left;  // added to the tilt
    float gun_radius;
    float gun_base_right, gun_base_left;
    float hit_polygon[5][2];
    // Facing left the hit polygon is turned as (X, -Y) by tilt - 180 rather
    // than mirrored to (-X, Y); the point is the same up to how the floats
    // round, and the rounding at the hit polygon's border is the model's own.
    bool hit_polygon_turned_back;
    int32_t bullet_damage;  // a bullet takes random(this)
};

extern const HelicopterFlightModel HELICOPTER_FLIGHT_MODELS[HELI_MODEL_COUNT];

// The model's numbers, or null for a model text that names none of the three.
inline const HelicopterFlightModel* flight_model(HelicopterModel model) {
    if (model < 0 || model >= HELI_MODEL_COUNT) return nullptr;
    return &HELICOPTER_FLIGHT_MODELS[model];
}
