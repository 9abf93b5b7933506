// The weapons step: the soldier's requests become shots. It runs for every
// soldier after his control step, in this order: fall-back, switch reset, gun
// shot, burst rhythm, mounted guns, bazooka, guided missile, grenade, timer
// and switch, readiness. The projectiles it adds fly in passes of their own.
#include "platform/clock.h"

#include "geometry/geometry.h"

#include "core/numeric.h"
#include "core/sounds.h"
#include "core/world.h"

#include "simulation/soldiers/soldier_requests.h"
#include "simulation/soldiers/soldier_steps.h"
#include "simulation/weapons/shots.h"
#include "simulation/weapons/soldier_launchers.h"
#include "simulation/weapons/weapons.h"

namespace {

constexpr int8_t FULL_READINESS = 100;
constexpr float GUN_SOUND_DIVISOR = 15.0f;
constexpr float MOUNTED_GUN_REACH = 30.0f;

void replace_weapon(SoldierRecord& s, int weapon) {
    s.weapon = int8_t(weapon);
    request_select = 0;
    s.weapon_ready = 0;
}

// Each test sees the weapon as the ones before it left it, so an empty
// bazooka can end as an empty hand in one frame; an empty launcher or grenade
// hand only becomes the bazooka and falls further in the next frame.
void fall_back(SoldierRecord& s) {
    if (s.weapon == WEAPON_BAZOOKA && s.rockets <= 0) replace_weapon(s, WEAPON_MACHINE_GUN);
    if (s.weapon == WEAPON_MACHINE_GUN && s.has_machine_gun == 0) replace_weapon(s, WEAPON_SHOTGUN);
    if (s.weapon == WEAPON_SHOTGUN && s.has_shotgun == 0) replace_weapon(s, WEAPON_RIFLE);
    if (s.weapon == WEAPON_RIFLE && s.has_rifle == 0) replace_weapon(s, WEAPON_PISTOL);
    if (s.weapon == WEAPON_PISTOL && s.has_pistol == 0) replace_weapon(s, WEAPON_NONE);
    if (s.weapon == WEAPON_GUIDED_MISSILE && s.guided_missiles == 0)
        replace_weapon(s, WEAPON_BAZOOKA);
    if (s.weapon == WEAPON_GRENADE && s.grenades == 0) replace_weapon(s, WEAPON_BAZOOKA);
}

bool switch_possible(const SoldierRecord& s) {
    return s.weapon_ready == FULL_READINESS && request_select == 1;
}

// The spread of one pellet: random(pellets) - pellets / 2 whole-number
// offsets, so one pellet turns by -0.5 or +0.5 degrees and ten by -5 to +5.
float add_spread(float angle, int pellets) {
    angle += float(pf::random(pellets));
    return angle - float(pellets) / 2.0f;
}

// The compass heading from the point (x, y) towards the aim point. An aim
// with no direction (infinitely far on both axes) counts like one on an axis:
// the heading of the vector is 0 and the shot flies right.
float heading_to_aim(const SoldierRecord& s, float x, float y) {
    return 90.0f - finite_or_zero(vector_heading(x - s.aim_x, y - s.aim_y));
}

void fire_gun(SoldierRecord& s, const GunRecord& gun) {
    if (gun.burst_shots <= 0 || gun.burst_cooldown_frames <= 0 || gun.pellets <= 0) return;
    if (request_fire != 1 || s.burst_shots_left <= 0 || simulation_running != 1) return;
    s.reload_timer = 0;
    play_restarted(gun.sound, distance_to_viewer(s), GUN_SOUND_DIVISOR);
    for (int pellet = 0; pellet < gun.pellets; ++pellet) {
        const float angle = add_spread(heading_to_aim(s, s.x + 24.0f, s.y + 26.0f), gun.pellets);
        add_soldier_bullet(s, s.x + 12.0f, s.y + 13.0f, angle);
    }
    request_fire = 0;
    s.burst_shots_left = wrap_int<int8_t>(int64_t{s.burst_shots_left} - 1);
}

// Counts in every frame, fired or not. The counter is an int8 and wraps on
// purpose: with no gun in hand (a cool-down of 0) it only counts, and a gun
// taken up by a fall-back starts from wherever it stood.
void keep_burst_rhythm(SoldierRecord& s, const GunRecord& gun) {
    if (s.burst_shots_left == 0) s.burst_cooldown = wrap_int<int8_t>(int64_t{s.burst_cooldown} + 1);
    if (s.burst_cooldown == gun.burst_cooldown_frames) {
        s.burst_shots_left = gun.burst_shots;
        s.burst_cooldown = 0;
    }
}

// A held fire request that no gun shot took fires every mounted gun within
// reach once a frame, silently, with the spread of the weapon in hand; the
// request stays for the launchers.
void fire_mounted_guns(const SoldierRecord& s, const GunRecord& gun) {
    if (request_fire != 1) return;
    reset_list(mounted_gun_list);
    while (MountedGunRecord* mounted = next_element(mounted_gun_list)) {
        const float centre_x = mounted->x + 32.0f, centre_y = mounted->y + 32.0f;
        if (!(point_distance(centre_x, centre_y, s.x + 12.0f, s.y + 15.0f) < MOUNTED_GUN_REACH))
            continue;
        const float x = mounted->x + float(pf::random(5)) + 28.0f;
        const float y = mounted->y + float(pf::random(5)) + 28.0f;
        const float angle = add_spread(heading_to_aim(s, centre_x, centre_y), gun.pellets);
        add_soldier_bullet(s, x, y, angle);
        mounted->gun_angle = angle;
    }
}

bool owns(const SoldierRecord& s, int weapon) {
    switch (weapon) {
        case WEAPON_NONE:
            return true;
        case WEAPON_RIFLE:
            return s.has_rifle == 1;
        case WEAPON_BAZOOKA:
            return s.rockets >= 1;
        case WEAPON_MACHINE_GUN:
            return s.has_machine_gun == 1;
        case WEAPON_SHOTGUN:
            return s.has_shotgun == 1;
        case WEAPON_PISTOL:
            return s.has_pistol == 1;
        case WEAPON_GUIDED_MISSILE:
            return s.guided_missiles >= 1;
        case WEAPON_GRENADE:
            // Even with none left: the next fall-back hands over the bazooka.
            return true;
        default:
            return false;
    }
}

// Taking the weapon already in hand counts as a switch as well.
void count_and_switch(SoldierRecord& s) {
    s.reload_timer += 1.0f;
    if (switch_possible(s) && owns(s, request_weapon)) {
        s.weapon = int8_t(request_weapon);
        s.weapon_ready = 0;
    }
    request_select = 0;
}

void get_ready(SoldierRecord& s) {
    if (s.weapon_ready < FULL_READINESS) s.weapon_ready = int8_t(s.weapon_ready + 1);
}

}  // namespace

void run_soldier_weapons(SoldierRecord& s) {
    fall_back(s);
    const GunRecord& gun = gun_of(s.weapon);
    if (switch_possible(s)) {
        s.burst_shots_left = 0;
        s.burst_cooldown = 0;
    }
    fire_gun(s, gun);
    keep_burst_rhythm(s, gun);
    fire_mounted_guns(s, gun);
    fire_bazooka(s);
    fire_guided_missile(s);
    throw_grenade(s);
    count_and_switch(s);
    get_ready(s);
}
