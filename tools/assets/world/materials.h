// Seamless material textures for the triangle terrain. The triangles stretch
// half of a texture over themselves, so the pictures are even in detail, with
// no large single features, and tile in both directions. They are drawn
// without a colour key, and the game keys such textures on black, so no pixel
// is pure black.
#pragma once
#include "tools/assets/world/paint.h"

namespace world {

constexpr int kTextureSize = 256;
constexpr int kWaterFrames = 5;

Canvas rock_texture();
// The same picture, made once per run (the terrain sets paint with it too).
const Canvas& shared_rock_texture();
Canvas grass_texture();
Canvas ice_texture();
Canvas sand_texture();
Canvas stones_texture();
// Frame 0 to 4 of the looping water animation.
Canvas water_texture(int frame);

// Relief lighting from the top-left over a wrapping height field (one value
// per texture pixel): 1 + strength * slope towards the light.
float relief(const std::vector<float>& h, int x, int y, float strength);
// Raises every channel to at least `floor` so that nothing is keyed away.
void lift_blacks(Canvas& c, int floor);

}  // namespace world
