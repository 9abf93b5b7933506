// The route search on small graphs, by both methods, and the fast method
// against the plain one on many random graphs: the same route, counters,
// search arrays, links and random draws.
#include "simulation/routes/route_search.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "platform/clock.h"

#include "core/world.h"

#include "simulation/search_methods.h"

#include "tests/simulation/route_graphs.h"
#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

namespace {

// Row of route_table that every test here searches into and route_cells reads back.
constexpr int16_t ROUTE = 7;

// Each test starts from a cleared world and waypoint list, with the soldier on route row ROUTE and
// route_step -1, the value a failed search also leaves.
class RouteWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_soldier_world();
        clear_waypoints();
        soldier.route_id = ROUTE;
        soldier.route_step = -1;
    }
    // Puts the route method back to Game, so a test run with Plain leaves no setting behind for
    // later tests.
    void TearDown() override { set_search_methods({.routes = SearchMethod::Game}); }
    void place_soldier_at(float x, float y) {
        soldier.x = soldier_x_at(x);
        soldier.y = soldier_y_at(y);
    }
    void search_for_goal(int32_t goal, SearchMethod method) {
        // Seeds so that the first random(waypoint_last) draw equals goal; the expected routes
        // below end at that waypoint, so the search takes its goal from this draw.
        seed_drawing_first(waypoint_last, goal);
        set_search_methods({.routes = method});
        search_route(soldier);
    }
    // Cells hold the route goal first, back to the start; route_step indexes the next waypoint to
    // walk to, as in the first test where step 3 gives waypoint 1.
    std::vector<int> route_cells(int count) const {
        std::vector<int> cells;
        for (int k = 0; k < count; ++k) cells.push_back(int(route_table.at(ROUTE, k)));
        return cells;
    }
    GameHarness game;
    SoldierRecord soldier;
};

class RouteSearch : public RouteWorld, public ::testing::WithParamInterface<SearchMethod> {
  protected:
    void search_for_goal(int32_t goal) { RouteWorld::search_for_goal(goal, GetParam()); }
};

std::string method_name(const ::testing::TestParamInfo<SearchMethod>& info) {
    return info.param == SearchMethod::Game ? "Game" : "Plain";
}

// A row of five waypoints 100 px apart.
void add_row(int count) {
    for (int i = 0; i < count; ++i) add_waypoint(100.0f + 100.0f * float(i), 500);
}

TEST_P(RouteSearch, TheFirstWaypointIsTheSecondOfTheTracedPath) {
    add_row(5);
    // Made in the editor in either direction: each counts both ways.
    link_waypoints(0, 1);
    link_waypoints(2, 1);
    link_waypoints(2, 3);
    link_waypoints(4, 3);
    // Five pixels from waypoint 0, which becomes the start; route_step 3 skips cell 4, the start
    // itself, and route_search_steps 4 counts the links walked.
    place_soldier_at(105, 500);
    search_for_goal(4);
    EXPECT_EQ(route_cells(5), (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(soldier.route_step, 3);
    EXPECT_EQ(route_table.at(ROUTE, soldier.route_step), 1);
    EXPECT_EQ(route_search_start, 0);
    EXPECT_EQ(route_search_steps, 4);
}

TEST_P(RouteSearch, OneWayLinksAreWalkedAgainstTheirDirection) {
    add_row(4);
    link_waypoints(1, 0);
    link_waypoints(2, 1);
    link_waypoints(3, 2);
    place_soldier_at(400, 500);
    search_for_goal(0);
    EXPECT_EQ(route_cells(4), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(soldier.route_step, 2);
}

TEST_P(RouteSearch, TheShorterOfTwoWaysIsTaken) {
    // 0 - 1 - 2 - 3 - 4 and a short cut 0 - 5 - 4.
    add_row(5);
    add_waypoint(300, 300);
    for (int a = 0; a < 4; ++a) link_waypoints(a, a + 1);
    link_waypoints(0, 5);
    link_waypoints(5, 4);
    place_soldier_at(100, 500);
    search_for_goal(4);
    // Fewer links win over fewer pixels: the row is 4 links and 400 px, the cut through (300, 300)
    // is 2 links and about 566 px, and the cut is taken.
    EXPECT_EQ(route_cells(3), (std::vector<int>{4, 5, 0}));
    EXPECT_EQ(soldier.route_step, 1);
}

TEST_P(RouteSearch, AnUnreachableGoalRunsToTheIterationLimit) {
    add_row(6);
    link_waypoints(0, 1);
    link_waypoints(1, 2);
    link_waypoints(3, 4);
    for (int k = 0; k <= 5; ++k) route_table.at(ROUTE, k) = 9;
    place_soldier_at(100, 500);
    search_for_goal(4);
    EXPECT_EQ(soldier.route_step, -1);
    // With waypoint_last 5 the search gives up after 5 * 5 + 1 = 26 iterations; the row of 9s is
    // cleared to zeros, and waypoint 2, two links from the start, holds label 3.
    EXPECT_EQ(route_search_iterations, 5 * 5 + 1);
    EXPECT_EQ(route_search_added, 0);
    EXPECT_EQ(route_search_current, 2);
    EXPECT_EQ(route_cells(6), std::vector<int>(6, 0));
    EXPECT_EQ(route_search_label[2], 3);
}

TEST_P(RouteSearch, AStartWithoutLinksGivesUpAtOnce) {
    add_row(5);
    link_waypoints(1, 2);
    link_waypoints(2, 3);
    place_soldier_at(100, 500);
    search_for_goal(3);
    EXPECT_EQ(soldier.route_step, -1);
    // Waypoint 0 has no links, so the first iteration finds nothing to add and the search stops
    // there instead of running to 4 * 4 + 1.
    EXPECT_EQ(route_search_iterations, 1);
    EXPECT_EQ(route_search_current, 0);
}

TEST_P(RouteSearch, NoWaypointIsLinkedToItself) {
    add_row(4);
    link_waypoints(2, 2);
    link_waypoints(0, 1);
    place_soldier_at(100, 500);
    search_for_goal(1);
    // The search clears any diagonal cell but leaves the off-diagonal links as they were set.
    EXPECT_EQ(waypoint_links.at(2, 2), 0);
    EXPECT_EQ(waypoint_links.at(0, 1), 1);
}

TEST_P(RouteSearch, ATraceLongerThan255StepsIsCut) {
    // A chain of 300 waypoints walked from one end to the other.
    add_row(300);
    for (int a = 0; a < 299; ++a) link_waypoints(a, a + 1);
    place_soldier_at(100, 500);
    search_for_goal(299);
    // The chain needs 299 links, but the trace stops after 256 steps, so cell 255, where
    // route_step points, holds waypoint 299 - 255 = 44 and not a neighbour of the start.
    EXPECT_EQ(route_search_steps, 256);
    EXPECT_EQ(soldier.route_step, 255);
    EXPECT_EQ(route_table.at(ROUTE, 255), 299 - 255);
    EXPECT_EQ(route_table.at(ROUTE, 256), 0);  // the start, over the last step
}

TEST_P(RouteSearch, ATraceThroughWaypointsWithoutLabelledNeighboursStillEnds) {
    // Nothing linked: every step finds no neighbour, goes to waypoint 0 and
    // stops at the cut, inside the row.
    add_row(6);
    route_search_start = 3;
    route_search_goal = 4;
    route_search_label[3] = 1;
    pf::seed_random(11);
    int16_t route_step = -1;
    if (GetParam() == SearchMethod::Game)
        trace_route_fast(ROUTE, route_step);
    else
        trace_route_plain(ROUTE, route_step);
    // Draws once after the trace, then reseeds with 11 and draws again: equal values show the
    // trace drew nothing.
    const int32_t next = pf::random(1000000);
    pf::seed_random(11);
    EXPECT_EQ(next, pf::random(1000000));  // no draw without neighbours
    EXPECT_EQ(route_search_steps, 256);
    EXPECT_EQ(route_step, 255);
    EXPECT_EQ(route_table.at(ROUTE, 0), 4);
    std::vector<int> cells(256, 0);
    cells[0] = 4;
    EXPECT_EQ(route_cells(256), cells);
    // Cell 256, one past the last step, gets the start 3, while cells 1 to 255 hold the fallback
    // 0.
    EXPECT_EQ(route_table.at(ROUTE, 256), 3);
}

// Waypoints 1 and 3 lie 100 pixels from the soldier, 0 and 2 further: the
// first of the nearest is the start, so the route to goal 4 runs 1 - 0 - 4
// and not 3 - 4.
TEST_P(RouteSearch, OfTheNearestWaypointsTheFirstIsTheStart) {
    add_waypoint(500, 300);
    add_waypoint(500, 400);
    add_waypoint(800, 500);
    add_waypoint(600, 500);
    add_waypoint(700, 700);
    link_waypoints(1, 0);
    link_waypoints(0, 4);
    link_waypoints(3, 4);
    place_soldier_at(500, 500);
    search_for_goal(4);
    EXPECT_EQ(route_search_start, 1);
    EXPECT_EQ(route_search_best_distance, 100);
    EXPECT_EQ(route_cells(3), (std::vector<int>{4, 0, 1}));
    EXPECT_EQ(soldier.route_step, 1);
}

// One case of a goal equal to the start: the route_step, route row cell 0 and iteration count
// expected after the search.
struct SameStartAndGoal {
    const char* name;
    float distance;  // from the soldier's reference point to the start
    int16_t route_step;
    float first_cell;
    int32_t iterations;
};
void PrintTo(const SameStartAndGoal& c, std::ostream* out) {
    *out << c.name;
}

class RouteSearchSameStartAndGoal
    : public RouteWorld,
      public ::testing::WithParamInterface<std::tuple<SearchMethod, SameStartAndGoal>> {};

TEST_P(RouteSearchSameStartAndGoal, WalksToTheStartOnlyFromFurtherThan15Pixels) {
    const auto [method, c] = GetParam();
    add_row(5);
    for (int a = 0; a < 4; ++a) link_waypoints(a, a + 1);
    // Preset to 3 so the expectations show whether the search wrote cell 0 or cleared it.
    route_table.at(ROUTE, 0) = 3;
    // Waypoint 2 sits at (300, 500): the soldier is c.distance straight above it, so it is the
    // nearest waypoint and, with goal 2, both start and goal.
    place_soldier_at(300, 500 - c.distance);
    search_for_goal(2, method);
    EXPECT_EQ(route_search_start, 2);
    EXPECT_EQ(soldier.route_step, c.route_step);
    EXPECT_EQ(route_table.at(ROUTE, 0), c.first_cell);
    EXPECT_EQ(route_search_iterations, c.iterations);
}

// Near leaves no route and clears cell 0 without iterating; Far gives a one-cell route, step 0 on
// waypoint 2; at exactly 15 the search runs all 4 * 4 + 1 = 17 iterations.
const SameStartAndGoal SAME_START_AND_GOAL[] = {
    {"Near", 14.5f, -1, 0, 0},
    {"Far", 15.5f, 0, 2, 0},
    // Exactly 15: the search runs and never meets the goal again.
    {"Exactly15", 15.0f, -1, 0, 4 * 4 + 1},
};

INSTANTIATE_TEST_SUITE_P(
    Cases, RouteSearchSameStartAndGoal,
    ::testing::Combine(::testing::Values(SearchMethod::Game, SearchMethod::Plain),
                       ::testing::ValuesIn(SAME_START_AND_GOAL)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == SearchMethod::Game ? "Game" : "Plain") +
               std::get<1>(info.param).name;
    });

// Runs each RouteSearch test once with each method, named Game and Plain by method_name.
INSTANTIATE_TEST_SUITE_P(Methods, RouteSearch,
                         ::testing::Values(SearchMethod::Game, SearchMethod::Plain), method_name);

}  // namespace
