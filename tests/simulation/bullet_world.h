// Bullets for the tests of the bullet pass, in the small worlds of
// soldier_world.h.
#pragma once
#include "core/records.h"

// Appended to bullet_list.
BulletRecord& add_bullet(float x, float y, float vx, float vy, int team = 1);
// The bullet's probe image in the shape the game ships: 3 x 3, all solid.
void make_point_probe();
// clear_soldier_world, bullets emptied too, and the point probe made.
void clear_bullet_world();
