// Speed caps and thrust along the hull's up direction.
#include "geometry/geometry.h"

#include "simulation/helicopters/helicopter_flight_models.h"
#include "simulation/helicopters/helicopter_requests.h"
#include "simulation/helicopters/helicopter_steps.h"

namespace {

constexpr float SPEED_CAP = 10;

float divisor(const HelicopterFlightModel& model, int8_t passengers, bool climbing) {
    const bool by_passengers = climbing ? model.climb_by_passengers : model.push_by_passengers;
    if (by_passengers) return float(passengers) / 12.0f + 10.0f;
    return climbing ? model.climb_divisor : model.push_divisor;
}

}  // namespace

void thrust_helicopter(HelicopterRecord& heli) {
    // Climbing and flying left have no cap.
    if (heli.vertical_speed > SPEED_CAP) heli.vertical_speed = SPEED_CAP;
    if (heli.horizontal_speed > SPEED_CAP) heli.horizontal_speed = SPEED_CAP;
    const HelicopterFlightModel* model = flight_model(helicopter_model(heli.model));
    if (!model || (heli_throttle != 1 && heli_throttle != -1)) return;
    const float k = divisor(*model, heli.passengers, heli_throttle == 1);
    // A passenger count gone far below zero would make the thrust infinite
    // or turn it round: no thrust then.
    if (!(k > 0)) return;
    const float dx = heading_dx(heli.tilt) / k;
    const float dy = heading_dy(heli.tilt) / k;
    if (heli_throttle == 1) {
        heli.horizontal_speed = heli.horizontal_speed + dx;
        heli.vertical_speed = heli.vertical_speed + dy;
    } else {
        heli.horizontal_speed = heli.horizontal_speed - dx;
        heli.vertical_speed = heli.vertical_speed - dy;
    }
}
