/*
 * Draws the title, then a track of four boxes, each one pixel inside the last, lightest outside
 * and darkest inside.
 */
#include "platform/drawing.h"

#include "core/world.h"

#include "menu/widgets.h"

void draw_step_slider(const text& title, int title_y, int knob_offset) {
    const int tx = panel_origin().x, ty = title_y + 20, tw = screen_width / 2;
    draw_page_heading(tx, title_y, title);
    pf::draw_box(tx - 1, ty - 1, tw + 2, 12, SLIDER_TRACK_COLOURS[0]);
    pf::draw_box(tx, ty, tw, 10, SLIDER_TRACK_COLOURS[1]);
    pf::draw_box(tx + 1, ty + 1, tw - 2, 8, SLIDER_TRACK_COLOURS[2]);
    pf::draw_box(tx + 2, ty + 2, tw - 4, 6, SLIDER_TRACK_COLOURS[3]);
    // The knob starts three pixels in, past the track's bevel.
    pf::draw_box(tx + knob_offset + 3, ty + 3, 20, 4, BLACK_COLOUR);
}
