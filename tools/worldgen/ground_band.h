// A band of ground under a wavy surface, as the benches' large maps have it:
// columns of triangles along the surface, ponds of water here and there in
// the upper rows, ladders standing on the surface.
#pragma once

namespace worldgen {

// The surface's height at x: a long wave with a short one on it.
float wavy_surface(float x);
// Appends to triangle_list `columns` columns of the given width from x = 0,
// `rows` rows of 40 pixels under the surface, two triangles to a cell. The
// upper two rows of every 37th column and the two after it are water; the
// rest of column c, row r has the material solid(c, r).
void add_ground_band(int columns, float column_width, int rows, int (*solid)(int c, int r));
// Appends `count` ladders of 40 x 380, spread evenly over the map's width,
// their tops 400 pixels above the surface.
void add_surface_ladders(int count, float map_width);

}  // namespace worldgen
