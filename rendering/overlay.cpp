/*
 * Opens the overlays' 2D drawing on the screen output in drawing mode 1 with the two overlay
 * colours, and draws the pointer sprite centred on the mouse position.
 */
#include "rendering/overlay.h"

#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

bool begin_overlay_drawing() {
    if (!pf::start_drawing(pf::screen_output())) return false;
    pf::set_drawing_mode(1);
    pf::set_back_colour(UI_BACK_COLOUR);
    pf::set_front_colour(UI_FRONT_COLOUR);
    return true;
}

void draw_mouse_cursor() {
    pf::display_transparent_sprite(SPRITE_MOUSE_CURSOR,
                                   mouse_x - pf::sprite_width(SPRITE_MOUSE_CURSOR) / 2,
                                   mouse_y - pf::sprite_height(SPRITE_MOUSE_CURSOR) / 2);
}
