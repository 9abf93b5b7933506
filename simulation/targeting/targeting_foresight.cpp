// The targeting's sight lines tested ahead of its walk, on the worker
// threads: a snapshot of where every soldier will stand when he is visited,
// and for each visit the lines it will test with their answers.
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/workers.h"

#include "geometry/geometry.h"

#include "core/numeric.h"
#include "core/sight_lines.h"
#include "core/world.h"

#include "simulation/foresight.h"
#include "simulation/targeting/soldier_grid.h"
#include "simulation/targeting/targeting_parts.h"

namespace targeting_parts {

std::vector<VisitAhead> visits_ahead;

}  // namespace targeting_parts

using namespace targeting_parts;

namespace {

// Where a soldier stands for the tests: whole pixels, or nowhere.
struct Spot {
    bool placed = false;
    int32_t x = 0, y = 0;
};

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
    // A soldier is in the cell of each of his two positions (the soldier
    // grid's cells, simulation/targeting/soldier_grid.h).
    std::unordered_map<uint64_t, std::vector<int32_t>> cells;
    // The soldiers that each name sought can be, and per soldier his name's
    // entry (-1: no helicopter, so no personal target is ever sought).
    std::vector<text> names;
    std::vector<std::vector<int32_t>> named;
    std::vector<int32_t> name_of;
    // The helicopters of each pilot name that is a seat, rising, so that a
    // rider's seats are found without his name compared with every pilot's.
    std::unordered_map<text, std::vector<int32_t>> pilots;
};

Ahead ahead;

// The helicopters that seat a soldier riding in `riding_in`, rising: those
// rides() takes, and none for one on foot or jumped out.
const std::vector<int32_t>& seats_ahead(const text& riding_in) {
    static const std::vector<int32_t> none;
    if (riding_in.empty() || riding_in == " ") return none;
    const auto found = ahead.pilots.find(riding_in);
    return found == ahead.pilots.end() ? none : found->second;
}

void put_in_cell(float x, float y, int32_t i) {
    if (!in_soldier_cells(x, y)) return;
    std::vector<int32_t>& cell = ahead.cells[soldier_cell_key(x, y)];
    if (cell.empty() || cell.back() != i) cell.push_back(i);
}

// Every soldier within reach of (x, y) on both axes at either position,
// rising, each once; others too.
void soldiers_near_ahead(int32_t x, int32_t y, std::vector<int32_t>& found) {
    found.clear();
    const SoldierCells near = soldier_cells_within(x, y, TARGETING_RANGE - 1);
    for (int64_t cy = near.y0; cy <= near.y1; ++cy) {
        for (int64_t cx = near.x0; cx <= near.x1; ++cx) {
            const auto cell = ahead.cells.find(soldier_cell_key(cx, cy));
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
    ahead.pilots.clear();
    for (size_t k = 0; k < ahead.helicopters.size(); ++k) {
        const text& pilot = ahead.helicopters[k]->pilot_name;
        if (!pilot.empty() && pilot != " ") ahead.pilots[pilot].push_back(int32_t(k));
    }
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
        for (int32_t k : seats_ahead(s.riding_in))
            seat_ahead(s.riding_in, *ahead.helicopters[size_t(k)], p);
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
    // His seats, met in the walk over the helicopters in list order.
    const std::vector<int32_t>& seats = seats_ahead(self.riding_in);
    auto next_seat = seats.begin();
    for (size_t k = 0; k < ahead.helicopters.size(); ++k) {
        const HelicopterRecord* h = ahead.helicopters[k];
        if (next_seat != seats.end() && size_t(*next_seat) == k) {
            ++next_seat;
            foreseen.helicopters_only_seen = false;
            seat_ahead(self.riding_in, *h, p);
        }
        if (h->team != 0 && (h->pilot_name == self.target_name || h->team != self.team) &&
            reaches(h->x, h->y))
            test(h->x + HELICOPTER_CENTRE, h->y + HELICOPTER_CENTRE, -1 - int32_t(k));
        const std::vector<int32_t>& named = ahead.named[size_t(ahead.name_of[size_t(i)])];
        if (!named.empty()) foreseen.helicopters_only_seen = false;
        for (int32_t o : named) consider_soldier(o);
    }
}

void foresee(int64_t i) {
    foresee_visit(int32_t(i));
}

// Soldiers go to the workers in runs of neighbours.
ForesightJob foresight_job{foresee, 16};

// While the world is drawn, the drawing thread keeps a core of its own: so
// many of the pool's threads wait for the soldier pass to take part.
constexpr int THREADS_LEFT_TO_DRAWING = 1;

}  // namespace

namespace targeting_parts {

const HelicopterRecord& helicopter_ahead(int32_t seen) {
    return *ahead.helicopters[size_t(-1 - seen)];
}

// Bit for bit, so that a position that is no number compares as itself.
bool ended_as_foreseen(size_t index, const SoldierRecord& s) {
    return same_bits(s.x, ahead.after_x[index]) && same_bits(s.y, ahead.after_y[index]);
}

// The snapshot is taken and the workers are given the visits; false when the
// walk is to test every line itself.
bool begin_foresight(bool wait) {
    if (plain_targeting() || pf::worker_count() <= 1) return false;
    if (!prepare_ahead()) return false;
    const int64_t n = int64_t(ahead.soldiers.size());
    if (visits_ahead.size() < size_t(n)) visits_ahead.resize(size_t(n));
    if (wait)
        run_foresight(foresight_job, n);
    else
        start_foresight(foresight_job, n, THREADS_LEFT_TO_DRAWING);
    return true;
}

}  // namespace targeting_parts
