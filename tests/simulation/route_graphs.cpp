/*
 * Builds test waypoint graphs directly in the world's waypoint arrays and link matrix, and finds
 * seeds for the random generator. clear_waypoints must come first, since add_waypoint appends
 * after waypoint_last.
 */
#include "tests/simulation/route_graphs.h"

#include "platform/clock.h"

#include "core/world.h"

void clear_waypoints() {
    for (int64_t a = 0; a < waypoint_links.rows(); ++a)
        for (int64_t b = 0; b < waypoint_links.columns(); ++b) waypoint_links.at(a, b) = 0;
    waypoint_last = -1;
}

int32_t add_waypoint(float x, float y) {
    waypoint_last += 1;
    waypoint_x[waypoint_last] = x;
    waypoint_y[waypoint_last] = y;
    return waypoint_last;
}

void link_waypoints(int32_t a, int32_t b) {
    waypoint_links.at(a, b) = 1;
}

uint64_t seed_drawing_first(int32_t n, int32_t value) {
    for (uint64_t seed = 1;; ++seed) {
        pf::seed_random(seed);
        if (pf::random(n) == value) {
            // Reseeds so that the caller's next draw gives that first value again.
            pf::seed_random(seed);
            return seed;
        }
    }
}
