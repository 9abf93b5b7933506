// The world's edge for everything that flies: 100 pixels beyond the map on
// every side. Each projectile and effect pass deletes what lies outside.
#pragma once
#include "core/world.h"

constexpr float WORLD_MARGIN = 100.0f;

// Strict: a position exactly on a limit is inside. Not a number is inside
// too (every comparison fails), so passes that can meet one test it first.
inline bool outside_world(float x, float y) {
    return x > map_width + WORLD_MARGIN || x < -WORLD_MARGIN || y > map_height + WORLD_MARGIN ||
           y < -WORLD_MARGIN;
}
