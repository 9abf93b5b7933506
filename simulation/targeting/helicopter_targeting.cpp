// The helicopter is measured from its rounded corner and looks from its
// centre. The candidates come in a fixed order, enemy soldiers, the named
// soldier, helicopters, and every later visible one overwrites the earlier,
// so a visible enemy helicopter wins over every soldier. The random draws are
// two per candidate taken (x, then y), none elsewhere.
// In the game's way the soldiers in reach come from the soldier grid and the
// named ones and the riders from tables made once per pass (the pass changes
// no soldier); the candidates are tested in list order, as the walks of the
// whole list test them, so the sight lines and draws are the same.
#include "simulation/targeting/helicopter_targeting.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/clock.h"

#include "geometry/geometry.h"

#include "core/numeric.h"
#include "core/world.h"

#include "simulation/helicopters/helicopter_steps.h"
#include "simulation/helicopters/passenger_count.h"
#include "simulation/list_append.h"
#include "simulation/search_methods.h"
#include "simulation/targeting/line_of_sight.h"
#include "simulation/targeting/scan_values.h"
#include "simulation/targeting/soldier_grid.h"
#include "simulation/targeting/soldiers_named.h"

int32_t scan_range = 0;

namespace {

constexpr int32_t SOLDIER_RANGE_WITH_TARGET = 1000, SOLDIER_RANGE_WITHOUT = 900;
constexpr int32_t NAMED_RANGE_WITH_TARGET = 1200, NAMED_RANGE_WITHOUT = 1000;
constexpr float HELICOPTER_RANGE = 1000;
// A soldier is seen at this point of his body box and aimed at anywhere in it.
constexpr float SIGHT_DX = 10, SIGHT_DY = 5;
// A computer-flown count never goes past what the field holds: a wrapped
// count would turn the gravity of the riders upwards.
constexpr int32_t PASSENGER_LIMIT = 127;

// A corner that is not a number is nowhere: nothing is in range of it.
bool self_placed = false;

bool in_range(float x, float y, float range) {
    if (!self_placed) return false;
    return point_distance(float(scan_self_x), float(scan_self_y), x, y) + 1.0f < range;
}

// The sight line runs from the candidate to the helicopter's centre.
bool sight_free_from(float x, float y) {
    return sight_is_free(to_int32(x), to_int32(y),
                         wrap_int<int32_t>(int64_t{scan_self_x} + HELICOPTER_CENTRE),
                         wrap_int<int32_t>(int64_t{scan_self_y} + HELICOPTER_CENTRE));
}

bool sees_soldier(const SoldierRecord& o) {
    return sight_free_from(o.x + SIGHT_DX, o.y + SIGHT_DY);
}

void aim_into_box(float x, float y, int32_t width, int32_t height) {
    scan_target_x = to_int32(x + float(pf::random(width)));
    scan_target_y = to_int32(y + float(pf::random(height)));
    scan_found = 1;
}

void set_range(const SoldierRecord& o, int32_t with_target, int32_t without) {
    if (o.has_target == 1) scan_range = with_target;
    if (o.has_target == 0) scan_range = without;
}

void scan_enemy_soldiers() {
    reset_list(soldier_list);
    while (const SoldierRecord* o = next_element(soldier_list)) {
        set_range(*o, SOLDIER_RANGE_WITH_TARGET, SOLDIER_RANGE_WITHOUT);
        if (!in_range(o->x, o->y, float(scan_range))) continue;
        if (o->team == scan_self_team || o->team == 0) continue;
        if (sees_soldier(*o)) aim_into_box(o->x, o->y, SOLDIER_WIDTH, SOLDIER_HEIGHT);
    }
}

// A soldier on foot (empty) or jumped out (one blank) rides in nothing, even
// when a pilot bears such a name.
bool rides_in(const SoldierRecord& o, const text& pilot_name) {
    return !o.riding_in.empty() && o.riding_in != " " && o.riding_in == pilot_name;
}

void consider_named(const SoldierRecord& o) {
    set_range(o, NAMED_RANGE_WITH_TARGET, NAMED_RANGE_WITHOUT);
    if (in_range(o.x, o.y, float(scan_range)) && o.name == scan_self_target_name && o.team != 0 &&
        sees_soldier(o))
        aim_into_box(o.x, o.y, SOLDIER_WIDTH, SOLDIER_HEIGHT);
}

int32_t scan_named_soldier_and_riders(const text& pilot_name) {
    int32_t riders = 0;
    reset_list(soldier_list);
    while (const SoldierRecord* o = next_element(soldier_list)) {
        consider_named(*o);
        if (rides_in(*o, pilot_name) && riders < PASSENGER_LIMIT) ++riders;
    }
    return riders;
}

// The game's way, for one pass. A reach flag other than 0 or 1 makes a
// soldier's reach that of the soldier before him, which the grid cannot
// bound: a pass over such a list walks it whole.
bool indexed = false;
std::unordered_map<text, int32_t> riders_by_pilot;

void prepare_indexed_scan() {
    indexed = search_methods().helicopters == SearchMethod::Game;
    if (!indexed) return;
    for (const SoldierRecord& o : soldier_list)
        if (o.has_target != 0 && o.has_target != 1) indexed = false;
    if (!indexed) return;
    build_soldier_grid();
    forget_soldier_names();
    riders_by_pilot.clear();
    for (const SoldierRecord& o : soldier_list)
        if (!o.riding_in.empty() && o.riding_in != " ") ++riders_by_pilot[o.riding_in];
}

// The walk would leave the reach of the list's last soldier and the last
// soldier current.
void end_indexed_walk(int32_t with_target, int32_t without) {
    if (count_list(soldier_list) > 0)
        set_range(grid_soldier(count_list(soldier_list) - 1), with_target, without);
    select_last_element(soldier_list);
}

void scan_enemy_soldiers_indexed() {
    if (self_placed) {
        // In range means nearer than the longest reach on both axes.
        for (int32_t i : soldiers_near(float(scan_self_x), float(scan_self_y),
                                       float(SOLDIER_RANGE_WITH_TARGET))) {
            const SoldierRecord& o = grid_soldier(i);
            set_range(o, SOLDIER_RANGE_WITH_TARGET, SOLDIER_RANGE_WITHOUT);
            if (!in_range(o.x, o.y, float(scan_range))) continue;
            if (o.team == scan_self_team || o.team == 0) continue;
            if (sees_soldier(o)) aim_into_box(o.x, o.y, SOLDIER_WIDTH, SOLDIER_HEIGHT);
        }
    }
    end_indexed_walk(SOLDIER_RANGE_WITH_TARGET, SOLDIER_RANGE_WITHOUT);
}

int32_t scan_named_soldier_and_riders_indexed(const text& pilot_name) {
    if (self_placed)
        for (const SoldierRecord* o : soldiers_named(scan_self_target_name)) consider_named(*o);
    end_indexed_walk(NAMED_RANGE_WITH_TARGET, NAMED_RANGE_WITHOUT);
    const auto riders = riders_by_pilot.find(pilot_name);
    return riders == riders_by_pilot.end() ? 0 : std::min(riders->second, PASSENGER_LIMIT);
}

// The visited helicopter itself is a candidate too: of another team it
// cannot be, but it can bear the name it seeks.
void scan_helicopters() {
    reset_list(helicopter_list);
    while (const HelicopterRecord* h = next_element(helicopter_list)) {
        if (h->team == 0) continue;
        if (h->pilot_name != scan_self_target_name && h->team == scan_self_team) continue;
        if (!in_range(h->x, h->y, HELICOPTER_RANGE)) continue;
        if (!sight_free_from(h->x + float(HELICOPTER_CENTRE), h->y + float(HELICOPTER_CENTRE)))
            continue;
        aim_into_box(h->x, h->y, HELICOPTER_BOX, HELICOPTER_BOX);
    }
}

void visit(int64_t index) {
    HelicopterRecord& self = *select_element(helicopter_list, index);
    self_placed = std::isfinite(self.x) && std::isfinite(self.y);
    scan_self_x = self_placed ? to_int32(self.x) : 0;
    scan_self_y = self_placed ? to_int32(self.y) : 0;
    scan_self_team = self.team;
    scan_self_target_name = self.target_name;
    const text pilot_name = self.pilot_name;
    scan_found = 0;
    scan_target_x = to_int32(-double{scroll_x});
    scan_target_y = to_int32(-double{scroll_y});

    int32_t riders = 0;
    if (indexed) {
        scan_enemy_soldiers_indexed();
        riders = scan_named_soldier_and_riders_indexed(pilot_name);
    } else {
        scan_enemy_soldiers();
        riders = scan_named_soldier_and_riders(pilot_name);
    }
    scan_helicopters();

    HelicopterRecord& h = *select_element(helicopter_list, index);
    h.passengers = int8_t(riders);
    h.aim_x = float(scan_target_x) + scroll_x;
    h.aim_y = float(scan_target_y) + scroll_y;
    h.has_target = int8_t(scan_found);
}

}  // namespace

// By index with the count read again before each visit: the visit walks
// helicopter_list itself, and the list's current element is shared.
void scan_helicopter_targets() {
    prepare_sight_lines();
    prepare_indexed_scan();
    for (int64_t i = 1; i <= count_list(helicopter_list); ++i) {
        const HelicopterRecord* h = select_element(helicopter_list, i - 1);
        // The player's and team 0's are not visited, so their riders are not
        // recounted either (simulation/helicopters/passenger_count.h).
        if (!passengers_recounted(*h)) continue;
        visit(i - 1);
    }
}
