/*
 * Keeps the waypoint arrays and the square link matrix in step as one table whose live rows run
 * from 0 to used_waypoint_last(). Each edit first clamps waypoint_last to what every array and the
 * matrix can hold, so no index leaves them. link_start_waypoint holds one of three states: -1
 * means none chosen, 0 or more is the chosen first waypoint, and below -1 is a cool-down that
 * step_link_cool_down counts up.
 */
#include "editor/waypoint_edits.h"

#include <algorithm>

#include "core/world.h"

// The smallest size bounds them all: 100 names with a 64 by 64 matrix gives 64.
int64_t waypoint_entries() {
    return std::min({waypoint_x.size(), waypoint_y.size(), waypoint_name.size(),
                     waypoint_links.rows(), waypoint_links.columns()});
}

int32_t used_waypoint_last() {
    // With 64 entries, a waypoint_last of 200 reads as 63 and -5 reads as -1.
    return int32_t(std::clamp<int64_t>(waypoint_last, -1, waypoint_entries() - 1));
}

void end_active_soldier_routes() {
    for (SoldierRecord& s : soldier_list) s.route_step = -1;
}

void end_all_soldier_routes() {
    end_active_soldier_routes();
    for (DormantSoldierRecord& s : dormant_soldier_list) s.route_step = -1;
}

void delete_waypoint(int32_t i) {
    const int32_t last = used_waypoint_last();
    if (i < 0 || i > last) return;
    end_all_soldier_routes();
    // The matrix without row i and column i: each cell is read before it is
    // written, as the source lies at or after the target in both directions.
    for (int32_t a = 0; a < last; ++a) {
        // With i = 2, row 2 is read from row 3 and row 1 from row 1.
        const int32_t from_a = a < i ? a : a + 1;
        for (int32_t b = 0; b < last; ++b)
            waypoint_links.at(a, b) = waypoint_links.at(from_a, b < i ? b : b + 1);
    }
    // The shift leaves row and column last as stale copies, so they are zeroed.
    for (int32_t k = 0; k <= last; ++k) {
        waypoint_links.at(last, k) = 0;
        waypoint_links.at(k, last) = 0;
    }
    for (int32_t k = i; k < last; ++k) {
        waypoint_x[k] = waypoint_x[k + 1];
        waypoint_y[k] = waypoint_y[k + 1];
        waypoint_name[k] = waypoint_name[k + 1];
    }
    waypoint_last = last - 1;
    // A cool-down value below -1 is never above i, so it stays as it was.
    if (link_start_waypoint == i)
        link_start_waypoint = -1;
    else if (link_start_waypoint > i)
        link_start_waypoint -= 1;
}

bool link_refused(int32_t from, int32_t to) {
    const int32_t last = used_waypoint_last();
    if (from < 0 || from > last || to < 0 || to > last) return true;
    return waypoint_links.at(from, to) == 1 || waypoint_links.at(to, from) == 1;
}

void step_link_cool_down() {
    if (link_start_waypoint < -1) link_start_waypoint += 1;
}

void link_to_waypoint(int32_t i) {
    // A first waypoint that no longer exists (the map changed under it) is
    // no choice at all.
    if (link_start_waypoint > used_waypoint_last()) link_start_waypoint = -1;
    // Picking the first waypoint again neither links it nor drops it.
    if (link_start_waypoint >= 0 && link_start_waypoint != i) {
        if (!link_refused(link_start_waypoint, i)) {
            waypoint_links.at(link_start_waypoint, i) = 1;
            // Only a new link counts, but a refused attempt still starts the cool-down.
            waypoint_link_count += 1;
        }
        link_start_waypoint = LINK_COOL_DOWN_START;
    }
    // The cool-down set just above keeps i from becoming the next first waypoint in the same
    // frame.
    if (link_start_waypoint == -1) link_start_waypoint = i;
}

void unlink_waypoint(int32_t i) {
    const int32_t last = used_waypoint_last();
    if (i < 0 || i > last) return;
    end_all_soldier_routes();
    for (int32_t k = 0; k <= last; ++k) {
        waypoint_links.at(i, k) = 0;
        waypoint_links.at(k, i) = 0;
    }
}

void delete_all_waypoint_links() {
    const int32_t last = used_waypoint_last();
    for (int32_t a = 0; a <= last; ++a)
        for (int32_t b = 0; b <= last; ++b) waypoint_links.at(a, b) = 0;
    end_all_soldier_routes();
}

void delete_all_waypoints() {
    const int32_t last = used_waypoint_last();
    for (int32_t a = 0; a <= last; ++a)
        for (int32_t b = 0; b <= last; ++b) waypoint_links.at(a, b) = 0;
    for (int32_t k = 0; k <= last; ++k) {
        waypoint_y[k] = 0;
        waypoint_x[k] = 0;
        waypoint_name[k].clear();
    }
    link_start_waypoint = LINK_COOL_DOWN_START;
    waypoint_last = -1;
    end_all_soldier_routes();
}
