// The demo map generator's parts. Each part adds one kind of object to the
// world model; main.cpp runs them in order and writes the map with the game's
// own writer. Positions come from places.h.
#pragma once
#include <cstdint>
#include <vector>

#include "core/records.h"

namespace demo {

// Material numbers of triangles.
constexpr int8_t ROCK = 1;
constexpr int8_t WATER_FIRST = 2;  // water frames 2 to 6
constexpr int8_t WATER_LAST = 6;
constexpr int8_t GRASS = 7;
constexpr int8_t ICE = 8;
constexpr int8_t SAND = 9;
constexpr int8_t STONES = 10;

// One stretch of the surface, from (x0, y0) to (x1, y1), covered by a band of
// `material` `band_depth` pixels deep with rock below it down to the map's
// bottom.
struct GroundSpan {
    float x0, y0, x1, y1;
    int8_t material;
    float band_depth;
};
using Ground = std::vector<GroundSpan>;

// --- landscape.cpp: the surface, west to east.
Ground make_ground();
// The surface's y at x (the span that starts at or before x and ends after it).
float ground_top(const Ground& ground, float x);
// The highest surface point (smallest y) over x0 to x1.
float highest_ground(const Ground& ground, float x0, float x1);

// --- triangles.cpp: the surface bands, the rock below and the river's water.
void add_ground_triangles(const Ground& ground);
void add_water(const Ground& ground);

// --- terrain_pieces.cpp
struct Pieces {
    TerrainPieceRecord ruin, hut, cave, bunker;
};
// Loads the four images of each set into the piece's sprites and adds the
// pieces with their floors level with the ground. False when a set is missing.
bool add_terrain_pieces(Pieces& pieces);
// World y of the first solid pixel of the piece's ground image in column x,
// searching down from world y `from_y`; the piece's bottom when none.
float piece_surface(const TerrainPieceRecord& piece, float x, float from_y);
// The world y of the piece's floor (where its foundation starts).
float piece_floor(const TerrainPieceRecord& piece);
void add_ladders(const Pieces& pieces);
// The rock shelf at the top of the cave's ladder (pixels from the cave's
// top-left corner): from the ladder over the steep west shoulder to the
// crown.
constexpr float CAVE_LEDGE_WEST = 6;
constexpr float CAVE_LEDGE_EAST = 112;
constexpr float CAVE_LEDGE_TOP = 52;
void add_cave_ledge(const Pieces& pieces);

// --- routes.cpp: waypoints in the order of this list, their links, routes.
enum Waypoint : int {
    WP_LANDING,
    WP_HUT,
    WP_BEHIND_HUT,
    WP_HILL,
    WP_BEFORE_CAVE,
    WP_CAVE,
    WP_BEHIND_CAVE,
    WP_WEST_BANK,
    WP_FORD,
    WP_EAST_BANK,
    WP_SLOPE,
    WP_RIDGE,
    WP_GLACIER,
    WP_CLIFF_EDGE,
    WP_LADDER_TOP,
    WP_LADDER_FOOT,
    WP_CAMP_WEST,
    WP_DUNE,
    WP_CAMP,
    WP_RISE,
    WP_YARD,
    WP_BUNKER_DOOR,
    WP_BUNKER,
    WAYPOINT_COUNT
};
void add_waypoints(const Ground& ground, const Pieces& pieces);
// Plans the route of a soldier standing at (x, y) to `goal` into row
// `route_id` of route_table, as the computer soldiers' route search leaves
// it: cell 0 the goal, the cells above it the waypoints back to the one
// nearest the soldier. Returns the route_step that walks it (-1: no route).
int16_t plan_route(float x, float y, int16_t route_id, int goal);

// --- soldiers.cpp: the enemies first, then the player, then his squad.
void add_soldiers(const Ground& ground);

// --- vehicles.cpp: the three empty helicopters and the mounted guns.
void add_helicopters(const Ground& ground, const Pieces& pieces);
void add_mounted_guns(const Pieces& pieces);

// --- supplies.cpp: medkits and bazooka rocket packs.
void add_pickups(const Ground& ground, const Pieces& pieces);

// --- scenery.cpp: decorations behind and in front of the figures. Image
// numbers come from the scanned decoration list; false when one is missing.
bool add_decorations(const Ground& ground);

}  // namespace demo
