// The pilot leaving his helicopter: on the player's Enter, or thrown out when
// the helicopter has just been destroyed with him inside. He becomes a soldier
// again beside the hull, every rider is put on foot where he sits, and the
// helicopter is left empty.
#include <algorithm>
#include <cmath>

#include "platform/clock.h"

#include "core/world.h"

#include "simulation/helicopters/helicopter_requests.h"
#include "simulation/helicopters/helicopter_steps.h"
#include "simulation/helicopters/passenger_count.h"
#include "simulation/int8_sums.h"

namespace {

constexpr float PILOT_OFFSET = 120;  // from the box corner, right and down
constexpr int32_t PILOT_HEALTH_CAP = 100;

// Where the helicopter's position is not a number the pilot steps out at the
// upper-left map bound instead, so no soldier starts where nothing can reach.
float finite_or(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

// Riders are those who ride under the pilot's name; the empty name is
// everybody on foot and names no helicopter.
int32_t put_riders_on_foot(const HelicopterRecord& heli) {
    int32_t riders = 0;
    reset_list(soldier_list);
    while (SoldierRecord* s = next_element(soldier_list)) {
        if (s->riding_in != heli.pilot_name) continue;
        s->riding_in.clear();
        if (!heli.pilot_name.empty()) ++riders;
    }
    return riders;
}

// The health is summed wide and capped before it is stored: a helicopter
// patched up past the field's range would otherwise wrap the pilot's health
// below zero and kill him on his way out.
void add_pilot_soldier(const HelicopterRecord& heli) {
    const int32_t leaving_pilot_health = int32_t{heli.health} + 20 + pf::random(1) * 100;
    // The walk of put_riders_on_foot left the last soldier current: he is
    // appended.
    SoldierRecord* pilot = add_element(soldier_list);
    pilot->x = finite_or(heli.x, -50) + PILOT_OFFSET;
    pilot->y = finite_or(heli.y, -100) + PILOT_OFFSET;
    pilot->health = held_int8(leaving_pilot_health, PILOT_HEALTH_CAP);
    pilot->name = heli.pilot_name;
    pilot->helmet = HEADGEAR_PILOT_CAP;
    pilot->backpack = BACKPACK_NONE;
    pilot->rockets = heli.rockets;
    pilot->guided_missiles = heli.guided_missiles;
    pilot->weapon = WEAPON_PISTOL;
    pilot->inaccuracy = 1;
    pilot->has_parachute = 1;
    pilot->team = heli.team;
    pilot->important = 1;
    pilot->destination_x = heli.destination_x;
    pilot->has_machine_gun = 0;
    pilot->has_shotgun = 0;
    pilot->has_pistol = 1;
    pilot->has_rifle = 0;
}

}  // namespace

void leave_helicopter(HelicopterRecord& heli) {
    if (heli.health < 0 && heli.has_pilot == 1) heli_exit = 1;
    if (heli_exit != 1) return;
    const int32_t riders = put_riders_on_foot(heli);
    add_pilot_soldier(heli);
    heli.pilot_name = "Pusty";
    heli.team = 0;
    heli.has_pilot = 0;
    heli.rockets = 0;
    // The pilot of a huey took one count when he sat down. An empty helicopter
    // of team 0 is never recounted, so the riders who got off are taken back
    // here as well.
    const int32_t left = int32_t{heli.passengers} - riders - 1;
    heli.passengers = held_int8(std::max(left, LOWEST_PASSENGERS));
    heli_exit = 0;
}
