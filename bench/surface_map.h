// The large map of the pass benches: 40000 x 3000, a band of ground under
// the wavy surface (tools/worldgen/ground_band.h), columns of 100 pixels and
// rows of 40, two triangles to a cell (20000), every third row of material 7;
// and along the surface 300 terrain pieces of 256 x 256 that share 30 piece
// images, each image ground below a random line.
#pragma once
#include <random>

namespace bench {

constexpr float SURFACE_MAP_WIDTH = 40000, SURFACE_MAP_HEIGHT = 3000;

// The map's size and its band of ground, appended to triangle_list.
void add_surface_ground();
// The piece images (a post on each ground line with `posts`, to bump into),
// their lines drawn from `rng`, and the pieces, appended to
// terrain_piece_list.
void add_surface_pieces(std::mt19937& rng, bool posts);

}  // namespace bench
