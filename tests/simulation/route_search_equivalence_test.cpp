// The fast route search against the plain one: on random graphs (sizes up
// to 300 waypoints, sparse and dense, one-way links, several parts so that
// goals can be out of reach, start = goal) both must leave the same route,
// route_step, counters, search arrays, links and random generator.
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/clock.h"

#include "core/world.h"

#include "simulation/passes.h"
#include "simulation/routes/route_search.h"
#include "simulation/search_methods.h"

#include "tests/simulation/route_graphs.h"
#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

namespace {

using Rng = std::mt19937_64;

int uniform(Rng& rng, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
}
float uniform_float(Rng& rng, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(rng);
}

// Everything a search may read or write, apart from the links off the
// diagonal, which it never writes.
struct SearchState {
    std::vector<float> row;
    int16_t route_step = 0;
    std::vector<int32_t> counters;
    float best_distance = 0;
    std::vector<float> labels;
    std::vector<int32_t> marks;
    std::vector<int8_t> diagonal;
    std::vector<int32_t> next_draws;

    bool operator==(const SearchState&) const = default;
};

SearchState take_state(const SoldierRecord& s, bool with_draws) {
    SearchState state;
    for (int64_t k = 0; k < route_table.columns(); ++k)
        state.row.push_back(route_table.at(s.route_id, k));
    state.route_step = s.route_step;
    state.counters = {route_search_start,     route_search_goal,       route_search_current,
                      route_search_added,     route_search_iterations, route_search_steps,
                      route_search_best_label};
    state.best_distance = route_search_best_distance;
    for (int64_t i = 0; i < route_search_label.size(); ++i) {
        state.labels.push_back(route_search_label[i]);
        state.marks.push_back(route_search_mark[i]);
        state.diagonal.push_back(waypoint_links.at(i, i));
    }
    if (with_draws)
        for (int k = 0; k < 4; ++k) state.next_draws.push_back(pf::random(1000000));
    return state;
}

// Puts back what take_state read (the draws aside).
void restore_state(SoldierRecord& s, const SearchState& state) {
    for (int64_t k = 0; k < route_table.columns(); ++k)
        route_table.at(s.route_id, k) = state.row[size_t(k)];
    s.route_step = state.route_step;
    route_search_start = state.counters[0];
    route_search_goal = state.counters[1];
    route_search_current = state.counters[2];
    route_search_added = state.counters[3];
    route_search_iterations = state.counters[4];
    route_search_steps = state.counters[5];
    route_search_best_label = state.counters[6];
    route_search_best_distance = state.best_distance;
    for (int64_t i = 0; i < route_search_label.size(); ++i) {
        route_search_label[i] = state.labels[size_t(i)];
        route_search_mark[i] = state.marks[size_t(i)];
        waypoint_links.at(i, i) = state.diagonal[size_t(i)];
    }
}

// The first difference, for the failure message.
std::string difference(const SearchState& a, const SearchState& b) {
    std::ostringstream out;
    for (size_t k = 0; k < a.row.size(); ++k)
        if (a.row[k] != b.row[k]) {
            out << "route cell " << k << ": " << a.row[k] << " vs " << b.row[k];
            return out.str();
        }
    if (a.route_step != b.route_step)
        out << "route_step " << a.route_step << " vs " << b.route_step;
    else if (a.counters != b.counters)
        for (size_t k = 0; k < a.counters.size(); ++k) {
            if (a.counters[k] == b.counters[k]) continue;
            out << "counter " << k << ": " << a.counters[k] << " vs " << b.counters[k];
            break;
        }
    else if (a.best_distance != b.best_distance)
        out << "best distance";
    else if (a.labels != b.labels)
        out << "labels";
    else if (a.marks != b.marks)
        out << "marks";
    else if (a.diagonal != b.diagonal)
        out << "links";
    else if (a.next_draws != b.next_draws)
        out << "random draws";
    return out.str();
}

// A random graph of one of several kinds; its description for the messages.
std::string make_graph(Rng& rng, int last) {
    clear_waypoints();
    const int kind = uniform(rng, 0, 4);
    const int parts = uniform(rng, 1, 3);
    for (int i = 0; i <= last; ++i)
        add_waypoint(float(uniform(rng, 0, 3000)), float(uniform(rng, 0, 1000)));
    const auto part = [&](int i) { return i * parts / (last + 1); };
    // One link in one of the two directions, or both.
    const auto link = [&](int a, int b) {
        const int way = uniform(rng, 0, 2);
        if (way != 1) link_waypoints(a, b);
        if (way != 0) link_waypoints(b, a);
    };
    float p = 0;
    if (kind == 0) p = uniform_float(rng, 0.5f, 4.0f) / float(last + 1);  // sparse
    if (kind == 1) p = uniform_float(rng, 0.1f, 0.9f);                    // dense
    if (kind == 2 || kind == 3) {
        // A chain (a map's path), with a few short cuts for kind 3.
        for (int a = 0; a < last; ++a)
            if (part(a) == part(a + 1)) link(a, a + 1);
        if (kind == 3) p = 1.0f / float(last + 1);
    }
    if (kind == 4) {
        // A grid of rows of 8.
        for (int a = 0; a <= last; ++a) {
            if (a % 8 != 7 && a + 1 <= last && part(a) == part(a + 1)) link(a, a + 1);
            if (a + 8 <= last && part(a) == part(a + 8)) link(a, a + 8);
        }
    }
    if (p > 0)
        for (int a = 0; a <= last; ++a)
            for (int b = a + 1; b <= last; ++b)
                if (part(a) == part(b) && uniform_float(rng, 0, 1) < p) link(a, b);
    // Now and then a waypoint linked to itself, which the search clears.
    if (uniform(rng, 0, 3) == 0) link_waypoints(uniform(rng, 0, last), uniform(rng, 0, last));
    const char* kinds[] = {"sparse", "dense", "chain", "chain with short cuts", "grid"};
    return std::string(kinds[kind]) + " in " + std::to_string(parts) + " parts";
}

// Leftovers of earlier searches, the same for both methods.
void scribble(Rng& rng, SoldierRecord& s) {
    for (int64_t i = 0; i < route_search_label.size(); ++i) {
        route_search_label[i] = float(uniform(rng, 0, 9));
        route_search_mark[i] = uniform(rng, 0, 2);
    }
    for (int64_t k = 0; k < route_table.columns(); ++k)
        route_table.at(s.route_id, k) = float(uniform(rng, 0, 50));
    route_search_start = uniform(rng, 0, 5);
    route_search_steps = 77;
    route_search_best_label = 88;
    route_search_added = 99;
}

class RouteSearchEquivalence : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_soldier_world();
    }
    void TearDown() override { set_search_methods({.routes = SearchMethod::Game}); }
    GameHarness game;
};

TEST_F(RouteSearchEquivalence, RandomGraphs) {
    int reached = 0, given_up = 0, same_start_and_goal = 0;
    for (int trial = 0; trial < 400; ++trial) {
        Rng rng(uint64_t(trial) * 7919 + 17);
        const int last = trial % 8 == 7 ? uniform(rng, 61, 300) : uniform(rng, 3, 60);
        const std::string graph = make_graph(rng, last);
        SoldierRecord s;
        s.route_id = int16_t(uniform(rng, 0, 10010));
        if (trial % 50 == 3) s.route_id = int16_t(trial % 100 == 3 ? -2 : 10011);
        s.route_step = -1;
        // On a waypoint, near one, or anywhere.
        const int near = uniform(rng, 0, last);
        const int place = uniform(rng, 0, 2);
        const float offset = place == 0 ? 0 : place == 1 ? uniform_float(rng, -20, 20) : 0;
        s.x = soldier_x_at(waypoint_x[near] + offset);
        s.y = soldier_y_at(waypoint_y[near] - offset);
        if (place == 2) s.x = uniform_float(rng, 0, 3000), s.y = uniform_float(rng, 0, 1000);
        scribble(rng, s);
        SCOPED_TRACE("trial " + std::to_string(trial) + ": " + std::to_string(last + 1) +
                     " waypoints, " + graph + ", route " + std::to_string(s.route_id));

        const SearchState before = take_state(s, false);
        const uint64_t seed = rng();
        pf::seed_random(seed);
        search_route_plain(s);
        const SearchState plain = take_state(s, true);
        restore_state(s, before);
        pf::seed_random(seed);
        search_route_fast(s);
        const SearchState fast = take_state(s, true);
        ASSERT_TRUE(plain == fast) << difference(plain, fast);

        if (plain.counters[0] == plain.counters[1]) ++same_start_and_goal;
        if (plain.route_step >= 0) ++reached;
        if (plain.counters[4] > last * last) ++given_up;
    }
    // The cases cover what they should.
    EXPECT_GT(reached, 100);
    EXPECT_GT(given_up, 50);
    EXPECT_GT(same_start_and_goal, 5);
}

// The trace-back alone over any labels, a waypoint without labelled
// neighbours included: the same cells, steps and draws.
TEST_F(RouteSearchEquivalence, RandomTraceBacks) {
    for (int trial = 0; trial < 300; ++trial) {
        Rng rng(uint64_t(trial) * 104729 + 5);
        const int last = uniform(rng, 3, 80);
        const std::string graph = make_graph(rng, last);
        SoldierRecord s;
        s.route_id = int16_t(uniform(rng, 0, 10010));
        scribble(rng, s);
        for (int i = 0; i <= last; ++i)
            route_search_label[i] = uniform(rng, 0, 2) == 0 ? 0 : float(uniform(rng, 1, 6));
        route_search_start = uniform(rng, 0, last);
        route_search_goal = uniform(rng, 0, last);
        s.route_step = -1;
        SCOPED_TRACE("trial " + std::to_string(trial) + ": " + graph);

        const SearchState before = take_state(s, false);
        const uint64_t seed = rng();
        pf::seed_random(seed);
        trace_route_plain(s.route_id, s.route_step);
        const SearchState plain = take_state(s, true);
        restore_state(s, before);
        pf::seed_random(seed);
        trace_route_fast(s.route_id, s.route_step);
        const SearchState fast = take_state(s, true);
        ASSERT_TRUE(plain == fast) << difference(plain, fast);
    }
}

// A fixed graph where several waypoints lie at exactly the same distance
// from the soldier: twelve on a circle of 500 pixels around him (3-4-5
// triangles keep the distances whole), linked in a ring with a chord, a
// farther one first in the list and two after; every goal from there.
TEST_F(RouteSearchEquivalence, WaypointsAtEqualDistance) {
    clear_waypoints();
    const float cx = 1500, cy = 600;
    add_waypoint(cx - 900, cy);
    const float ring[12][2] = {{300, 400},  {400, 300},  {500, 0},     {400, -300},
                               {300, -400}, {0, -500},   {-300, -400}, {-400, -300},
                               {-500, 0},   {-400, 300}, {-300, 400},  {0, 500}};
    for (const auto& p : ring) add_waypoint(cx + p[0], cy + p[1]);
    add_waypoint(cx + 700, cy);
    add_waypoint(cx, cy + 800);
    for (int a = 1; a < 12; ++a) link_waypoints(a, a + 1);
    link_waypoints(12, 1);
    link_waypoints(0, 9);
    link_waypoints(3, 13);
    link_waypoints(7, 1);
    SoldierRecord s;
    s.route_id = 5;
    s.x = soldier_x_at(cx);
    s.y = soldier_y_at(cy);
    for (int32_t goal = 0; goal <= waypoint_last; ++goal) {
        SCOPED_TRACE("goal " + std::to_string(goal));
        s.route_step = -1;
        const SearchState before = take_state(s, false);
        const uint64_t seed = seed_drawing_first(waypoint_last, goal);
        search_route_plain(s);
        const SearchState plain = take_state(s, true);
        restore_state(s, before);
        pf::seed_random(seed);
        search_route_fast(s);
        const SearchState fast = take_state(s, true);
        ASSERT_TRUE(plain == fast) << difference(plain, fast);
    }
}

// The whole game: computer soldiers walking routes over a floor for some
// seconds, once with each method from the same start.
struct Walk {
    std::vector<float> positions;
    std::vector<int32_t> routes;
    std::vector<int32_t> next_draws;
    bool operator==(const Walk&) const = default;
};

}  // namespace

class RouteSearchInPlay : public RouteSearchEquivalence {
  protected:
    Walk walk(SearchMethod method) {
        clear_soldier_world();
        make_probe_images();
        clear_waypoints();
        // Snow would draw numbers of its own, from where the last run left it.
        snow_enabled = 0;
        add_rock_floor(1000);
        Rng rng(99);
        for (int i = 0; i < 40; ++i) add_waypoint(float(100 + 50 * i), 985);
        for (int a = 0; a < 39; ++a)
            if (a != 25) link_waypoints(a, a + 1);  // two parts: some goals out of reach
        for (int k = 0; k < 6; ++k) link_waypoints(uniform(rng, 0, 39), uniform(rng, 0, 39));
        for (int i = 0; i < 12; ++i) {
            // One side: with no enemy in sight they walk rather than fight.
            SoldierRecord& s = add_soldier(float(uniform(rng, 100, 2000)), 960, "", 2);
            s.route_id = int16_t(i);
            for (int k = 0; k < route_table.columns(); ++k) route_table.at(i, k) = 0;
        }
        set_search_methods({.routes = method});
        pf::seed_random(4242);
        Walk result;
        for (int frame = 0; frame < 300; ++frame) {
            if (!game.frame()) break;
            for (const SoldierRecord& s : soldier_list) {
                result.positions.push_back(s.x);
                result.positions.push_back(s.y);
                result.routes.push_back(s.route_step);
            }
        }
        for (const SoldierRecord& s : soldier_list)
            for (int k = 0; k <= 40; ++k) result.positions.push_back(route_table.at(s.route_id, k));
        for (int k = 0; k < 4; ++k) result.next_draws.push_back(pf::random(1000000));
        return result;
    }
};

TEST_F(RouteSearchInPlay, BothMethodsWalkTheSameWay) {
    const Walk plain = walk(SearchMethod::Plain);
    const Walk fast = walk(SearchMethod::Game);
    ASSERT_FALSE(plain.routes.empty());
    EXPECT_EQ(plain.positions, fast.positions);
    EXPECT_EQ(plain.routes, fast.routes);
    EXPECT_EQ(plain.next_draws, fast.next_draws);
    // They do walk routes.
    int walking = 0;
    for (int32_t step : plain.routes) walking += step >= 0;
    EXPECT_GT(walking, int(plain.routes.size()) / 2);
}
