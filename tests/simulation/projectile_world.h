// Worlds for the projectile tests: the soldier tests' small worlds, with the
// projectile and effect lists emptied too, the grenade and rocket probe images
// in the shapes the game ships, and terrain pieces with all four images.
#pragma once
#include <cstdint>
#include <vector>

#include "core/records.h"

// clear_soldier_world, every projectile and effect list empty, the probe
// images made, the world running.
void clear_projectile_world();

// The colour of layer 2 to 4 of the pieces add_layered_piece makes (the
// ground is black).
uint32_t layer_colour(int layer);
// add_ground_piece (ground clear above ground_row) with the second, front and
// cover images of the same size filled with their layer colours.
TerrainPieceRecord& add_layered_piece(int piece_id, float x, float y, int width, int height,
                                      int ground_row);

GrenadeRecord& add_grenade(float x, float y, float heading, float fall = 0, float fuse = 0);
PickupRecord& add_pickup(float x, float y);

// The pixels of sprite n, row by row.
std::vector<uint32_t> sprite_pixels(int n);
