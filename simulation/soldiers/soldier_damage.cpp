// What reaches a soldier after he has moved: enemy rockets, the packs within
// his reach, every explosion near him, and his own bleeding. Each explosion
// hurts him in every frame that it exists, whatever his team.
#include <cmath>

#include "platform/clock.h"

#include "geometry/distances.h"

#include "core/world.h"

#include "simulation/int8_sums.h"
#include "simulation/soldiers/soldier_steps.h"

namespace {

constexpr int8_t FULL = 100;

void lose_health(SoldierRecord& s, int32_t amount) {
    s.health = held_int8(int32_t{s.health} - amount);
}

// A drop at a position that is not a number would never leave the world.
void add_blood_drop(float x, float y, float direction, float vertical_speed) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    BloodDropRecord* drop = add_element(blood_list);
    drop->x = x;
    drop->y = y;
    drop->direction = direction;
    drop->vertical_speed = vertical_speed;
}

// An angle that is not a finite number is taken as 0, so that the explosion's
// rotation and the drops' directions stay numbers.
float finite_angle(float angle) {
    return std::isfinite(angle) ? angle : 0.0f;
}

// The spray goes back along the rocket's flight. The bound is drawn anew
// before every drop, the last draw ending the spray.
void spray_rocket_blood(const RocketRecord& r) {
    const float back = r.flies_right == 1 ? finite_angle(r.angle) - 180.0f : finite_angle(r.angle);
    for (int32_t k = 1; k <= 50 + pf::random(50); ++k) {
        const float direction = back + float(pf::random(90)) - 45.0f;
        const float vertical_speed = float(pf::random(10) - 5);
        add_blood_drop(r.x + 8.0f, r.y + 12.0f, direction, vertical_speed);
    }
}

// The rocket's own explosion is already in the list when the explosions are
// counted below, so a direct hit kills in the same frame.
void take_rocket_hits(SoldierRecord& s) {
    reset_list(rocket_list);
    while (RocketRecord* r = next_element(rocket_list)) {
        if (!(point_distance(r->x + 4.0f, r->y + 4.0f, s.x + 12.0f, s.y + 16.0f) < 15.0f)) continue;
        if (r->team == s.team) continue;
        s.health = 0;
        ExplosionRecord* e = add_element(explosion_list);
        e->x = r->x;
        e->y = r->y;
        e->frame = 0;
        e->angle = 45.0f - finite_angle(r->angle);
        if (blood_enabled == 1) spray_rocket_blood(*r);
        delete_element(rocket_list);
    }
}

// One unit from every pack within reach; a soldier with no rockets at all
// cannot use a bazooka pack.
void take_from_packs(SoldierRecord& s) {
    reset_list(pickup_list);
    while (PickupRecord* p = next_element(pickup_list)) {
        if (!(point_distance(p->x + 4.0f, p->y + 4.0f, s.x + 7.0f, s.y + 16.0f) < 25.0f)) continue;
        if (p->kind == PICKUP_MEDKIT && s.health < FULL) {
            p->amount = held_int8(int32_t{p->amount} - 1);
            s.health = int8_t(s.health + 1);
        }
        if (p->kind == PICKUP_ROCKETS && s.rockets > 0 && s.rockets < FULL) {
            s.rockets = int8_t(s.rockets + 1);
            p->amount = held_int8(int32_t{p->amount} - 1);
        }
    }
}

// The rings add up: 101 within 20 pixels, 51 within 40, 11 within 60, 1
// within 70, in every frame.
void take_explosion_damage(SoldierRecord& s) {
    reset_list(explosion_list);
    while (const ExplosionRecord* e = next_element(explosion_list)) {
        const float d = point_distance(e->x + 16.0f, e->y + 16.0f, s.x + 12.0f, s.y + 16.0f);
        if (d < 20.0f) lose_health(s, 50);
        if (d < 40.0f) lose_health(s, 40);
        if (d < 60.0f) lose_health(s, 10);
        if (d < 70.0f) lose_health(s, 1);
    }
}

// Bleeding alone never kills; the worse the wound, the more drops, one more
// for every 10 points below 30.
void bleed(SoldierRecord& s) {
    if (!(s.health < 30 && simulation_running == 1)) return;
    if (pf::random(30) == 0 && s.health > 1) s.health = int8_t(s.health - 1);
    if (blood_enabled != 1) return;
    for (int32_t k = 1; k <= 30 - int32_t{s.health}; k += 10) {
        const float direction = float(pf::random(360));
        const float vertical_speed = float(pf::random(3));
        add_blood_drop(s.x + 12.0f, s.y + 5.0f, direction, vertical_speed);
    }
}

}  // namespace

void apply_soldier_damage(SoldierRecord& soldier) {
    take_rocket_hits(soldier);
    take_from_packs(soldier);
    take_explosion_damage(soldier);
    bleed(soldier);
}
