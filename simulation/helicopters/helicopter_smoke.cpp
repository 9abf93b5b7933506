// Smoke from the corners of a damaged hull.
#include "platform/clock.h"

#include "core/world.h"

#include "simulation/helicopters/helicopter_flight_models.h"
#include "simulation/helicopters/helicopter_shape.h"
#include "simulation/helicopters/helicopter_steps.h"
#include "simulation/list_append.h"

// Below each threshold one more corner of the hull smokes, from none to five
// puffs a frame each.
void smoke_damaged_helicopter(HelicopterRecord& heli) {
    const HelicopterFlightModel* model = flight_model(helicopter_model(heli.model));
    // The same points the hit step placed: nothing has moved since.
    if (!model || !place_hit_polygon(heli, *model)) return;
    constexpr int32_t THRESHOLDS[4] = {50, 40, 30, 20};
    for (int k = 0; k < 4; ++k) {
        if (heli.health >= THRESHOLDS[k]) continue;
        for (int32_t i = 1; pf::random(5) >= i; ++i) {
            SmokeRecord& puff = *append_element(smoke_list);
            puff.x = float(heli_hit_polygon[k][0]);
            puff.y = float(heli_hit_polygon[k][1]);
            puff.life = int8_t(50 + pf::random(50));
        }
    }
}
