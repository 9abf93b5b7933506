// The waypoint graph the computer soldiers walk: one chain along the whole
// map, through the hut, the cave's tunnel, the ford and over the ridge, down
// the cliff and up its ladder, to the bunker's room. Links are made from each
// waypoint to the next, as the editor's right button makes them.
#include <cmath>
#include <vector>

#include "core/texts.h"
#include "core/world.h"

#include "tools/demo_map/demo_map.h"
#include "tools/demo_map/places.h"

namespace demo {

namespace {

// A standing soldier's reference point (x + 12, y + 16) is 17 pixels above the
// surface; waypoints sit a little lower, so that walking to one never counts
// as reaching up to it (which makes a soldier jump).
constexpr float STANDING_HEIGHT = 14;
// A waypoint above the ladder's top end: the soldier under it climbs.
constexpr float ABOVE_LADDER = 5;

struct Named {
    Waypoint id;
    std::string_view name;
};
const Named NAMES[] = {
    {WP_LANDING, "lądowisko"_pl},
    {WP_HUT, "chata"_pl},
    {WP_BEHIND_HUT, "za chatą"_pl},
    {WP_HILL, "wzgórze"_pl},
    {WP_BEFORE_CAVE, "przed jaskinią"_pl},
    {WP_CAVE, "jaskinia"_pl},
    {WP_BEHIND_CAVE, "za jaskinią"_pl},
    {WP_WEST_BANK, "brzeg zachodni"_pl},
    {WP_FORD, "bród"_pl},
    {WP_EAST_BANK, "brzeg wschodni"_pl},
    {WP_SLOPE, "zbocze"_pl},
    {WP_RIDGE, "grzbiet"_pl},
    {WP_GLACIER, "lodowiec"_pl},
    {WP_CLIFF_EDGE, "urwisko"_pl},
    {WP_LADDER_TOP, "drabina góra"_pl},
    {WP_LADDER_FOOT, "drabina dół"_pl},
    {WP_CAMP_WEST, "obóz zachód"_pl},
    {WP_DUNE, "wydma"_pl},
    {WP_CAMP, "obóz"_pl},
    {WP_RISE, "skarpa"_pl},
    {WP_YARD, "plac"_pl},
    {WP_BUNKER_DOOR, "przed bunkrem"_pl},
    {WP_BUNKER, "bunkier"_pl},
};
static_assert(std::size(NAMES) == WAYPOINT_COUNT);

bool linked(int a, int b) {
    return waypoint_links.at(a, b) >= 1 || waypoint_links.at(b, a) >= 1;
}

}  // namespace

void add_waypoints(const Ground& ground, const Pieces& pieces) {
    std::vector<float> xs(WAYPOINT_COUNT), ys(WAYPOINT_COUNT);
    auto standing = [&](Waypoint w, float x) {
        xs[w] = x;
        ys[w] = ground_top(ground, x) - STANDING_HEIGHT;
    };
    standing(WP_LANDING, PLAYER_X + 40);
    standing(WP_HUT, pieces.hut.x + pieces.hut.width / 2);  // in its room
    standing(WP_BEHIND_HUT, LANDING_X1 - 30);
    standing(WP_HILL, (HILL_X0 + HILL_X1) / 2);
    standing(WP_BEFORE_CAVE, pieces.cave.x - 40);
    standing(WP_CAVE, pieces.cave.x + 100);  // in the tunnel, west of the mound
    standing(WP_BEHIND_CAVE, pieces.cave.x + pieces.cave.width + 24);
    standing(WP_WEST_BANK, RIVER_X0 - 10);
    standing(WP_FORD, (RIVER_BED_X0 + RIVER_BED_X1) / 2);
    standing(WP_EAST_BANK, RIVER_X1 + 20);
    standing(WP_SLOPE, (RIDGE_FOOT_X + RIDGE_SHOULDER_X) / 2 + 25);
    standing(WP_RIDGE, RIDGE_TOP_X + 10);
    standing(WP_GLACIER, (RIDGE_TOP_X + CLIFF_X) / 2);
    standing(WP_CLIFF_EDGE, CLIFF_X - 60);
    // The cliff's ladder (terrain_pieces.cpp) ends 40 pixels above the edge.
    xs[WP_LADDER_TOP] = CLIFF_X + 20;
    ys[WP_LADDER_TOP] = RIDGE_TOP - 40 - ABOVE_LADDER;
    standing(WP_LADDER_FOOT, CLIFF_X + 20);
    standing(WP_CAMP_WEST, CLIFF_X + 400);
    standing(WP_DUNE, (DUNE_X0 + DUNE_X1) / 2);
    standing(WP_CAMP, (DUNE_X1 + RISE_X0) / 2);
    standing(WP_RISE, (RISE_X0 + RISE_X1) / 2);
    standing(WP_YARD, 7200);
    standing(WP_BUNKER_DOOR, pieces.bunker.x - 60);
    standing(WP_BUNKER, pieces.bunker.x + pieces.bunker.width / 2);  // in its room

    for (const Named& n : NAMES) {
        ++waypoint_last;
        waypoint_y[waypoint_last] = ys[n.id];
        waypoint_x[waypoint_last] = xs[n.id];
        waypoint_name[waypoint_last] = text(n.name);
    }
    for (int a = 0; a + 1 < WAYPOINT_COUNT; ++a) {
        waypoint_links.at(a, a + 1) = 1;
        ++waypoint_link_count;
    }
}

int16_t plan_route(float x, float y, int16_t route_id, int goal) {
    // The start is the waypoint nearest to the soldier's reference point, the
    // first of equal distances winning, as in the game's own search.
    int start = 0;
    float best = 10000000;
    for (int i = 0; i <= waypoint_last; ++i) {
        const float d = std::hypot(waypoint_x[i] - (x + 12), waypoint_y[i] - (y + 16));
        if (d < best) best = d, start = i;
    }
    if (start == goal) return -1;

    // Breadth first from the goal: each waypoint learns its next step to it.
    std::vector<int> towards_goal(size_t(waypoint_last + 1), -1);
    std::vector<int> queue{goal};
    towards_goal[size_t(goal)] = goal;
    for (size_t head = 0; head < queue.size(); ++head)
        for (int j = 0; j <= waypoint_last; ++j)
            if (towards_goal[size_t(j)] < 0 && linked(queue[head], j)) {
                towards_goal[size_t(j)] = queue[head];
                queue.push_back(j);
            }
    if (towards_goal[size_t(start)] < 0) return -1;

    // Cell 0 is the goal, the last cell the start; the soldier walks from the
    // cell below the start down to cell 0.
    std::vector<int> path{start};
    while (path.back() != goal) path.push_back(towards_goal[size_t(path.back())]);
    const int steps = int(path.size()) - 1;
    for (int k = 0; k <= steps; ++k) route_table.at(route_id, k) = float(path[size_t(steps - k)]);
    return int16_t(steps - 1);
}

}  // namespace demo
