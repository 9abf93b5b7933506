// How the bullet pass finds what a bullet touches. The game's way looks only
// at the triangles, pieces and soldiers near the bullet, through grids, and
// remembers the triangles' answer for a bullet that has come to rest; the
// plain way walks every triangle, every piece and every soldier for every
// bullet and compares pixel by pixel. Both leave the same world (bullets,
// soldiers' health, the lists' current elements, the random numbers drawn);
// the way is chosen by SearchMethods::bullets (simulation/search_methods.h).
#pragma once
#include <cstdint>

// How many times the game's way has searched the triangles for a bullet
// since the program started. A bullet whose whole-pixel position stayed the
// same through its move is answered from memory while the triangles stay as
// they were, so a bullet at rest in the air costs no search.
int64_t bullet_triangle_searches();
