// The ladders, drawn as line frames with rungs.
#pragma once
#include <cstdint>

#include "platform/drawing.h"

constexpr uint32_t LADDER_COLOUR = pf::rgb(224, 169, 31);

// Every ladder, no culling, in its own 2D drawing on the back buffer.
void draw_ladders();
