/*
 * Fires the bazooka, the guided missile and the grenade for one soldier. Each checks the shared
 * fire request, its own ammunition and the reload timer, and clears request_fire only when it
 * fires. When it fires, it resets reload_timer, takes one round and appends one projectile aimed
 * from the soldier's box towards the aim point.
 */
#include "simulation/weapons/soldier_launchers.h"

#include "platform/clock.h"

#include "core/numeric.h"
#include "core/sounds.h"
#include "core/world.h"

#include "simulation/soldiers/soldier_requests.h"
#include "simulation/weapons/shots.h"
#include "simulation/weapons/weapons.h"

namespace {

constexpr float LAUNCH_SOUND_DIVISOR = 30.0f;
constexpr float SHOT_INTERVAL_LAUNCHER = 100.0f;  // reload_timer must be above it
constexpr float SHOT_INTERVAL_GRENADE = 40.0f;
constexpr int8_t FULL_READINESS = 100;

bool launcher_can_fire(const SoldierRecord& s, int weapon, int8_t ammunition) {
    // Ammunition must be strictly above 1: with 2 rockets one is fired, and the 1 left never
    // passes.
    return request_fire == 1 && s.weapon == weapon && ammunition > 1 &&
           s.reload_timer > SHOT_INTERVAL_LAUNCHER && s.weapon_ready >= FULL_READINESS &&
           simulation_running == 1;
}

void play_launch_sound(const SoldierRecord& s) {
    play_overlapping(SOUND_LAUNCH, distance_to_viewer(s), LAUNCH_SOUND_DIVISOR);
}

}  // namespace

void fire_bazooka(SoldierRecord& s) {
    if (!launcher_can_fire(s, WEAPON_BAZOOKA, s.rockets)) return;
    request_fire = 0;
    play_launch_sound(s);
    draw_backblast(s);
    s.reload_timer = 0;
    s.rockets = wrap_int<int8_t>(int64_t{s.rockets} - 1);

    const int32_t rx = to_int32(s.x + 8.0f - s.aim_x);
    const int32_t ry = to_int32(s.y - 6.0f - s.aim_y);
    float angle = arc_tangent_degrees(ry, rx);
    // The spread is random(inaccuracy) minus half of inaccuracy; with inaccuracy 10, for example,
    // the angle shifts by random(10) - 5 degrees.
    angle += float(pf::random(s.inaccuracy));
    angle -= float(s.inaccuracy) / 2.0f;

    RocketRecord& rocket = *add_element(rocket_list);
    rocket.x = s.x + 4.0f;
    rocket.y = s.y - 3.0f;
    rocket.angle = angle;
    rocket.owner_name = s.name;
    rocket.team = s.team;
    // rx < 0 means the aim point lies to the right of s.x + 8, so the rocket is flagged as flying
    // right.
    rocket.flies_right = rx < 0 ? 1 : 0;
}

void fire_guided_missile(SoldierRecord& s) {
    if (!launcher_can_fire(s, WEAPON_GUIDED_MISSILE, s.guided_missiles)) return;
    request_fire = 0;
    // Unlike the bazooka, the guided missile draws no backblast.
    s.guided_missiles = wrap_int<int8_t>(int64_t{s.guided_missiles} - 1);
    s.reload_timer = 0;
    play_launch_sound(s);

    const int32_t dx = to_int32(s.x + 12.0f - s.aim_x);
    const int32_t dy = to_int32(s.y + 16.0f - s.aim_y);
    GuidedMissileRecord& missile = *add_element(guided_missile_list);
    missile.x = s.x + 12.0f;
    missile.y = s.y + 16.0f;
    missile.team = s.team;
    missile.heading = thrown_heading(dx, dy);
}

void throw_grenade(SoldierRecord& s) {
    if (request_fire != 1 || s.weapon != WEAPON_GRENADE || simulation_running != 1) return;
    // Grenades must be above 0, where the launchers need above 1, so the last grenade is thrown.
    if (!(s.grenades > 0) || !(s.reload_timer > SHOT_INTERVAL_GRENADE)) return;
    s.grenades = wrap_int<int8_t>(int64_t{s.grenades} - 1);
    request_fire = 0;

    const int32_t dx = to_int32(s.x + 12.0f - s.aim_x);
    const int32_t dy = to_int32(s.y + 16.0f - s.aim_y);
    GrenadeRecord& grenade = *add_element(grenade_list);
    grenade.x = s.x + 12.0f;
    grenade.y = s.y + 16.0f;
    grenade.heading = thrown_heading(dx, dy);
    grenade.fuse = 0;
    grenade.fall = 0;
    s.reload_timer = 0;
}
