// The helicopters' weapons: every one has a gun; the cobra alone also fires
// bazooka rockets and guided missiles. The reload counters run for every
// helicopter, occupied or empty, from 0 up to 20; a launcher fires only at
// exactly 20 and never its last round. The random draws, in order: the
// gun's chance (1 in 2, then a huey's 1 in 4 or a Schweizer's 1 in 7, each
// drawn for its own model only), a bullet's two offsets, and one draw for
// each launch sound while sound is on.
#include "platform/clock.h"

#include "geometry/geometry.h"

#include "core/helicopter_models.h"
#include "core/numeric.h"
#include "core/sounds.h"
#include "core/world.h"

#include "simulation/helicopters/helicopter_hit_pass.h"
#include "simulation/helicopters/helicopter_requests.h"
#include "simulation/helicopters/helicopter_steps.h"
#include "simulation/weapons/shots.h"

namespace {

// The weapons of each model; the chance of a bullet in a firing frame is
// the draw random(gun_chance_draw) giving 1.
struct HelicopterWeapons {
    int32_t gun_chance_draw;
    bool launchers;  // bazooka rockets and guided missiles
};
constexpr HelicopterWeapons WEAPONS[HELI_MODEL_COUNT] = {
    {1, true},   // cobra: 1 in 2
    {3, false},  // huey: 1 in 4
    {6, false},  // Schweizer: 1 in 7
};

constexpr int8_t RELOADED = 20;
constexpr float BULLET_SPEED = 20;
// Bullets leave from a random point just below and right of the mount.
constexpr int32_t BULLET_SPREAD = 2;
constexpr float BULLET_OFFSET = 15;
// Launches leave from this point of the box; rockets are aimed from a point
// a little above and left of it.
constexpr float LAUNCH_OFFSET = 120, ROCKET_AIM_FROM = 112;
constexpr float GUN_SOUND_DIVISOR = 20, LAUNCH_SOUND_DIVISOR = 5;
// One launch in six is heard.
constexpr int32_t LAUNCH_SOUND_DRAW = 5;

float listener_distance(const HelicopterRecord& heli) {
    return point_distance(float(viewer_x), float(viewer_y), heli.gun_x, heli.gun_y);
}

void play_launch_sound(const HelicopterRecord& heli) {
    if (sound_enabled != 1) return;
    if (pf::random(LAUNCH_SOUND_DRAW) != 0) return;
    play_overlapping(SOUND_LAUNCH, listener_distance(heli), LAUNCH_SOUND_DIVISOR);
}

// Along the gun, with nothing of the helicopter's own speed.
void add_gun_bullet(const HelicopterRecord& heli) {
    BulletRecord& bullet = *add_element(bullet_list);
    bullet.x = heli.gun_x + float(pf::random(BULLET_SPREAD)) + BULLET_OFFSET;
    bullet.y = heli.gun_y + float(pf::random(BULLET_SPREAD)) + BULLET_OFFSET;
    bullet.team = heli.team;
    const float angle = finite_or_zero(heli.gun_angle);
    bullet.vx = BULLET_SPEED * heading_dx(angle);
    bullet.vy = BULLET_SPEED * heading_dy(angle);
    bullet_added_in_pass();
}

// The gun sounds in every firing frame, also when no bullet comes out.
void fire_gun(const HelicopterRecord& heli, HelicopterModel model) {
    play_restarted(SOUND_HELI_GUN, listener_distance(heli), GUN_SOUND_DIVISOR);
    if (pf::random(WEAPONS[HELI_COBRA].gun_chance_draw) == 1 && model == HELI_COBRA)
        add_gun_bullet(heli);
    if (model == HELI_HUEY || model == HELI_SCHWEIZER) {
        if (pf::random(WEAPONS[model].gun_chance_draw) == 1) add_gun_bullet(heli);
    }
}

// Driven from (x + 112, y + 112) towards the aim point (both taken on the
// screen), whichever way the helicopter faces; along an axis the heading is
// 0 and the rocket goes right.
void fire_rocket(HelicopterRecord& heli) {
    play_launch_sound(heli);
    heli.rockets = wrap_int<int8_t>(int64_t{heli.rockets} - 1);
    heli.rocket_reload = 0;
    const float dx = heli.x + scroll_x - heli.aim_x + ROCKET_AIM_FROM;
    const float dy = heli.y + scroll_y - heli.aim_y + ROCKET_AIM_FROM;
    RocketRecord& rocket = *add_element(rocket_list);
    rocket.x = heli.x + LAUNCH_OFFSET;
    rocket.y = heli.y + LAUNCH_OFFSET;
    rocket.angle = -vector_heading(dx, dy) - 180.0f;
    rocket.flies_right = 0;
    rocket.owner_name = heli.pilot_name;
    rocket.team = heli.team;
    rocket_added_in_pass();
}

// Straight ahead of a level helicopter, turned with its tilt.
void fire_guided_missile(HelicopterRecord& heli) {
    play_launch_sound(heli);
    heli.guided_missiles = wrap_int<int8_t>(int64_t{heli.guided_missiles} - 1);
    heli.guided_reload = 0;
    GuidedMissileRecord& missile = *add_element(guided_missile_list);
    missile.x = heli.x + LAUNCH_OFFSET;
    missile.y = heli.y + LAUNCH_OFFSET;
    const float ahead = heli.facing_left == 0 ? 90.0f : 270.0f;
    missile.heading = finite_or_zero(heli.tilt) + ahead;
    missile.team = heli.team;
}

bool has_launchers(HelicopterModel model) {
    return model != HELI_MODEL_COUNT && WEAPONS[model].launchers;
}

}  // namespace

void fire_helicopter_weapons(HelicopterRecord& heli) {
    const HelicopterModel model = helicopter_model(heli.model);
    if (heli_fire_gun == 1 && heli.has_target == 1) fire_gun(heli, model);

    if (heli_fire_rocket == 1 && heli.rockets > 1 && heli.rocket_reload == RELOADED &&
        heli.has_target == 1 && has_launchers(model))
        fire_rocket(heli);
    if (heli.rocket_reload < RELOADED) ++heli.rocket_reload;

    if (heli_fire_guided == 1 && heli.guided_missiles > 1 && heli.guided_reload == RELOADED &&
        heli.has_target == 1 && has_launchers(model))
        fire_guided_missile(heli);
    if (heli.guided_reload < RELOADED) ++heli.guided_reload;
}
