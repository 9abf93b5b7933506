// The changes to waypoints and their links that the mouse and the "Waypoint"
// page share. Indices are held inside the arrays whatever waypoint_last says,
// and every change that moves or drops waypoints or links ends the routes of
// all soldiers, dormant ones included: a route is a row of waypoint indices,
// and a dormant soldier wakes up with the route it had.
#pragma once
#include <cstdint>

// After a link attempt, no first waypoint can be chosen until the cool-down
// has counted up to -1: eight linking frames.
constexpr int32_t LINK_COOL_DOWN_START = -10;

// How many waypoints the arrays and the link matrix can hold.
int64_t waypoint_entries();
// waypoint_last held inside the waypoint arrays (-1 when there are none).
int32_t used_waypoint_last();

// route_step := -1 for every soldier of soldier_list.
void end_active_soldier_routes();
// The same for soldier_list and dormant_soldier_list.
void end_all_soldier_routes();

// Waypoint i goes; the later ones move down one index with their position,
// name and links; the link start follows its waypoint (gone: none chosen).
void delete_waypoint(int32_t i);

// A link from `from` to `to` is refused when either is not a waypoint or the
// two are already linked in either direction.
bool link_refused(int32_t from, int32_t to);
// The cool-down after a link attempt counts up by one per linking frame.
void step_link_cool_down();
// Waypoint i is under the mouse in a linking frame: with a first waypoint
// chosen, the link to i is tried and the cool-down starts; with none chosen
// (and no cool-down), i becomes the first.
void link_to_waypoint(int32_t i);

// Every link of waypoint i, in both directions, goes.
void unlink_waypoint(int32_t i);
// Every link among the waypoints goes; the waypoints stay.
void delete_all_waypoint_links();
// Every waypoint and link goes; a link cannot be started during the
// cool-down that follows.
void delete_all_waypoints();
