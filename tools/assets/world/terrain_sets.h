// Terrain sets for "tereny\\<name>\\": four images of one size and info.ini.
//   ziemia: solid ground and walls, the collision mask (magenta is passable)
//   po:     the interior, drawn over ziemia; standing on it counts as inside
//   przed:  front details, drawn over the units
//   widok:  the outside look (facade, rock face) that hides the interior
//           while the followed unit is outside
// Every set keeps its walkable floor `kFloorDepth` pixels above the image's
// bottom edge and ends in ramps, so a piece works both sunk into the ground
// (floor level with the terrain) and standing on flat ground. A soldier's
// side probe stops him on ground rising one pixel per pixel or steeper, so
// every slope a soldier must climb rises at most one pixel in two.
#pragma once
#include <string>

#include "tools/assets/world/paint.h"

namespace world {

constexpr int kFloorDepth = 12;
constexpr int kRampRun = 2 * kFloorDepth;

struct TerrainSet {
    std::string name;
    Canvas ziemia, po, przed, widok;
};

TerrainSet new_terrain_set(const std::string& name, int w, int h);
// The foundation strip under the floor with its two end ramps, as a mask.
Canvas foundation_mask(int w, int h);
// The top row of the foundation at column x (the ramps included).
int ground_top(int x, int w, int h);
bool write_terrain_set(const std::string& root, const TerrainSet& set);

TerrainSet make_bunker();
TerrainSet make_hut();
TerrainSet make_cave();
TerrainSet make_ruin();

}  // namespace world
