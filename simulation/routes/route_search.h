// The route search of the computer soldiers: from the waypoint nearest to a
// soldier to a goal drawn at random, through the waypoint graph. It writes the
// soldier's row of route_table (cell 0 the goal, higher cells back towards the
// start) and his route_step, the cell of the first waypoint he walks to.
//
// Two methods give the same route, the same random draws and leave every
// global below, the search arrays, the route table and the links the same.
// The plain one scans every waypoint at every step and may run about N^3
// steps when the goal cannot be reached; the game uses the fast one, which
// walks adjacency lists, keeps the queue as a bit set and stops as soon as no
// later iteration could change anything. SearchMethods::routes
// (simulation/search_methods.h) chooses.
#pragma once
#include <cstdint>

#include "core/records.h"

// What the last search left; shared by every soldier, nothing carries over
// from one search to the next.
extern int32_t route_search_start;
extern int32_t route_search_goal;
extern int32_t route_search_current;
extern int32_t route_search_added;
extern int32_t route_search_iterations;
extern int32_t route_search_steps;
extern int32_t route_search_best_label;
extern float route_search_best_distance;

// Plans a route for the soldier (his route_step is -1) by the chosen method.
void search_route(SoldierRecord& soldier);
void search_route_plain(SoldierRecord& soldier);
void search_route_fast(SoldierRecord& soldier);

// The trace-back alone, from route_search_goal to route_search_start over the
// labels in route_search_label, into row route_id; route_step counts the
// cells. The searches end with it; on its own it serves the tests.
void trace_route_plain(int32_t route_id, int16_t& route_step);
void trace_route_fast(int32_t route_id, int16_t& route_step);

// The search works on waypoints 0 to waypoint_last only while all of them lie
// inside the waypoint, link, label, mark and route arrays; otherwise it plans
// nothing and draws nothing.
bool route_search_fits();
