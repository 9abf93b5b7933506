// A computer soldier's control step: the same requests that the player's keys
// fill, decided from his target, his route and a few random wishes. The
// random draws come in a fixed order (destination, weapon wish, route search,
// jump, idle weapon wish) and must stay in it: they are the game's one
// random sequence.
#include <cmath>

#include "platform/clock.h"

#include "geometry/distances.h"

#include "core/numeric.h"
#include "core/world.h"

#include "simulation/routes/route_search.h"
#include "simulation/soldiers/soldier_requests.h"
#include "simulation/soldiers/soldier_steps.h"

namespace {

// A waypoint counts as reached within this distance of (x + 12, y + 16).
constexpr float REACHED = 15;

// The waypoint of the cell being walked to, or -1 when the cell lies outside
// the route table or does not name a waypoint (routes come from files).
int32_t route_waypoint(const SoldierRecord& s) {
    if (!route_table.valid(s.route_id, s.route_step)) return -1;
    const float cell = route_table.at(s.route_id, s.route_step);
    if (!(cell >= 0 && cell <= float(waypoint_last)) || cell != std::nearbyint(cell)) return -1;
    const int32_t v = to_int32(cell);
    if (!waypoint_x.valid(v) || !waypoint_y.valid(v)) return -1;
    return v;
}

void follow_route(SoldierRecord& s) {
    // Only 1 jumps or climbs, only 0 slides down a ladder.
    request_jump = pf::random(100);
    const int32_t v = route_waypoint(s);
    if (v < 0) {
        s.route_step = -1;
        return;
    }
    const float wx = waypoint_x[v], wy = waypoint_y[v];
    const float reference_x = s.x + 12.0f, reference_y = s.y + 16.0f;
    // The next cell from the next frame on; after the goal, -1: a new route.
    if (point_distance(wx, wy, reference_x, reference_y) < REACHED)
        s.route_step = wrap_int<int16_t>(s.route_step - 1);
    if (reference_x > wx) request_move = -1;
    if (reference_x < wx) request_move = +1;
    // Right under a higher waypoint: jump up to it, or climb a ladder.
    if (reference_y > wy && wx - 5 < reference_x && reference_x < wx + 5) request_jump = 1;
}

// A ready soldier without a target asks in every frame for whatever
// request_weapon holds, which may be what another soldier or the player's
// keys left in it.
void idle_weapon_wish(const SoldierRecord& s) {
    if (s.weapon_ready != 100) return;
    request_select = 0;
    if (pf::random(500) == 0) request_weapon = pf::random(6) + 1;
    request_select = 1;
}

// Later tests win: the machine gun first, then the shotgun, rifle, pistol.
// Launchers are never chosen here.
void arm(const SoldierRecord& s) {
    if (s.weapon != WEAPON_NONE) return;
    if (!(s.rockets > 1 || s.has_pistol || s.has_rifle || s.has_shotgun || s.has_machine_gun))
        return;
    const auto ask = [](int32_t weapon) {
        request_select = 1;
        request_weapon = weapon;
    };
    if (s.has_pistol) ask(WEAPON_PISTOL);
    if (s.has_rifle) ask(WEAPON_RIFLE);
    if (s.has_shotgun) ask(WEAPON_SHOTGUN);
    if (s.has_machine_gun) ask(WEAPON_MACHINE_GUN);
}

}  // namespace

void control_computer_soldier(SoldierRecord& s) {
    request_board = 1;
    request_fire = 0;
    request_move = 0;
    request_select = 0;
    if (s.destination_x != 0 && s.x == s.destination_x)
        s.destination_x = float(pf::random(to_int32(map_width)));
    if (pf::random(1000) == 0) {
        request_weapon = pf::random(4) + 1;
        request_select = 1;
    }
    if (s.has_target == 1) {
        request_fire = 1;
        // A wounded soldier stands and fires.
        if (s.health > 50) {
            if (s.x > s.aim_x) request_move = -1;
            if (s.x < s.aim_x) request_move = +1;
        }
    } else {
        if (s.route_step == -1 && waypoint_last > 2) search_route(s);
        if (s.route_step != -1) follow_route(s);
        idle_weapon_wish(s);
    }
    // At close range the shotgun goes into his hand at once.
    if (point_distance(s.x, s.y, s.aim_x, s.aim_y) + 1 < 50 && request_weapon != WEAPON_SHOTGUN &&
        s.has_shotgun == 1)
        s.weapon = WEAPON_SHOTGUN;
    arm(s);
}
