// Waypoint graphs for the route tests, built straight into the world's
// waypoint and link arrays.
#pragma once
#include <cstdint>
#include <ostream>

#include "simulation/routes/route_search.h"
#include "simulation/search_methods.h"

// No waypoints, no links anywhere in the matrix.
void clear_waypoints();
// The next waypoint index.
int32_t add_waypoint(float x, float y);
// The editor's link from a to b: the cell [a][b].
void link_waypoints(int32_t a, int32_t b);
// A seed after which random(n) first gives `value`.
uint64_t seed_drawing_first(int32_t n, int32_t value);
// Places a soldier so that his reference point (x + 12, y + 16) is at (x, y).
constexpr float soldier_x_at(float x) {
    return x - 12;
}
constexpr float soldier_y_at(float y) {
    return y - 16;
}

inline void PrintTo(SearchMethod method, std::ostream* out) {
    *out << (method == SearchMethod::Game ? "game" : "plain");
}
