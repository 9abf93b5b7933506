// The route search's worst case: 1000 waypoints and a goal that cannot be
// reached, which the plain method searches to its limit of N x N
// iterations, each over every waypoint. The same search by the game's method
// must leave the same route, counters, search arrays and random generator;
// both times and their ratio are printed, from one run. Three graphs: paths
// like a map's (a chain with a few short cuts), sparse random links, and
// dense random links, where the search never settles and the game's method
// too goes all the way to the limit. Then the usual case: a goal that is reached.
//
//   bench_route_search [base folder]   (default: the program's folder)
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/system.h"

#include "core/world.h"

#include "simulation/routes/route_search.h"

#include "bench/bench_support.h"
#include "bench/compare.h"

namespace {

using bench::Clock;
using bench::ms_since;

constexpr int32_t LAST = 999;       // 1000 waypoints
constexpr int32_t ISOLATED = LAST;  // linked to nothing: the unreachable goal
constexpr int16_t ROUTE = 1;

enum class Graph { MapPaths, Sparse, Dense };

void make_graph(Graph graph) {
    for (int32_t a = 0; a <= LAST; ++a)
        for (int32_t b = 0; b <= LAST; ++b) waypoint_links.at(a, b) = 0;
    waypoint_last = LAST;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int32_t i = 0; i <= LAST; ++i) {
        waypoint_x[i] = float(i) * 40;
        waypoint_y[i] = 500 + 100 * unit(rng);
    }
    waypoint_links.at(0, 1) = 1;
    const float p = graph == Graph::MapPaths ? 0.002f : graph == Graph::Sparse ? 0.004f : 0.05f;
    for (int32_t a = 0; a < ISOLATED; ++a) {
        if (graph == Graph::MapPaths && a + 1 < ISOLATED) waypoint_links.at(a, a + 1) = 1;
        for (int32_t b = a + 1; b < ISOLATED; ++b)
            if (unit(rng) < p) waypoint_links.at(a, b) = 1;
    }
}

// A seed after which the search draws this goal.
uint64_t seed_for_goal(int32_t goal) {
    for (uint64_t seed = 1;; ++seed) {
        pf::seed_random(seed);
        if (pf::random(LAST) == goal) return seed;
    }
}

struct Result {
    int16_t route_step = 0;
    std::vector<float> cells, labels;
    std::vector<int32_t> marks, counters;
    int32_t next_draw = 0;
    bool operator==(const Result&) const = default;
};

Result search_once(void (*search)(SoldierRecord&), uint64_t seed) {
    SoldierRecord s;
    s.x = 500 * 40 - 12;  // at waypoint 500
    s.y = waypoint_y[500] - 16;
    s.route_id = ROUTE;
    s.route_step = -1;
    pf::seed_random(seed);
    search(s);
    Result r;
    r.route_step = s.route_step;
    for (int32_t i = 0; i <= LAST; ++i) {
        r.cells.push_back(route_table.at(ROUTE, i));
        r.labels.push_back(route_search_label[i]);
        r.marks.push_back(route_search_mark[i]);
    }
    r.counters = {route_search_start,     route_search_goal,       route_search_current,
                  route_search_added,     route_search_iterations, route_search_steps,
                  route_search_best_label};
    r.next_draw = pf::random(1000000);
    return r;
}

// Both methods on the graph as it stands; true when they agree.
bool compare(const char* what, uint64_t seed, int fast_runs) {
    auto t = Clock::now();
    const Result plain = search_once(search_route_plain, seed);
    const double plain_ms = ms_since(t);

    Result fast;
    t = Clock::now();
    for (int k = 0; k < fast_runs; ++k) fast = search_once(search_route_fast, seed);
    const double fast_ms = ms_since(t) / fast_runs;

    // With the link cells changed before every search, so that the lists are
    // made anew each time: the link from 0 to 1 is also set from 1 to 0 in
    // every other search, which leaves the graph as it was.
    t = Clock::now();
    for (int k = 0; k < fast_runs; ++k) {
        waypoint_links.at(1, 0) = int8_t(k % 2);
        search_once(search_route_fast, seed);
    }
    waypoint_links.at(1, 0) = 0;
    const double rebuilt_ms = ms_since(t) / fast_runs;

    bench::Comparison c;
    c.game_ms = fast_ms, c.plain_ms = plain_ms;
    c.compared = 1, c.same = plain == fast ? 1 : 0;
    std::printf("  %s\n", what);
    bench::print_times("per search:", c.game_ms, c.plain_ms);
    std::printf("  the game's with its lists made anew %9.4f ms; %d iterations, route_step %d\n",
                rebuilt_ms, plain.counters[4], int(plain.route_step));
    bench::print_results(c, "searches");
    return c.equal();
}

}  // namespace

int main(int argc, char** argv) {
    if (!bench::start_headless({}, argc, argv)) return 1;
    std::printf("route search: %d waypoints, the soldier at waypoint 500\n", LAST + 1);
    bool equal = true;
    const uint64_t unreachable = seed_for_goal(ISOLATED);
    make_graph(Graph::MapPaths);
    equal &= compare("map paths, goal out of reach:", unreachable, 50);
    make_graph(Graph::Sparse);
    equal &= compare("sparse links, goal out of reach:", unreachable, 50);
    make_graph(Graph::Dense);
    equal &= compare("dense links, goal out of reach:", unreachable, 3);
    make_graph(Graph::MapPaths);
    equal &= compare("map paths, goal 900 reached:", seed_for_goal(900), 200);
    std::printf("  results: %s\n", equal ? "equal" : "DIFFERENT");
    pf::shutdown_and_exit();
    return equal ? 0 : 1;
}
