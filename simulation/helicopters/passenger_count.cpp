/*
 * Lowers a rider's helicopter's passenger count when he leaves, only for the first matching
 * helicopter the targeting does not recount.
 */
#include "simulation/helicopters/passenger_count.h"

#include <algorithm>

#include "core/world.h"

#include "simulation/int8_sums.h"

bool passengers_recounted(const HelicopterRecord& heli) {
    return heli.pilot_name != player_name && heli.team != 0;
}

void stop_riding(const text& riding_in) {
    if (riding_in.empty() || riding_in == " ") return;
    for (HelicopterRecord& heli : helicopter_list) {
        if (heli.pilot_name != riding_in || passengers_recounted(heli)) continue;
        // At -1 the count stays: 0 goes to -1, -1 stays -1.
        heli.passengers = held_int8(std::max(int32_t{heli.passengers} - 1, LOWEST_PASSENGERS));
        return;
    }
}
