#include "rendering/world_drawing.h"

#include "platform/quads.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/numeric.h"
#include "core/world.h"

#include "rendering/decorations.h"
#include "rendering/effects_drawing.h"
#include "rendering/ladders.h"
#include "rendering/snow_drawing.h"
#include "rendering/terrain_pieces.h"
#include "rendering/triangles.h"
#include "rendering/units_drawing.h"
#include "rendering/visibility.h"

namespace {

void line(float x1, float y1, float x2, float y2) {
    pf::draw_line_to(to_int32(x1), to_int32(y1), to_int32(x2), to_int32(y2), MAP_BORDER_COLOUR);
}

// The world rectangle in the editor, drawn wherever it lies; the platform
// clips what is off the screen.
void draw_map_border() {
    line(scroll_x, scroll_y, scroll_x, map_height + scroll_y);
    line(scroll_x, scroll_y, map_width + scroll_x, scroll_y);
    line(scroll_x, scroll_y + map_height, map_width + scroll_x, map_height + scroll_y);
    line(scroll_x + map_width, scroll_y, map_width + scroll_x, map_height + scroll_y);
}

}  // namespace

// The sky is the screen's only clear: nothing else erases the last frame.
void draw_sky() {
    pf::display_sprite(SPRITE_SKY, 0, 0);
}

void draw_units_and_projectiles() {
    pf::begin_quads();
    draw_grenades();
    draw_mounted_guns();
    draw_guided_missiles();
    draw_helicopters();
    draw_soldiers();
    draw_explosions();
    draw_rockets();
}

// One quad batch: the units and projectiles, then the triangles over them,
// which close the batch.
void draw_world_3d() {
    draw_units_and_projectiles();
    draw_triangles();
}

// Without a 2D drawing on the back buffer the whole step is left out.
void draw_map_border_bullets_blood() {
    if (!pf::start_drawing(pf::screen_output())) return;
    if (editor_mode == 1) draw_map_border();
    draw_bullets_and_blood();
    pf::stop_drawing();
}

void draw_world() {
    // The hiding tests of this frame all see the triangles as they are now.
    prepare_line_of_sight();
    draw_sky();
    draw_back_decorations();
    update_and_draw_snow();
    draw_terrain_pieces_back();
    draw_ladders();
    draw_world_3d();
    draw_smoke_pickups_corpses();
    draw_map_border_bullets_blood();
    draw_front_decorations();
    draw_soldier_names();
    draw_terrain_pieces_front();
}
