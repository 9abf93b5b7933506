// The route search without the full scans: the same iterations as the
// plain method (route_search_plain.cpp), with the same labels, marks,
// counters and random draws, but
// - the neighbours of a waypoint come from adjacency lists in index order,
//   made from both directions of waypoint_links;
// - the queued waypoints (mark 1) are also bits of a bit set, so the lowest
//   one is found a word at a time;
// - once an iteration finds nothing queued, nothing can change any more:
//   every later iteration adds nothing and keeps the same waypoint, so the
//   count jumps to the limit that the plain method would reach.
// The editor and the loads change links while the game runs, so every search
// reads the link square again; the lists are made anew only when it differs.
#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "platform/clock.h"

#include "geometry/distances.h"

#include "core/numeric.h"
#include "core/world.h"

#include "simulation/routes/route_search.h"

namespace {

// The set cells of the link square (a * columns + b, a != b) in row order,
// as last read, and the adjacency lists made from them.
struct Adjacency {
    int32_t last = -1;
    std::vector<uint32_t> cells;
    std::vector<uint32_t> scratch;
    std::vector<int32_t> first;  // first[a] .. first[a + 1] - 1 index into neighbours
    std::vector<int32_t> neighbours;
};
Adjacency adjacency;

constexpr uint32_t COLUMNS = 1024;  // packs a cell into one number

// A cell counts as a link when it holds 1 or more (int8: 1 to 127).
void read_link_cells(int32_t last, std::vector<uint32_t>& cells) {
    cells.clear();
    const FixedGrid<int8_t>& links = waypoint_links;
    const int32_t width = last + 1;
    for (int32_t a = 0; a <= last; ++a) {
        const int8_t* row = &links.at(a, 0);
        int32_t b = 0;
        for (; b + 8 <= width; b += 8) {
            uint64_t word;
            std::memcpy(&word, row + b, 8);
            if (word == 0) continue;
            for (int32_t k = b; k < b + 8; ++k)
                if (row[k] >= 1 && k != a) cells.push_back(uint32_t(a) * COLUMNS + uint32_t(k));
        }
        for (; b < width; ++b)
            if (row[b] >= 1 && b != a) cells.push_back(uint32_t(a) * COLUMNS + uint32_t(b));
    }
}

void make_lists(int32_t last, const std::vector<uint32_t>& cells) {
    adjacency.first.assign(size_t(last) + 2, 0);
    for (uint32_t cell : cells) {
        adjacency.first[cell / COLUMNS + 1] += 1;
        adjacency.first[cell % COLUMNS + 1] += 1;
    }
    for (int32_t a = 0; a <= last; ++a)
        adjacency.first[size_t(a) + 1] += adjacency.first[size_t(a)];
    adjacency.neighbours.assign(size_t(adjacency.first[size_t(last) + 1]), 0);
    std::vector<int32_t> fill(adjacency.first.begin(), adjacency.first.end() - 1);
    for (uint32_t cell : cells) {
        const int32_t a = int32_t(cell / COLUMNS), b = int32_t(cell % COLUMNS);
        adjacency.neighbours[size_t(fill[size_t(a)]++)] = b;
        adjacency.neighbours[size_t(fill[size_t(b)]++)] = a;
    }
    // Index order, each neighbour once (a link may be set in both directions).
    std::vector<int32_t> packed;
    packed.reserve(adjacency.neighbours.size());
    std::vector<int32_t> first(size_t(last) + 2, 0);
    for (int32_t a = 0; a <= last; ++a) {
        auto begin = adjacency.neighbours.begin() + adjacency.first[size_t(a)];
        auto end = adjacency.neighbours.begin() + adjacency.first[size_t(a) + 1];
        std::sort(begin, end);
        first[size_t(a)] = int32_t(packed.size());
        packed.insert(packed.end(), begin, std::unique(begin, end));
    }
    first[size_t(last) + 1] = int32_t(packed.size());
    adjacency.first.swap(first);
    adjacency.neighbours.swap(packed);
}

void refresh_adjacency(int32_t last) {
    read_link_cells(last, adjacency.scratch);
    if (last == adjacency.last && adjacency.scratch == adjacency.cells) return;
    adjacency.cells.swap(adjacency.scratch);
    adjacency.last = last;
    make_lists(last, adjacency.cells);
}

// The waypoints with mark 1, lowest first.
class Queue {
  public:
    void clear(int32_t last) {
        words_.assign(size_t(last) / 64 + 1, 0);
        lowest_word_ = words_.size();
    }
    void add(int32_t i) {
        const size_t w = size_t(i) / 64;
        words_[w] |= uint64_t(1) << (i % 64);
        lowest_word_ = std::min(lowest_word_, w);
    }
    // The lowest queued waypoint, taken out; -1 when none is queued.
    int32_t take_lowest() {
        while (lowest_word_ < words_.size() && words_[lowest_word_] == 0) ++lowest_word_;
        if (lowest_word_ == words_.size()) return -1;
        uint64_t& word = words_[lowest_word_];
        const int bit = std::countr_zero(word);
        word &= word - 1;
        return int32_t(lowest_word_ * 64 + size_t(bit));
    }

  private:
    std::vector<uint64_t> words_;
    size_t lowest_word_ = 0;
};
Queue queue;

const int32_t* neighbours_begin(int32_t a) {
    return adjacency.neighbours.data() + adjacency.first[size_t(a)];
}
const int32_t* neighbours_end(int32_t a) {
    return adjacency.neighbours.data() + adjacency.first[size_t(a) + 1];
}

// route_search_fits() holds: every index 0 to last lies inside both arrays.
float* labels() {
    return &route_search_label[0];
}
int32_t* marks() {
    return &route_search_mark[0];
}

// The labelling: false when the search gives up (no link from the start, or
// the iteration limit), true when the goal became current.
bool label_towards_goal(int32_t last) {
    float* label = labels();
    int32_t* mark = marks();
    const int32_t start = route_search_start, goal = route_search_goal;
    const int32_t limit = last * last;
    queue.clear(last);
    label[start] = 1;
    int32_t current = start;
    while (true) {
        int32_t added = 0;
        route_search_iterations += 1;
        const float current_label = label[current];
        for (const int32_t* j = neighbours_begin(current); j != neighbours_end(current); ++j) {
            if ((label[*j] == 0 || current_label < label[*j] + 1) && mark[*j] != 1) {
                label[*j] = current_label + 1;
                mark[*j] = 1;
                queue.add(*j);
                added += 1;
            }
        }
        route_search_added = added;
        if (added == 0 && current == start) {
            route_search_current = current;
            return false;
        }
        const int32_t next = queue.take_lowest();
        if (next >= 0) {
            mark[next] = 2;
            current = next;
        }
        route_search_current = current;
        if (current == goal) return route_search_iterations <= limit;
        if (route_search_iterations > limit) return false;
        // Nothing queued, nothing added: every later iteration is this one.
        if (next < 0) {
            route_search_iterations = limit + 1;
            return false;
        }
    }
}

// The adjacency lists are up to date.
void trace_back(int32_t last, int32_t route_id, int16_t& route_step) {
    const float* label = labels();
    int32_t* mark = marks();
    std::fill(mark, mark + last + 1, 0);
    int32_t steps = 0;
    int32_t current = route_search_goal;
    const int32_t start = route_search_start;
    route_table.at(route_id, 0) = float(route_search_goal);
    do {
        int32_t best_label = 100000000;
        int32_t count = 0;
        int32_t pick = 0;
        for (const int32_t* j = neighbours_begin(current); j != neighbours_end(current); ++j)
            if (label[*j] != 0) mark[count++] = *j;
        for (int32_t k = 0; k < count; ++k) {
            const float l = label[mark[k]];
            if (float(best_label) > l) {
                best_label = to_int32(l);
                pick = mark[k];
            }
            if (float(best_label) == l && pf::random(1) == 1) pick = mark[k];
        }
        route_search_best_label = best_label;
        steps += 1;
        route_table.at(route_id, steps) = float(pick);
        route_step = wrap_int<int16_t>(route_step + 1);
        current = pick;
    } while (current != start && steps <= 255);
    route_search_steps = steps;
    route_search_current = current;
    route_table.at(route_id, steps) = float(start);
}

}  // namespace

void trace_route_fast(int32_t route_id, int16_t& route_step) {
    const int32_t last = waypoint_last;
    if (!route_search_fits()) return;
    if (last >= int32_t(COLUMNS)) return trace_route_plain(route_id, route_step);
    refresh_adjacency(last);
    trace_back(last, route_id, route_step);
}

void search_route_fast(SoldierRecord& soldier) {
    if (!route_search_fits()) return;
    const int32_t last = waypoint_last;
    // The lists pack a link into one number; a bigger square than the game
    // makes goes the plain way.
    if (last >= int32_t(COLUMNS)) return search_route_plain(soldier);
    const float reference_x = soldier.x + 12.0f, reference_y = soldier.y + 16.0f;

    float best = 10000000;
    int32_t start = route_search_start;
    for (int32_t i = 0; i <= last; ++i) {
        const float d = point_distance(waypoint_x[i], waypoint_y[i], reference_x, reference_y);
        if (d < best) {
            best = d;
            start = i;
        }
        waypoint_links.at(i, i) = 0;
    }
    route_search_best_distance = best;
    route_search_start = start;
    route_search_goal = pf::random(last);
    const int32_t route_id = soldier.route_id;
    std::fill(labels(), labels() + last + 1, 0.0f);
    std::fill(marks(), marks() + last + 1, 0);
    for (int32_t i = 0; i <= last; ++i) route_table.at(route_id, i) = 0;
    route_search_iterations = 0;

    if (start == route_search_goal) {
        if (best > 15) {
            route_table.at(route_id, 0) = float(start);
            soldier.route_step = 0;
            return;
        }
        if (best < 15) {
            route_table.at(route_id, 0) = 0;
            return;
        }
    }
    refresh_adjacency(last);
    route_search_current = start;
    if (!label_towards_goal(last)) return;
    trace_back(last, route_id, soldier.route_step);
}
