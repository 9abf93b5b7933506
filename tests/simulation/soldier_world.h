// Small worlds for the soldier tests, built in code inside a running
// headless game: rock and water triangles, terrain pieces with a ground
// image drawn here, ladders, and the three probe images in the shapes the
// game ships (feet 19 x 1, upper feet and head 21 x 1, sides 1 x 29).
#pragma once
#include <string>

#include "core/records.h"

// The default settings, every list empty, the requests back to 0, a
// 4000 x 2000 map, no blood, and the camera held still (free camera on)
// unless a test turns it off.
void clear_soldier_world();
void make_probe_images();

// Health 100, never made dormant, team 0 (no computer control and never a
// won mission) unless given.
SoldierRecord& add_soldier(float x, float y, const std::string& name = "", int team = 0);
TriangleRecord& add_triangle(float x1, float y1, float x2, float y2, float x3, float y3,
                             int material = 1);
// A triangle whose only whole pixel strictly inside is (x, y): a point probe
// placed one pixel off that pixel finds nothing in it.
TriangleRecord& add_point_triangle(float x, float y, int material = 1);
// A wide rock triangle whose top side lies level at top_y.
void add_rock_floor(float top_y, float left = -2000, float right = 6000);
// On a level triangle side at top_y a soldier never quite rests: whether the
// feet line, one pixel above the side, meets it through the crossing test's
// nudge depends on how the crossing point rounds at each x, so he bobs between
// these two heights (the feet points inside the triangle hold him at the
// lowest, the upper feet points push him up from below it).
constexpr float highest_y_on_triangle(float top_y) {
    return top_y - 33;
}
constexpr float lowest_y_on_triangle(float top_y) {
    return top_y - 30;
}
// On ground pixels from row ground_y down a soldier rests exactly. A landing
// one sinks until the upper feet image (at y + 31) reaches the first solid
// row and is pushed up until it is free again: it stays just above that row,
// with the feet image (at y + 33) in the second.
constexpr float landed_y_on_pixels(float ground_y) {
    return ground_y - 32;
}

// Piece piece_id at (x, y), width x height, its ground image clear above
// row ground_row and solid from there down.
TerrainPieceRecord& add_ground_piece(int piece_id, float x, float y, int width, int height,
                                     int ground_row);
LadderRecord& add_ladder(float x, float y, float width, float height);
