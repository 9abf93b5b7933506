// The soldiers' targeting, before any soldier is updated: every soldier of a
// team other than 0 gets his aim point and target flag, his position rounded
// to whole pixels, and, when he rides in a helicopter, his seat in it (and a
// rider with a parachute jumps out near his destination).
//
// The soldiers are visited by index with the count read again before each
// visit, because the visit itself walks soldier_list (and the list's current
// element is shared). The random draws come in a fixed order that the other
// passes' draws follow: two per soldier target found (x, then y), two per
// seat taken (the jump-out window), none elsewhere.
#include "simulation/soldier_targeting.h"

#include <cmath>

#include "platform/clock.h"

#include "core/numeric.h"
#include "core/world.h"

#include "geometry/geometry.h"

#include "simulation/line_of_sight.h"
#include "simulation/passenger_count.h"
#include "simulation/scan_values.h"
#include "simulation/soldier_grid.h"
#include "simulation/soldier_steps.h"
#include "simulation/soldiers_named.h"

namespace {

// A candidate counts when its distance plus 1 is below this: closer than 999.
constexpr float TARGETING_RANGE = 1000;
// From the body box's corner: where a soldier looks from and is seen at.
constexpr float SIGHT_DX = 10, SIGHT_DY = 5;
// A soldier target's aim point is a random point of his body box.
constexpr int32_t BODY_WIDTH = 25, BODY_HEIGHT = 32;
// A helicopter is seen and aimed at in the middle of its 256 x 256 box.
constexpr float HELICOPTER_CENTRE = 128;
// The seat, from the hull's corner, then along the hull.
constexpr float SEAT_OFFSET = 110, SEAT_ALONG_HULL = 35;
// The jump-out window: 5 to 10 pixels either side of the destination.
constexpr int32_t JUMP_WINDOW_MIN = 5, JUMP_WINDOW_SPREAD = 5;

// Whether scan_self_x and scan_self_y hold a position at all: a soldier whose
// own x or y is not a number has none until a seat gives him one, and from
// nowhere nothing is in range.
bool self_placed = false;

TargetingMethod method = TargetingMethod::Indexed;

bool is_finite(float v) {
    return std::isfinite(v);
}

// Sums of ints keep 32 bits, as every int of the world does.
int32_t plus(int32_t a, int64_t b) {
    return wrap_int<int32_t>(int64_t{a} + b);
}

bool in_range(float x, float y) {
    if (!self_placed) return false;
    const float d = point_distance(float(scan_self_x), float(scan_self_y), x, y);
    return d + 1.0f < TARGETING_RANGE;
}

// Only called for a point in range, hence a finite one.
bool sight_free_to(float x, float y) {
    return sight_is_free(plus(scan_self_x, int64_t(SIGHT_DX)), plus(scan_self_y, int64_t(SIGHT_DY)),
                         to_int32(x), to_int32(y));
}

bool sees_soldier(const SoldierRecord& o) {
    return in_range(o.x, o.y) && sight_free_to(o.x + SIGHT_DX, o.y + SIGHT_DY);
}

void aim_into_box(const SoldierRecord& o) {
    scan_target_x = to_int32(o.x + float(pf::random(BODY_WIDTH)));
    scan_target_y = to_int32(o.y + float(pf::random(BODY_HEIGHT)));
    scan_found = 1;
}

// The last visible enemy in list order wins, not the nearest.
void scan_enemy_soldiers() {
    const auto consider = [](const SoldierRecord& o) {
        if (o.team == scan_self_team || o.team == 0) return;
        if (sees_soldier(o)) aim_into_box(o);
    };
    if (method == TargetingMethod::Plain) {
        reset_list(soldier_list);
        while (const SoldierRecord* o = next_element(soldier_list)) consider(*o);
        return;
    }
    if (!self_placed) return;
    // Only those within the range on both axes can be in range.
    for (int32_t i : soldiers_near(float(scan_self_x), float(scan_self_y), TARGETING_RANGE - 1))
        consider(grid_soldier(i));
}

// Empty is on foot and one blank is jumped out: neither is a seat, even in a
// helicopter whose pilot has an empty or blank name.
bool rides_in(const HelicopterRecord& h) {
    return !scan_self_riding_in.empty() && scan_self_riding_in != " " &&
           h.pilot_name == scan_self_riding_in;
}

// A hull whose tilt is not a number is taken as level; a seat that still
// comes out as no number (the helicopter's own position or speed is none)
// leaves the rider where he is, seated all the same.
void take_seat(const HelicopterRecord& h) {
    scan_self_vertical_speed = 0;
    const float tilt = is_finite(h.tilt) ? h.tilt : 0.0f;
    const float along = h.facing_left == 0 ? tilt + 90.0f : tilt - 90.0f;
    const float seat_x =
        h.x + h.horizontal_speed + SEAT_OFFSET + SEAT_ALONG_HULL * heading_dx(along);
    const float seat_y = h.y + h.vertical_speed + SEAT_OFFSET + SEAT_ALONG_HULL * heading_dy(along);
    if (!is_finite(seat_x) || !is_finite(seat_y)) return;
    scan_self_x = to_int32(seat_x);
    scan_self_y = to_int32(seat_y);
    self_placed = true;
}

// Both window draws are made, the low side's first, whatever the comparisons
// give; a destination that is not a number is never reached.
void maybe_jump_out(const SoldierRecord& self) {
    const int32_t low = plus(plus(scan_self_x, -int64_t{pf::random(JUMP_WINDOW_SPREAD)}),
                             -int64_t{JUMP_WINDOW_MIN});
    const int32_t high = plus(plus(scan_self_x, pf::random(JUMP_WINDOW_SPREAD)), JUMP_WINDOW_MIN);
    if (!self_placed || !is_finite(self.destination_x)) return;
    const int32_t destination = to_int32(self.destination_x);
    if (low < destination && high > destination && self.has_parachute > 0) {
        stop_riding(scan_self_riding_in);
        scan_self_riding_in.assign(1, ' ');  // one blank: jumped out
    }
}

// Measured to the corner, seen and aimed at in the middle: a visible enemy
// helicopter wins over every soldier target found before it.
void consider_helicopter(const HelicopterRecord& h) {
    if (h.team == 0) return;
    if (h.pilot_name != scan_self_target_name && h.team == scan_self_team) return;
    if (!in_range(h.x, h.y)) return;
    if (!sight_free_to(h.x + HELICOPTER_CENTRE, h.y + HELICOPTER_CENTRE)) return;
    scan_target_x = to_int32(h.x + HELICOPTER_CENTRE);
    scan_target_y = to_int32(h.y + HELICOPTER_CENTRE);
    scan_found = 1;
}

// Once per helicopter: the soldier named by target_name, of any side.
void scan_personal_target() {
    if (method == TargetingMethod::Plain) {
        reset_list(soldier_list);
        while (const SoldierRecord* o = next_element(soldier_list)) {
            if (o->name != scan_self_target_name || o->team == 0) continue;
            if (sees_soldier(*o)) aim_into_box(*o);
        }
        return;
    }
    for (const SoldierRecord* o : soldiers_named(scan_self_target_name))
        if (sees_soldier(*o)) aim_into_box(*o);
}

void scan_helicopters(const SoldierRecord& self) {
    reset_list(helicopter_list);
    while (const HelicopterRecord* h = next_element(helicopter_list)) {
        if (rides_in(*h)) {
            take_seat(*h);
            maybe_jump_out(self);
        }
        consider_helicopter(*h);
        scan_personal_target();
    }
}

void visit(int64_t index) {
    const SoldierRecord& self = *select_element(soldier_list, index);
    self_placed = is_finite(self.x) && is_finite(self.y);
    scan_self_x = self_placed ? to_int32(self.x) : 0;
    scan_self_y = self_placed ? to_int32(self.y) : 0;
    scan_self_vertical_speed = self.vertical_speed;
    scan_self_team = self.team;
    scan_self_target_name = self.target_name;
    scan_self_riding_in = self.riding_in;
    scan_found = 0;
    scan_target_x = 0;
    scan_target_y = 0;

    scan_enemy_soldiers();
    scan_helicopters(self);

    SoldierRecord& s = *select_element(soldier_list, index);
    s.aim_x = float(scan_target_x);
    s.aim_y = float(scan_target_y);
    s.has_target = int8_t(scan_found);
    if (self_placed) {
        const float old_x = s.x, old_y = s.y;
        s.x = float(scan_self_x);
        s.y = float(scan_self_y);
        if (method == TargetingMethod::Indexed) soldier_moved_in_grid(int32_t(index), old_x, old_y);
    }
    s.vertical_speed = scan_self_vertical_speed;
    s.riding_in = scan_self_riding_in;
}

}  // namespace

void set_targeting_method(TargetingMethod m) {
    method = m;
    set_sight_method(m == TargetingMethod::Plain ? SightMethod::Plain : SightMethod::Indexed);
}

TargetingMethod targeting_method() {
    return method;
}

void target_soldiers() {
    prepare_sight_lines();
    forget_soldier_names();
    if (method == TargetingMethod::Indexed) build_soldier_grid();
    for (int64_t i = 1; i <= count_list(soldier_list); ++i) {
        const SoldierRecord* s = select_element(soldier_list, i - 1);
        if (s->team == 0) continue;
        visit(i - 1);
    }
}
