// What the short-lived effects (blood drops and corpses) meet: the triangles
// and the ground images of the terrain pieces (the world's margin is in
// simulation/world_margin.h). Every position is rounded the world's way
// before it becomes a pixel, but a value that is not finite, or that no int32
// holds, never gets there: records read from a file may hold anything.
#pragma once
#include <cstdint>

#include "core/records.h"

// Neither coordinate is NaN or infinite.
bool finite_position(float x, float y);
// v rounded to the nearest integer, ties to even; false when it is not
// finite or no int32 holds it.
bool rounded_int32(float v, int32_t& out);
// The sprite number of a piece's image in a band (TERRAIN_IMAGE_BAND times
// the layer); false when the piece's number gives none.
bool piece_image(const TerrainPieceRecord& piece, int band, int32_t& out);
// Whether (x, y), rounded, lies strictly inside some triangle of
// triangle_list, whatever its material, the corners rounded too. It leaves
// the last triangle current, as a walk of the whole list does; the triangle
// grid must be up to date (simulation/terrain/triangle_points.h). A triangle with a
// corner that no int32 holds holds no point.
bool inside_any_triangle(float x, float y);
// Whether sprite `image` placed at (x, y) shares a visible pixel with the
// ground image of `piece` placed at the piece's position, all rounded, in
// world coordinates.
bool touches_piece_ground(int32_t image, float x, float y, const TerrainPieceRecord& piece);
// A blood drop appended at the end of blood_list, whatever is current.
BloodDropRecord& append_blood_drop(float x, float y, float direction, float vertical_speed);
