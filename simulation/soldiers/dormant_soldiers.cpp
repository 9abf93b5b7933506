// Dormant soldiers: every frame, whatever the state flags, soldiers off the
// screen who are not important go to sleep in dormant_soldier_list, and
// sleepers wake again near the view, when important, or with an enemy soldier
// or helicopter near them. Sleepers are neither moved nor drawn, but rockets
// and bullets still find them, and one whose health runs out just vanishes.
#include "geometry/geometry.h"

#include "core/world.h"

#include "simulation/helicopters/passenger_count.h"
#include "simulation/int8_sums.h"
#include "simulation/passes.h"

namespace {

constexpr float ENEMY_SOLDIER_REACH = 1000;
constexpr float HELICOPTER_REACH = 1800;
// The helicopter's corner is measured from this far right of and below the
// sleeper's corner.
constexpr float HELICOPTER_PROBE_OFFSET = 120;
constexpr float VIEW_MARGIN = 100;
constexpr float ROCKET_REACH = 6;
constexpr float BULLET_REACH = 16;
// A rocket kills a sleeper of 100 health or less; one above that (a file may
// hold up to 127) is left with 26 at most.
constexpr int32_t ROCKET_DAMAGE = 101;
constexpr int32_t BULLET_DAMAGE = 1;
// The body point that rockets and bullets are measured to.
constexpr float HIT_POINT_X = 7, HIT_POINT_Y = 16;

// The fields that go across in both directions, each to its namesake. The
// burst, the target's name, the pose, the animation frame and the reload time
// never go across: every trip through the dormant list starts them afresh.
template <class From, class To>
void copy_carried_fields(const From& from, To& to) {
    to.x = from.x;
    to.y = from.y;
    to.vertical_speed = from.vertical_speed;
    to.name = from.name;
    to.helmet = from.helmet;
    to.backpack = from.backpack;
    to.health = from.health;
    to.rockets = from.rockets;
    to.weapon = from.weapon;
    to.weapon_ready = from.weapon_ready;
    to.inaccuracy = from.inaccuracy;
    to.aim_x = from.aim_x;
    to.aim_y = from.aim_y;
    to.has_parachute = from.has_parachute;
    to.team = from.team;
    to.burst_cooldown = from.burst_cooldown;
    to.has_target = from.has_target;
    to.destination_x = from.destination_x;
    to.has_machine_gun = from.has_machine_gun;
    to.has_shotgun = from.has_shotgun;
    to.has_pistol = from.has_pistol;
    to.has_rifle = from.has_rifle;
    to.riding_in = from.riding_in;
    to.guided_missiles = from.guided_missiles;
    to.spare_62 = from.spare_62;
    to.grenades = from.grenades;
    to.route_id = from.route_id;
    to.route_step = from.route_step;
}

// The top-left corner of the box is what counts, so a soldier one pixel left
// of the screen sleeps with most of his body in sight.
bool off_screen(const SoldierRecord& s) {
    const float sx = s.x + scroll_x, sy = s.y + scroll_y;
    return sx > float(screen_width) || sy > float(screen_height) || sx < 0 || sy < 0;
}

bool near_view(const DormantSoldierRecord& d) {
    const float sx = d.x + scroll_x, sy = d.y + scroll_y;
    return -VIEW_MARGIN < sx && sx < float(screen_width) + VIEW_MARGIN && -VIEW_MARGIN < sy &&
           sy < float(screen_height) + VIEW_MARGIN;
}

// Every active soldier is looked at, so the walk leaves the last one current
// and a soldier woken after it is appended.
bool enemy_soldier_near(const DormantSoldierRecord& d) {
    bool near = false;
    reset_list(soldier_list);
    while (SoldierRecord* s = next_element(soldier_list)) {
        if (point_distance(d.x, d.y, s->x, s->y) + 1 < ENEMY_SOLDIER_REACH && s->team != d.team)
            near = true;
    }
    return near;
}

// An empty helicopter is of team 0 and so wakes every sleeper of a team.
bool enemy_helicopter_near(const DormantSoldierRecord& d) {
    bool near = false;
    reset_list(helicopter_list);
    while (HelicopterRecord* h = next_element(helicopter_list)) {
        const float distance = point_distance(d.x + HELICOPTER_PROBE_OFFSET,
                                              d.y + HELICOPTER_PROBE_OFFSET, h->x, h->y);
        if (distance + 1 < HELICOPTER_REACH && h->team != d.team) near = true;
    }
    return near;
}

// He goes on in soldier_list, seat and all.
void wake_up(const DormantSoldierRecord& d) {
    SoldierRecord& s = *add_element(soldier_list);
    copy_carried_fields(d, s);
    s.important = d.important;
}

// Whatever the rocket's team: a sleeper keeps no watch on his own side. His
// health is held at -128 as every other change of it is, so a hit never
// brings him back. True when he is dead.
bool meet_rockets(DormantSoldierRecord& d) {
    bool dead = false;
    reset_list(rocket_list);
    while (RocketRecord* r = next_element(rocket_list)) {
        if (!(point_distance(r->x + 8, r->y + 8, d.x + HIT_POINT_X, d.y + HIT_POINT_Y) <
              ROCKET_REACH))
            continue;
        d.health = held_int8(int32_t{d.health} - ROCKET_DAMAGE);
        ExplosionRecord& e = *add_element(explosion_list);
        e.x = r->x;
        e.y = r->y;
        e.frame = 0;
        e.angle = -r->angle;
        delete_element(rocket_list);
        if (d.health < 0) dead = true;
    }
    return dead;
}

// True when he is dead.
bool meet_bullets(DormantSoldierRecord& d) {
    bool dead = false;
    reset_list(bullet_list);
    while (BulletRecord* b = next_element(bullet_list)) {
        if (!(point_distance(b->x, b->y, d.x + HIT_POINT_X, d.y + HIT_POINT_Y) < BULLET_REACH) ||
            b->team == d.team)
            continue;
        d.health = held_int8(int32_t{d.health} - BULLET_DAMAGE);
        delete_element(bullet_list);
        if (d.health < 0) dead = true;
    }
    return dead;
}

// False when the sleeper leaves the dormant list: woken, or dead.
bool stays_asleep(DormantSoldierRecord& d) {
    // Both looks are taken, whatever the first one found.
    const bool soldier_near = enemy_soldier_near(d);
    const bool helicopter_near = enemy_helicopter_near(d);
    const bool woke = near_view(d) || d.important == 1 || soldier_near || helicopter_near;
    if (woke) wake_up(d);
    // On the sleeping record: a hit in the frame of waking is used up
    // without harming the soldier who has just woken.
    bool dead = meet_rockets(d);
    if (meet_bullets(d)) dead = true;
    if (!woke && !dead) return true;
    if (!woke) stop_riding(d.riding_in);  // he died asleep
    return false;
}

}  // namespace

void make_far_soldiers_dormant() {
    reset_list(soldier_list);
    while (SoldierRecord* s = next_element(soldier_list)) {
        if (!off_screen(*s) || s->important != 0) continue;
        // After the dormant list's current element, wherever it was left.
        copy_carried_fields(*s, *add_element(dormant_soldier_list));
        delete_element(soldier_list);
    }
}

void wake_dormant_soldiers() {
    keep_where(dormant_soldier_list, stays_asleep);
}
