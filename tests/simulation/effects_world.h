// Small worlds for the tests of blood, corpses, smoke and explosions, built
// on the soldier worlds (soldier_world.h): the effect lists emptied, the
// blood probe and the corpse images in the shapes the game ships, and
// records added at the end of their lists.
#pragma once
#include <cstdint>

#include "core/records.h"

// clear_soldier_world, the four effect lists and the rockets emptied, the
// effect images made, blood on.
void clear_effects_world();

// The front image (layer 3) of piece piece_id, width x height, all white.
void make_front_image(int piece_id, int width, int height);

BloodDropRecord& add_drop(float x, float y, float direction, float vertical_speed);
CorpseRecord& add_corpse(float x, float y, int variant = 1, int age = 0);
SmokeRecord& add_smoke(float x, float y, int life);
ExplosionRecord& add_explosion(float x, float y, int frame);

constexpr uint32_t WHITE = 0xFFFFFF;
// The corpse images are 46 x 15 with the body on the bottom row.
constexpr int CORPSE_IMAGE_HEIGHT = 15;
