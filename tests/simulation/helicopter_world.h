// Worlds for the helicopter body tests: the projectile tests' worlds with the
// helicopter requests cleared and the game's search way set, helicopters put
// where their hull points or hit polygon fall on known pixels, and bullets.
#pragma once
#include <cstdint>
#include <string>

#include "core/records.h"

// clear_projectile_world, the helicopter, bullet, rocket and smoke lists
// empty, the requests 0, the indexed search.
void clear_helicopter_world();

// Health 100, level, facing right, with a pilot of the team unless team 0.
HelicopterRecord& add_flying_helicopter(float x, float y, const std::string& model, int team = 1);
BulletRecord& add_bullet(float x, float y, int team);

// World point of the model offset (ox, oy) on a level helicopter facing
// right: the box centre plus the offset.
inline float level_x(const HelicopterRecord& h, float ox) {
    return h.x + 128 + ox;
}
inline float level_y(const HelicopterRecord& h, float oy) {
    return h.y + 128 + oy;
}

// A small solid rock (or other material) triangle around the point, holding
// it and nothing more than 3 pixels away.
TriangleRecord& add_triangle_around(float x, float y, int material = 1);
// A terrain piece over the whole 256 x 256 box of the helicopter whose ground
// is see-through; solid_ground_at makes the pixel under a point probe placed
// at (x, y) solid.
TerrainPieceRecord& add_clear_piece_over(const HelicopterRecord& h, int piece_id);
void solid_ground_at(const TerrainPieceRecord& piece, float x, float y);
