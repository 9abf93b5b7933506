// Periodic noise for seamless textures: every function here repeats with the
// texture size, so the left column continues the right one and the top row
// the bottom one.
#pragma once
#include <cstdint>

namespace world {

uint32_t hash3(int x, int y, uint32_t seed);
// Uniform [0, 1) per lattice point.
float hash_unit(int x, int y, uint32_t seed);

// Value noise in [0, 1] at pixel (x, y) of a size x size texture, with
// `cells` lattice cells across it (cells must divide nothing in particular;
// the lattice wraps at `cells`).
float tile_value(float x, float y, int size, int cells, uint32_t seed);
// Octaves of tile_value, each with twice the cells, normalised to [0, 1].
float tile_fbm(float x, float y, int size, int cells, int octaves, uint32_t seed);

// Worley (cellular) noise on a wrapping grid of cells x cells points.
struct Cell {
    float f1 = 0, f2 = 0;  // distances in pixels to the nearest and second point
    float dx = 0, dy = 0;  // offset from the nearest point to (x, y)
    uint32_t id = 0;       // stable id of the nearest point
};
Cell tile_cells(float x, float y, int size, int cells, uint32_t seed);

// Wraps a coordinate into [0, size).
inline int wrap(int v, int size) {
    return ((v % size) + size) % size;
}

}  // namespace world
