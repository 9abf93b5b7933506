// The plain route search: every step looks at every waypoint. A neighbour is
// queued again whenever its label is not below the label of the waypoint
// being expanded, so a goal that cannot be reached keeps the search going to
// its limit of N x N iterations, each over all N + 1 waypoints. The fast
// method (route_search_fast.cpp) must match this one exactly; this one stays
// as the reference.
#include "platform/clock.h"

#include "geometry/distances.h"

#include "core/numeric.h"
#include "core/world.h"

#include "simulation/routes/route_search.h"

namespace {

bool linked(int32_t a, int32_t b) {
    return waypoint_links.at(a, b) >= 1 || waypoint_links.at(b, a) >= 1;
}

}  // namespace

void trace_route_plain(int32_t route_id, int16_t& route_step) {
    const int32_t last = waypoint_last;
    for (int32_t i = 0; i <= last; ++i) route_search_mark[i] = 0;
    route_search_steps = 0;
    route_search_current = route_search_goal;
    route_table.at(route_id, 0) = float(route_search_goal);
    do {
        route_search_best_label = 100000000;
        int32_t count = 0;
        int32_t pick = 0;
        // The mark array is free now: it holds the labelled neighbours.
        for (int32_t j = 0; j <= last; ++j) {
            if (linked(j, route_search_current) && route_search_label[j] != 0) {
                route_search_mark[count] = j;
                count += 1;
            }
        }
        for (int32_t k = 0; k < count; ++k) {
            const float l = route_search_label[route_search_mark[k]];
            if (float(route_search_best_label) > l) {
                route_search_best_label = to_int32(l);
                pick = route_search_mark[k];
            }
            if (float(route_search_best_label) == l && pf::random(1) == 1)
                pick = route_search_mark[k];
        }
        // A waypoint without a labelled neighbour steps to waypoint 0; the
        // cut at 255 steps ends the trace whatever it meets.
        route_search_steps += 1;
        route_table.at(route_id, route_search_steps) = float(pick);
        route_step = wrap_int<int16_t>(route_step + 1);
        route_search_current = pick;
    } while (route_search_current != route_search_start && route_search_steps <= 255);
    route_table.at(route_id, route_search_steps) = float(route_search_start);
}

void search_route_plain(SoldierRecord& soldier) {
    if (!route_search_fits()) return;
    const int32_t last = waypoint_last;
    const float reference_x = soldier.x + 12.0f, reference_y = soldier.y + 16.0f;

    route_search_best_distance = 10000000;
    for (int32_t i = 0; i <= last; ++i) {
        const float d = point_distance(waypoint_x[i], waypoint_y[i], reference_x, reference_y);
        if (d < route_search_best_distance) {
            route_search_best_distance = d;
            route_search_start = i;
        }
        waypoint_links.at(i, i) = 0;
    }
    route_search_goal = pf::random(last);
    const int32_t route_id = soldier.route_id;
    for (int32_t i = 0; i <= last; ++i) {
        route_search_label[i] = 0;
        route_search_mark[i] = 0;
        route_table.at(route_id, i) = 0;
    }
    route_search_iterations = 0;

    if (route_search_start == route_search_goal) {
        if (route_search_best_distance > 15) {
            route_table.at(route_id, 0) = float(route_search_start);
            soldier.route_step = 0;
            return;
        }
        if (route_search_best_distance < 15) {
            route_table.at(route_id, 0) = 0;
            return;
        }
    }

    route_search_label[route_search_start] = 1;
    route_search_current = route_search_start;
    const int32_t limit = last * last;
    do {
        route_search_added = 0;
        route_search_iterations += 1;
        const int32_t current = route_search_current;
        for (int32_t j = 0; j <= last; ++j) {
            if (linked(j, current) &&
                (route_search_label[j] == 0 ||
                 route_search_label[current] < route_search_label[j] + 1) &&
                route_search_mark[j] != 1) {
                route_search_label[j] = route_search_label[current] + 1;
                route_search_mark[j] = 1;
                route_search_added += 1;
            }
        }
        if (route_search_added == 0 && current == route_search_start) return;
        for (int32_t i = 0; i <= last; ++i) {
            if (route_search_mark[i] == 1) {
                route_search_mark[i] = 2;
                route_search_current = i;
                break;
            }
        }
    } while (route_search_current != route_search_goal && route_search_iterations <= limit);
    if (route_search_iterations > limit) return;

    trace_route_plain(route_id, soldier.route_step);
}
