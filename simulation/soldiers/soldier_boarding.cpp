// The end of a soldier's update: boarding a helicopter near him, and his
// removal from soldier_list when he has died or taken a pilot seat. A pilot
// lives on only as his helicopter's pilot_name; a passenger stays in the list
// and rides along.
#include <cmath>

#include "platform/clock.h"

#include "geometry/distances.h"

#include "core/sounds.h"
#include "core/world.h"

#include "simulation/helicopters/passenger_count.h"
#include "simulation/int8_sums.h"
#include "simulation/soldiers/soldier_requests.h"
#include "simulation/soldiers/soldier_steps.h"

namespace {

constexpr float BOARDING_REACH = 50;
constexpr int8_t HUEY_SEATS = 12;
constexpr int32_t FULL_LOAD = 100;
constexpr float DEATH_SOUND_DIVISOR = 5;

// 1 when the soldier took a pilot seat in this frame.
int32_t boarded = 0;

// The soldier's rockets and guided missiles go into the helicopter's stock;
// his health, guns and grenades stay behind with him.
void take_pilot_seat(const SoldierRecord& s, HelicopterRecord& h) {
    h.rockets = held_int8(int32_t{h.rockets} + s.rockets, FULL_LOAD);
    h.accuracy = s.inaccuracy;
    h.pilot_name = s.name;
    h.team = s.team;
    h.target_name = s.target_name;
    h.has_target = s.has_target;
    h.destination_x = s.destination_x;
    h.guided_missiles = held_int8(int32_t{h.guided_missiles} + s.guided_missiles, FULL_LOAD);
    h.has_pilot = 1;
    boarded = 1;
}

// Only a huey carries riders. A soldier who has just become its pilot meets
// these conditions as well and is counted once as a rider.
void take_passenger_seat(SoldierRecord& s, HelicopterRecord& h) {
    if (!(h.has_pilot == 1 && h.team == s.team && h.model == "huey" && s.riding_in.empty() &&
          h.passengers < HUEY_SEATS))
        return;
    s.riding_in = h.pilot_name;
    h.passengers = int8_t(h.passengers + 1);
}

// Every helicopter is visited; once a pilot seat is taken the rest are passed
// over. A soldier of team 0 never takes an empty helicopter of team 0.
void try_to_board(SoldierRecord& s) {
    boarded = 0;
    if (request_board != 1) return;
    reset_list(helicopter_list);
    while (HelicopterRecord* h = next_element(helicopter_list)) {
        if (boarded != 0) continue;
        if (!(point_distance(h->x + HELICOPTER_CENTRE, h->y + HELICOPTER_CENTRE, s.x + 7.0f,
                             s.y + 10.0f) < BOARDING_REACH))
            continue;
        if (h->has_pilot == 0 && h->team != s.team) take_pilot_seat(s, *h);
        take_passenger_seat(s, *h);
    }
}

// Records at a position that is not a number would never leave the world;
// the draws are made all the same.
bool finite_point(float x, float y) {
    return std::isfinite(x) && std::isfinite(y);
}

// A corpse, and one time in six a medkit where he fell.
void leave_remains(const SoldierRecord& s) {
    const int8_t variant = int8_t(pf::random(9) + 1);
    if (finite_point(s.x, s.y)) {
        CorpseRecord* corpse = add_element(corpse_list);
        corpse->x = s.x;
        corpse->y = s.y;
        corpse->variant = variant;
        corpse->age = 0;
    }
    if (pf::random(5) != 0) return;
    const int8_t amount = int8_t(pf::random(50) + 25);
    if (!finite_point(s.x, s.y)) return;
    PickupRecord* medkit = add_element(pickup_list);
    medkit->x = s.x + 12.0f;
    medkit->y = s.y + 5.0f;
    medkit->amount = amount;
    medkit->kind = PICKUP_MEDKIT;
}

bool leaves_the_list(const SoldierRecord& s) {
    return (s.health < 0 && s.name != player_name) || boarded == 1;
}

// The same cry marks a death and a soldier taking a pilot seat.
void play_death_sound(const SoldierRecord& s) {
    const float ear_x = float(int64_t{viewer_x} - 12);
    const float ear_y = float(int64_t{viewer_y} - 16);
    play_restarted(SOUND_DEATH, point_distance(ear_x, ear_y, s.x, s.y), DEATH_SOUND_DIVISOR);
}

}  // namespace

void board_or_remove_soldier(SoldierRecord& soldier) {
    // A rider who dies in his seat, or takes a pilot seat from it, rides no
    // more; a soldier who has just become a huey's pilot was on foot before.
    const text rode_in = soldier.riding_in;
    try_to_board(soldier);
    if (!leaves_the_list(soldier)) return;
    stop_riding(rode_in);
    play_death_sound(soldier);
    if (soldier.health < 0) leave_remains(soldier);
    // The pass walks soldier_list with him as its current element; the walk
    // goes on with the soldier after him.
    if (soldier_list.current() == &soldier) delete_element(soldier_list);
}
