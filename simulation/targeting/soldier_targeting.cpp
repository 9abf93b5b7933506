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

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <unordered_map>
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

namespace {

// A candidate counts when its distance plus 1 is below this: closer than 999.
constexpr float TARGETING_RANGE = 1000;
// From the body box's corner: where a soldier looks from and is seen at.
constexpr float SIGHT_DX = 10, SIGHT_DY = 5;
// A soldier target's aim point is a random point of his body box; a
// helicopter is seen and aimed at in the middle of its box.
// The seat, from the hull's corner, then along the hull.
constexpr float SEAT_OFFSET = 110, SEAT_ALONG_HULL = 35;
// The jump-out window: 5 to 10 pixels either side of the destination.
constexpr int32_t JUMP_WINDOW_MIN = 5, JUMP_WINDOW_SPREAD = 5;

// Whether scan_self_x and scan_self_y hold a position at all: a soldier whose
// own x or y is not a number has none until a seat gives him one, and from
// nowhere nothing is in range.
bool self_placed = false;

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

bool in_range(float x, float y) {
    if (!self_placed) return false;
    const float d = point_distance(float(scan_self_x), float(scan_self_y), x, y);
    return d + 1.0f < TARGETING_RANGE;
}

// [SECTION] sight answers found ahead

// With several threads, the sight lines of a pass are tested before the walk
// below, each soldier's on some thread, from the positions that every soldier
// will have when he is visited. The walk then takes the answer for each line
// it tests, in its order, as long as the line is the one foreseen; from the
// first line that is not (a foresight undone by a jump-out, say) it tests
// them itself. A sight answer depends only on the line and the triangles,
// which the pass does not change, so the walk's records and its draws are
// those of testing every line in place.
struct SightAnswer {
    SightLine line;
    bool free;
    // What is seen or hidden: a soldier by list position, or helicopter k of
    // the list as -1 - k.
    int32_t seen;
};

bool same_line(const SightLine& a, const SightLine& b) {
    return a.ax == b.ax && a.ay == b.ay && a.bx == b.bx && a.by == b.by;
}

// A visit as foreseen: the lines it will test, in its order, with their
// answers; how many of them are the enemy scan's; and whether its helicopter
// scan is only sight lines to helicopters (he rides none and seeks no soldier
// by name), so that no draw is made in it.
struct VisitAhead {
    std::vector<SightAnswer> answers;
    size_t enemy_answers = 0;
    bool helicopters_only_seen = true;
};
// Per list position.
std::vector<VisitAhead> visits_ahead;
bool answering_ahead = false;
// Whether every soldier visited so far in this pass ended where the foresight
// put him. While so, the positions the next visit reads are the foreseen
// ones, and its enemy scan is the foreseen one, answer by answer.
bool ahead_exact = false;
const std::vector<SightAnswer>* visit_answers = nullptr;
size_t visit_next = 0;
TargetingAheadCounts ahead_counts;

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

// Empty is on foot and one blank is jumped out: neither is a seat, even in a
// helicopter whose pilot has an empty or blank name.
bool rides(const text& riding_in, const HelicopterRecord& h) {
    return !riding_in.empty() && riding_in != " " && h.pilot_name == riding_in;
}

bool rides_in(const HelicopterRecord& h) {
    return rides(scan_self_riding_in, h);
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

const HelicopterRecord& helicopter_ahead(int32_t seen);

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

bool ended_as_foreseen(size_t index, const SoldierRecord& s);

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

// [SECTION] the foresight

// Where a soldier stands for the tests: whole pixels, or nowhere.
struct Spot {
    bool placed = false;
    int32_t x = 0, y = 0;
};

// Beyond this a position is never in reach of a whole-pixel point; such
// soldiers stay out of the cells (as in simulation/targeting/soldier_grid.cpp).
constexpr double FAR_OUT = 0x1p40;
constexpr double CELL = 1024;
// More names sought than this in one pass, and the pass tests in its walk.
constexpr size_t MAX_NAMES_AHEAD = 8;

struct Ahead {
    std::vector<const SoldierRecord*> soldiers;
    std::vector<const HelicopterRecord*> helicopters;
    // Each soldier's position before his visit and after it, as his record
    // holds them: the visit of i sees those before i after and the others
    // before theirs.
    std::vector<float> before_x, before_y, after_x, after_y;
    // Each soldier's team, beside the positions for the candidate loop.
    std::vector<int8_t> team;
    // A soldier is in the cell of each of his two positions.
    std::unordered_map<uint64_t, std::vector<int32_t>> cells;
    // The soldiers that each name sought can be, and per soldier his name's
    // entry (-1: no helicopter, so no personal target is ever sought).
    std::vector<text> names;
    std::vector<std::vector<int32_t>> named;
    std::vector<int32_t> name_of;
};

Ahead ahead;

bool in_cells(float x, float y) {
    return is_finite(x) && is_finite(y) && std::fabs(x) < FAR_OUT && std::fabs(y) < FAR_OUT;
}

int64_t cell_of(double v) {
    return int64_t(std::floor(v / CELL));
}

uint64_t cell_key(int64_t cx, int64_t cy) {
    return (uint64_t(cx + (int64_t{1} << 31)) << 32) | uint64_t(cy + (int64_t{1} << 31));
}

void put_in_cell(float x, float y, int32_t i) {
    if (!in_cells(x, y)) return;
    std::vector<int32_t>& cell = ahead.cells[cell_key(cell_of(x), cell_of(y))];
    if (cell.empty() || cell.back() != i) cell.push_back(i);
}

// Every soldier within reach of (x, y) on both axes at either position,
// rising, each once; others too.
void soldiers_near_ahead(int32_t x, int32_t y, std::vector<int32_t>& found) {
    found.clear();
    const double reach = TARGETING_RANGE - 1;
    const int64_t cx0 = cell_of(double(x) - reach), cx1 = cell_of(double(x) + reach);
    const int64_t cy0 = cell_of(double(y) - reach), cy1 = cell_of(double(y) + reach);
    for (int64_t cy = cy0; cy <= cy1; ++cy) {
        for (int64_t cx = cx0; cx <= cx1; ++cx) {
            const auto cell = ahead.cells.find(cell_key(cx, cy));
            if (cell != ahead.cells.end())
                found.insert(found.end(), cell->second.begin(), cell->second.end());
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

Spot own_spot(const SoldierRecord& s) {
    Spot p;
    p.placed = is_finite(s.x) && is_finite(s.y);
    if (p.placed) p.x = to_int32(s.x), p.y = to_int32(s.y);
    return p;
}

// The visit's seats, foreseen without its jump-out draws: every helicopter
// of his pilot seats him again.
void seat_ahead(const text& riding_in, const HelicopterRecord& h, Spot& p) {
    if (rides(riding_in, h) && seat_in(h, p.x, p.y)) p.placed = true;
}

// The soldiers' positions after their visits, and the cells and names.
bool prepare_ahead() {
    ahead.soldiers.clear();
    for (const SoldierRecord& s : soldier_list) ahead.soldiers.push_back(&s);
    ahead.helicopters.clear();
    for (const HelicopterRecord& h : helicopter_list) ahead.helicopters.push_back(&h);
    const size_t n = ahead.soldiers.size();
    ahead.before_x.resize(n), ahead.before_y.resize(n);
    ahead.after_x.resize(n), ahead.after_y.resize(n);
    ahead.team.resize(n);
    for (auto& cell : ahead.cells) cell.second.clear();
    ahead.names.clear();
    ahead.named.clear();
    ahead.name_of.assign(n, -1);
    for (size_t i = 0; i < n; ++i) {
        const SoldierRecord& s = *ahead.soldiers[i];
        ahead.before_x[i] = ahead.after_x[i] = s.x;
        ahead.before_y[i] = ahead.after_y[i] = s.y;
        ahead.team[i] = s.team;
        if (s.team == 0) continue;
        Spot p = own_spot(s);
        for (const HelicopterRecord* h : ahead.helicopters) seat_ahead(s.riding_in, *h, p);
        if (p.placed) ahead.after_x[i] = float(p.x), ahead.after_y[i] = float(p.y);
        if (ahead.helicopters.empty()) continue;
        const auto known = std::find(ahead.names.begin(), ahead.names.end(), s.target_name);
        ahead.name_of[i] = int32_t(known - ahead.names.begin());
        if (known != ahead.names.end()) continue;
        if (ahead.names.size() == MAX_NAMES_AHEAD) return false;
        ahead.names.push_back(s.target_name);
        std::vector<int32_t>& named = ahead.named.emplace_back();
        for (size_t o = 0; o < n; ++o)
            if (ahead.soldiers[o]->name == s.target_name && ahead.soldiers[o]->team != 0)
                named.push_back(int32_t(o));
    }
    for (size_t i = 0; i < n; ++i) {
        put_in_cell(ahead.before_x[i], ahead.before_y[i], int32_t(i));
        put_in_cell(ahead.after_x[i], ahead.after_y[i], int32_t(i));
    }
    return true;
}

bool same_bits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

const HelicopterRecord& helicopter_ahead(int32_t seen) {
    return *ahead.helicopters[size_t(-1 - seen)];
}

// Bit for bit, so that a position that is no number compares as itself.
bool ended_as_foreseen(size_t index, const SoldierRecord& s) {
    return same_bits(s.x, ahead.after_x[index]) && same_bits(s.y, ahead.after_y[index]);
}

// The lines that the visit of soldier i will test, in its order, and their
// answers. Runs on any thread: it reads the snapshot and the triangle grid
// and writes only soldier i's answers.
void foresee_visit(int32_t i) {
    VisitAhead& foreseen = visits_ahead[size_t(i)];
    std::vector<SightAnswer>& out = foreseen.answers;
    out.clear();
    foreseen.enemy_answers = 0;
    foreseen.helicopters_only_seen = true;
    const SoldierRecord& self = *ahead.soldiers[size_t(i)];
    if (self.team == 0) return;
    Spot p = own_spot(self);
    const auto reaches = [&](float x, float y) {
        return p.placed && point_distance(float(p.x), float(p.y), x, y) + 1.0f < TARGETING_RANGE;
    };
    const auto test = [&](float x, float y, int32_t seen) {
        const SightLine line{plus(p.x, int64_t(SIGHT_DX)), plus(p.y, int64_t(SIGHT_DY)),
                             to_int32(x), to_int32(y)};
        out.push_back({line, !any_triangle_crosses(line), seen});
    };
    const auto position = [&](int32_t o, float& x, float& y) {
        x = o < i ? ahead.after_x[size_t(o)] : ahead.before_x[size_t(o)];
        y = o < i ? ahead.after_y[size_t(o)] : ahead.before_y[size_t(o)];
    };
    const auto consider_soldier = [&](int32_t o) {
        float x, y;
        position(o, x, y);
        if (reaches(x, y)) test(x + SIGHT_DX, y + SIGHT_DY, o);
    };
    if (p.placed) {
        thread_local std::vector<int32_t> near;
        soldiers_near_ahead(p.x, p.y, near);
        for (int32_t o : near) {
            const int8_t team = ahead.team[size_t(o)];
            if (team != self.team && team != 0) consider_soldier(o);
        }
    }
    foreseen.enemy_answers = out.size();
    for (size_t k = 0; k < ahead.helicopters.size(); ++k) {
        const HelicopterRecord* h = ahead.helicopters[k];
        if (rides(self.riding_in, *h)) foreseen.helicopters_only_seen = false;
        seat_ahead(self.riding_in, *h, p);
        if (h->team != 0 && (h->pilot_name == self.target_name || h->team != self.team) &&
            reaches(h->x, h->y))
            test(h->x + HELICOPTER_CENTRE, h->y + HELICOPTER_CENTRE, -1 - int32_t(k));
        const std::vector<int32_t>& named = ahead.named[size_t(ahead.name_of[size_t(i)])];
        if (!named.empty()) foreseen.helicopters_only_seen = false;
        for (int32_t o : named) consider_soldier(o);
    }
}

// Soldiers go to the workers in runs of neighbours, so that two threads
// seldom write the answer lists of neighbours (which share cache lines).
constexpr int64_t SOLDIERS_PER_JOB = 16;

void foresee(void* count, int64_t job) {
    const int64_t end = std::min(*static_cast<int64_t*>(count), (job + 1) * SOLDIERS_PER_JOB);
    for (int64_t i = job * SOLDIERS_PER_JOB; i < end; ++i) foresee_visit(int32_t(i));
}

// The soldiers the workers foresee, read by them while they run.
int64_t soldiers_ahead = 0;

// The snapshot is taken and the workers are given the visits; false when the
// walk is to test every line itself.
bool begin_foresight(bool wait) {
    if (plain_targeting() || pf::worker_count() <= 1) return false;
    if (!prepare_ahead()) return false;
    const int64_t n = int64_t(ahead.soldiers.size());
    if (visits_ahead.size() < size_t(n)) visits_ahead.resize(size_t(n));
    soldiers_ahead = n;
    const int64_t jobs = (n + SOLDIERS_PER_JOB - 1) / SOLDIERS_PER_JOB;
    if (wait)
        pf::run_on_workers(jobs, foresee, &soldiers_ahead);
    else
        pf::start_on_workers(jobs, foresee, &soldiers_ahead);
    return true;
}

// A foresight begun before the pass, during the drawing, and the edits of the
// lists it read at that moment: one that adds or removes a soldier, a
// helicopter or a triangle after it makes it stale.
enum class Early { None, Running, Ready };
Early early = Early::None;
uint64_t early_edits[3] = {};

void note_early_edits(uint64_t (&edits)[3]) {
    edits[0] = list_edits(soldier_list);
    edits[1] = list_edits(helicopter_list);
    edits[2] = list_edits(triangle_list);
}

bool early_still_fits() {
    uint64_t now[3];
    note_early_edits(now);
    return std::equal(std::begin(now), std::end(now), std::begin(early_edits));
}

}  // namespace

TargetingAheadCounts targeting_ahead_counts() {
    return ahead_counts;
}

void start_targeting_foresight() {
    drop_targeting_foresight();
    // The triangle grid is brought up to date now, so that the drawing,
    // which also asks for it, leaves it as it is while the workers read it.
    prepare_sight_lines();
    if (!begin_foresight(false)) return;
    note_early_edits(early_edits);
    early = Early::Running;
}

void finish_targeting_foresight() {
    if (early != Early::Running) return;
    pf::finish_workers();
    early = Early::Ready;
}

void drop_targeting_foresight() {
    finish_targeting_foresight();
    early = Early::None;
}

void target_soldiers() {
    finish_targeting_foresight();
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

namespace {

// A world cleared or loaded starts with no foresight of the old one.
[[maybe_unused]] const bool reset_with_world = add_lasting_values_reset(drop_targeting_foresight);

}  // namespace
