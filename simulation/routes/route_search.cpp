// The search's shared counters and the choice of method.
#include "simulation/routes/route_search.h"

#include <algorithm>

#include "core/world.h"

#include "simulation/search_methods.h"

// Zero until a search writes them; reset_route_search_values below returns them to zero.
int32_t route_search_start = 0;
int32_t route_search_goal = 0;
int32_t route_search_current = 0;
int32_t route_search_added = 0;
int32_t route_search_iterations = 0;
int32_t route_search_steps = 0;
int32_t route_search_best_label = 0;
float route_search_best_distance = 0;

void search_route(SoldierRecord& soldier) {
    // Any method other than Plain, that is Game, takes the fast search.
    if (search_methods().routes == SearchMethod::Plain)
        search_route_plain(soldier);
    else
        search_route_fast(soldier);
}

bool route_search_fits() {
    const int64_t last = waypoint_last;
    // A negative last waypoint means there are no waypoints, so nothing is searched.
    if (last < 0) return false;
    // The smallest array bounds the indices: for example, waypoint_last 10 with a mark array of 8
    // gives room 8, and the search plans nothing.
    const int64_t room = std::min({waypoint_x.size(), waypoint_y.size(), route_search_label.size(),
                                   route_search_mark.size(), waypoint_links.rows(),
                                   waypoint_links.columns(), route_table.columns()});
    // last must lie strictly below room, since the waypoints run from 0 to last inclusive.
    return last < room;
}

namespace {

void reset_route_search_values() {
    route_search_start = route_search_goal = route_search_current = 0;
    route_search_added = route_search_iterations = route_search_steps = 0;
    route_search_best_label = 0;
    route_search_best_distance = 0;
}

// Back to their start with the rest of the world (clear_world_model).
[[maybe_unused]] const bool reset_with_world = add_lasting_values_reset(reset_route_search_values);

}  // namespace
