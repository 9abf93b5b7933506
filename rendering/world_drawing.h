// The drawing of the world, layer by layer, once per frame.
#pragma once
#include <cstdint>

#include "platform/drawing.h"

constexpr uint32_t MAP_BORDER_COLOUR = pf::rgb(244, 152, 11);

// Every layer of the world from the sky to the terrain pieces' covers, in
// every frame whatever the state flags.
void draw_world();

// Its steps, in the order draw_world runs them.
void draw_sky();
void draw_world_3d();
// The first part of draw_world_3d: a quad batch opened, the units and
// projectiles put in it, the batch left open for the triangles.
void draw_units_and_projectiles();
void draw_map_border_bullets_blood();
