// The search's shared counters and the choice of method.
#include "simulation/routes/route_search.h"

#include <algorithm>

#include "core/world.h"

int32_t route_search_start = 0;
int32_t route_search_goal = 0;
int32_t route_search_current = 0;
int32_t route_search_added = 0;
int32_t route_search_iterations = 0;
int32_t route_search_steps = 0;
int32_t route_search_best_label = 0;
float route_search_best_distance = 0;

namespace {
RouteSearchMethod chosen_method = RouteSearchMethod::Fast;
}  // namespace

void set_route_search_method(RouteSearchMethod method) {
    chosen_method = method;
}

RouteSearchMethod route_search_method() {
    return chosen_method;
}

void search_route(SoldierRecord& soldier) {
    if (chosen_method == RouteSearchMethod::Literal)
        search_route_literal(soldier);
    else
        search_route_fast(soldier);
}

bool route_search_fits() {
    const int64_t last = waypoint_last;
    if (last < 0) return false;
    const int64_t room = std::min({waypoint_x.size(), waypoint_y.size(), route_search_label.size(),
                                   route_search_mark.size(), waypoint_links.rows(),
                                   waypoint_links.columns(), route_table.columns()});
    return last < room;
}
