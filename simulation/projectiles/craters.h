// What an exploding projectile leaves behind: a hole in a bitmap terrain
// piece and puffs of smoke. Rockets, grenades and guided missiles share them.
#pragma once
#include <cstdint>

#include "core/records.h"

constexpr int32_t ROCKET_CRATER_RADIUS = 15;
constexpr int32_t GRENADE_CRATER_RADIUS = 20;

// A disc of the key colour (magenta) at (cx, cy), rounded, in the piece's own
// pixels, drawn into its ground, second, cover and front images in that order.
// The key colour takes the pixels out of the picture and out of every later
// pixel test against the ground. When the ground image cannot be drawn into,
// no image is changed. The pictures count the change, so the next save packs
// the holed images.
void cut_crater(const TerrainPieceRecord& piece, float cx, float cy, int32_t radius);

// Appends a puff at (x, y) that lives 25 to 37 frames (one random draw).
void add_smoke_puff(float x, float y);
