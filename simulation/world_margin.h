// The world's edge for projectiles and effects: they live on until they are
// more than a margin beyond an edge of the map.
#pragma once
#include "core/world.h"

constexpr float WORLD_MARGIN = 100;

// Strict comparisons: a position exactly on a limit is inside. A position
// that is not a number lies within no limit, so it is outside and its record
// is removed instead of kept for good.
inline bool outside_world(float x, float y) {
    return !(x <= map_width + WORLD_MARGIN && x >= -WORLD_MARGIN &&
             y <= map_height + WORLD_MARGIN && y >= -WORLD_MARGIN);
}
