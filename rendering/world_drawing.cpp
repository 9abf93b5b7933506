#include "rendering/world_drawing.h"

#include "core/images.h"
#include "platform/sprites.h"

// The sky image is the screen's only clear; the other layers come with the
// world's drawing passes.
void draw_world() { pf::display_sprite(SPRITE_SKY, 0, 0); }
