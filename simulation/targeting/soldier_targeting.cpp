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
#include "simulation/targeting/soldier_targeting.h"

#include <cmath>
#include <vector>

#include "platform/clock.h"
#include "platform/workers.h"

#include "geometry/geometry.h"

#include "core/numeric.h"
#include "core/sight_lines.h"
#include "core/world.h"

#include "simulation/helicopters/passenger_count.h"
#include "simulation/list_append.h"
#include "simulation/passes.h"
#include "simulation/search_methods.h"
#include "simulation/soldiers/soldier_steps.h"
#include "simulation/targeting/line_of_sight.h"
#include "simulation/targeting/scan_values.h"
#include "simulation/targeting/soldier_grid.h"
#include "simulation/targeting/soldiers_named.h"
#include "simulation/targeting/targeting_parts.h"

namespace targeting_parts {

bool plain_targeting() {
    return search_methods().targeting == SearchMethod::Plain;
}

bool is_finite(float v) {
    return std::isfinite(v);
}

// Sums of ints keep 32 bits, as every int of the world does.
int32_t plus(int32_t a, int64_t b) {
    return wrap_int<int32_t>(int64_t{a} + b);
}

// Empty is on foot and one blank is jumped out: neither is a seat, even in a
// helicopter whose pilot has an empty or blank name.
bool rides(const text& riding_in, const HelicopterRecord& h) {
    return !riding_in.empty() && riding_in != " " && h.pilot_name == riding_in;
}

// A hull whose tilt is not a number is taken as level; a seat that still
// comes out as no number (the helicopter's own position or speed is none)
// leaves the rider where he is, seated all the same.
bool seat_in(const HelicopterRecord& h, int32_t& x, int32_t& y) {
    const float tilt = is_finite(h.tilt) ? h.tilt : 0.0f;
    const float along = h.facing_left == 0 ? tilt + 90.0f : tilt - 90.0f;
    const float seat_x =
        h.x + h.horizontal_speed + SEAT_OFFSET + SEAT_ALONG_HULL * heading_dx(along);
    const float seat_y = h.y + h.vertical_speed + SEAT_OFFSET + SEAT_ALONG_HULL * heading_dy(along);
    if (!is_finite(seat_x) || !is_finite(seat_y)) return false;
    x = to_int32(seat_x);
    y = to_int32(seat_y);
    return true;
}

TargetingAheadCounts ahead_counts;

}  // namespace targeting_parts

using namespace targeting_parts;

namespace {

// The jump-out window: 5 to 10 pixels either side of the destination.
constexpr int32_t JUMP_WINDOW_MIN = 5, JUMP_WINDOW_SPREAD = 5;

// Whether scan_self_x and scan_self_y hold a position at all: a soldier whose
// own x or y is not a number has none until a seat gives him one, and from
// nowhere nothing is in range.
bool self_placed = false;

bool in_range(float x, float y) {
    if (!self_placed) return false;
    const float d = point_distance(float(scan_self_x), float(scan_self_y), x, y);
    return d + 1.0f < TARGETING_RANGE;
}

bool same_line(const SightLine& a, const SightLine& b) {
    return a.ax == b.ax && a.ay == b.ay && a.bx == b.bx && a.by == b.by;
}

bool answering_ahead = false;
// Whether every soldier visited so far in this pass ended where the foresight
// put him. While so, the positions the next visit reads are the foreseen
// ones, and its enemy scan is the foreseen one, answer by answer.
bool ahead_exact = false;
const std::vector<SightAnswer>* visit_answers = nullptr;
size_t visit_next = 0;

// Only called for a point in range, hence a finite one.
bool sight_free_to(float x, float y) {
    const SightLine line{plus(scan_self_x, int64_t(SIGHT_DX)), plus(scan_self_y, int64_t(SIGHT_DY)),
                         to_int32(x), to_int32(y)};
    if (visit_answers != nullptr) {
        if (visit_next < visit_answers->size() &&
            same_line((*visit_answers)[visit_next].line, line)) {
            const bool free = (*visit_answers)[visit_next++].free;
            take_sight_answer(free);
            ++ahead_counts.taken;
            return free;
        }
        visit_answers = nullptr;
    }
    ++ahead_counts.tested_in_walk;
    return sight_is_free(line.ax, line.ay, line.bx, line.by);
}

bool sees_soldier(const SoldierRecord& o) {
    return in_range(o.x, o.y) && sight_free_to(o.x + SIGHT_DX, o.y + SIGHT_DY);
}

void aim_into_box(const SoldierRecord& o) {
    scan_target_x = to_int32(o.x + float(pf::random(SOLDIER_WIDTH)));
    scan_target_y = to_int32(o.y + float(pf::random(SOLDIER_HEIGHT)));
    scan_found = 1;
}

// The enemy scan of a visit whose foresight holds: the candidates in range
// are the foreseen ones, in their order, so only the draws are left to make.
void replay_enemy_scan(size_t index) {
    const std::vector<SightAnswer>& answers = visits_ahead[index].answers;
    const size_t end = visits_ahead[index].enemy_answers;
    for (size_t k = 0; k < end; ++k) {
        const SightAnswer& a = answers[k];
        take_sight_answer(a.free);
        if (a.free) aim_into_box(grid_soldier(a.seen));
    }
    ahead_counts.taken += int64_t(end);
    visit_next = end;
}

// The last visible enemy in list order wins, not the nearest.
void scan_enemy_soldiers() {
    const auto consider = [](const SoldierRecord& o) {
        if (o.team == scan_self_team || o.team == 0) return;
        if (sees_soldier(o)) aim_into_box(o);
    };
    if (plain_targeting()) {
        reset_list(soldier_list);
        while (const SoldierRecord* o = next_element(soldier_list)) consider(*o);
        return;
    }
    if (!self_placed) return;
    // Only those within the range on both axes can be in range. The team and
    // position come from the grid's compact copy, which holds the records'.
    for (int32_t i : soldiers_near(float(scan_self_x), float(scan_self_y), TARGETING_RANGE - 1)) {
        const GridSpot& o = grid_spot(i);
        if (o.team == scan_self_team || o.team == 0) continue;
        if (in_range(o.x, o.y) && sight_free_to(o.x + SIGHT_DX, o.y + SIGHT_DY))
            aim_into_box(grid_soldier(i));
    }
}

bool rides_in(const HelicopterRecord& h) {
    return rides(scan_self_riding_in, h);
}

void take_seat(const HelicopterRecord& h) {
    scan_self_vertical_speed = 0;
    if (seat_in(h, scan_self_x, scan_self_y)) self_placed = true;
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
    if (h.team == scan_self_team && h.pilot_name != scan_self_target_name) return;
    if (!in_range(h.x, h.y)) return;
    if (!sight_free_to(h.x + HELICOPTER_CENTRE, h.y + HELICOPTER_CENTRE)) return;
    scan_target_x = to_int32(h.x + HELICOPTER_CENTRE);
    scan_target_y = to_int32(h.y + HELICOPTER_CENTRE);
    scan_found = 1;
}

// The soldiers named by the visited soldier's target_name, once looked up.
const std::vector<const SoldierRecord*>* visit_named = nullptr;

// Once per helicopter: the soldier named by target_name, of any side.
void scan_personal_target() {
    if (plain_targeting()) {
        reset_list(soldier_list);
        while (const SoldierRecord* o = next_element(soldier_list)) {
            if (o->name != scan_self_target_name || o->team == 0) continue;
            if (sees_soldier(*o)) aim_into_box(*o);
        }
        return;
    }
    // One name per visit: looked up at its first helicopter, not at each.
    if (visit_named == nullptr) visit_named = &soldiers_named(scan_self_target_name);
    for (const SoldierRecord* o : *visit_named)
        if (sees_soldier(*o)) aim_into_box(*o);
}

// The helicopter scan of a visit whose foresight holds and which only looks at
// helicopters: the last one seen is the target.
void replay_helicopter_scan(size_t index) {
    const std::vector<SightAnswer>& answers = visits_ahead[index].answers;
    for (size_t k = visit_next; k < answers.size(); ++k) {
        const SightAnswer& a = answers[k];
        take_sight_answer(a.free);
        if (!a.free) continue;
        const HelicopterRecord& h = helicopter_ahead(a.seen);
        scan_target_x = to_int32(h.x + HELICOPTER_CENTRE);
        scan_target_y = to_int32(h.y + HELICOPTER_CENTRE);
        scan_found = 1;
    }
    ahead_counts.taken += int64_t(answers.size() - visit_next);
    visit_next = answers.size();
    // Where the walk over the helicopters would have left the list.
    select_last_element(helicopter_list);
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
    if (answering_ahead) {
        visit_answers = &visits_ahead[size_t(index)].answers;
        visit_next = 0;
    }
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
    visit_named = nullptr;

    const bool replay = answering_ahead && ahead_exact;
    if (replay)
        replay_enemy_scan(size_t(index));
    else
        scan_enemy_soldiers();
    if (replay && visits_ahead[size_t(index)].helicopters_only_seen)
        replay_helicopter_scan(size_t(index));
    else
        scan_helicopters(self);

    SoldierRecord& s = *select_element(soldier_list, index);
    s.aim_x = float(scan_target_x);
    s.aim_y = float(scan_target_y);
    s.has_target = int8_t(scan_found);
    if (self_placed) {
        const float old_x = s.x, old_y = s.y;
        s.x = float(scan_self_x);
        s.y = float(scan_self_y);
        if (!plain_targeting()) soldier_moved_in_grid(int32_t(index), old_x, old_y);
    }
    s.vertical_speed = scan_self_vertical_speed;
    s.riding_in = scan_self_riding_in;
    visit_answers = nullptr;
    if (answering_ahead && ahead_exact && !ended_as_foreseen(size_t(index), s)) ahead_exact = false;
}

}  // namespace

TargetingAheadCounts targeting_ahead_counts() {
    return ahead_counts;
}

void target_soldiers() {
    finish_targeting_foresight();
    // The phases from the drawing's end to the soldier pass.
    check_early_inputs("game_state_keys");
    const bool early_ready =
        early == Early::Ready && early_still_fits() && !plain_targeting() && pf::worker_count() > 1;
    early = Early::None;
    if (early_ready) ++ahead_counts.foreseen_in_drawing;
    prepare_sight_lines();
    forget_soldier_names();
    if (!plain_targeting()) build_soldier_grid();
    answering_ahead = early_ready || begin_foresight(true);
    ahead_exact = answering_ahead;
    for (int64_t i = 1; i <= count_list(soldier_list); ++i) {
        const SoldierRecord* s = select_element(soldier_list, i - 1);
        if (s->team == 0) continue;
        visit(i - 1);
    }
    answering_ahead = false;
}
