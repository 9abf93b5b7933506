/*
 * Builds small worlds inside a running headless game for the soldier tests. clear_soldier_world
 * resets settings, lists and map, so it runs before the add helpers. Each add helper moves its
 * global list's position to the end, adds a record there, fills it and returns it for further
 * edits. Sprites are made in code: the probe images, and one image per ground piece.
 */
#include "tests/simulation/soldier_world.h"

#include "platform/drawing.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "simulation/soldiers/soldier_requests.h"

namespace {

// Black everywhere, keyed on magenta: every pixel is part of the shape.
void make_solid_image(int number, int width, int height) {
    pf::create_sprite(number, width, height);
    pf::set_sprite_transparent_colour(number, COLOUR_KEY_MAGENTA);
}

}  // namespace

void clear_soldier_world() {
    // Defaults come first, so the map size, scroll and flags set below override them.
    set_default_settings();
    clear_list(soldier_list);
    clear_list(dormant_soldier_list);
    clear_list(helicopter_list);
    clear_list(triangle_list);
    clear_list(terrain_piece_list);
    clear_list(ladder_list);
    clear_list(rocket_list);
    clear_list(explosion_list);
    clear_list(pickup_list);
    clear_list(mounted_gun_list);
    reset_soldier_requests();
    map_width = 4000;
    map_height = 2000;
    scroll_x = 0;
    scroll_y = 0;
    free_camera = 1;
    blood_enabled = 0;
}

void make_probe_images() {
    make_solid_image(SPRITE_PROBE_FEET, 19, 1);
    make_solid_image(SPRITE_PROBE_FEET_HEAD, 21, 1);
    make_solid_image(SPRITE_PROBE_SIDE, 1, 29);
}

SoldierRecord& add_soldier(float x, float y, const std::string& name, int team) {
    reset_list(soldier_list);
    // Steps the list position past every record before adding; the loop body is empty by design.
    while (next_element(soldier_list)) {
    }
    SoldierRecord& s = *add_element(soldier_list);
    s.x = x;
    s.y = y;
    s.name = name;
    s.team = int8_t(team);
    s.health = 100;
    s.important = 1;
    s.route_step = -1;
    return s;
}

TriangleRecord& add_triangle(float x1, float y1, float x2, float y2, float x3, float y3,
                             int material) {
    reset_list(triangle_list);
    while (next_element(triangle_list)) {
    }
    TriangleRecord& t = *add_element(triangle_list);
    t.x1 = x1, t.y1 = y1, t.x2 = x2, t.y2 = y2, t.x3 = x3, t.y3 = y3;
    t.material = int8_t(material);
    return t;
}

// Corners (x - 1, y), (x + 1, y - 1) and (x, y + 1): an area of 1.5 with no
// whole pixel on its sides but the corners holds one pixel inside, and the
// corners' mean, the reference of the inside test, is that pixel.
TriangleRecord& add_point_triangle(float x, float y, int material) {
    // For (10, 20) the corners are (9, 20), (11, 19) and (10, 21); their mean is (10, 20).
    return add_triangle(x - 1, y, x + 1, y - 1, x, y + 1, material);
}

void add_rock_floor(float top_y, float left, float right) {
    // With the default bounds, the top side runs from -2000 to 6000, and the apex lies 3000 below
    // at x 2000.
    add_triangle(left, top_y, right, top_y, (left + right) / 2, top_y + 3000);
}

TerrainPieceRecord& add_ground_piece(int piece_id, float x, float y, int width, int height,
                                     int ground_row) {
    // Piece images are numbered by offsetting piece_id by TERRAIN_IMAGE_BAND.
    const int image = piece_id + TERRAIN_IMAGE_BAND;
    make_solid_image(image, width, height);
    // A ground_row of 0 keeps the whole image solid. Otherwise the top rows are painted in the key
    // colour, which makes them transparent. If drawing cannot start, the image stays fully solid.
    if (ground_row > 0 && pf::start_drawing(pf::sprite_output(image))) {
        pf::draw_box(0, 0, width, ground_row, COLOUR_KEY_MAGENTA);
        pf::stop_drawing();
    }
    reset_list(terrain_piece_list);
    while (next_element(terrain_piece_list)) {
    }
    TerrainPieceRecord& p = *add_element(terrain_piece_list);
    p.x = x;
    p.y = y;
    p.piece_id = float(piece_id);
    p.width = float(width);
    p.height = float(height);
    return p;
}

LadderRecord& add_ladder(float x, float y, float width, float height) {
    reset_list(ladder_list);
    while (next_element(ladder_list)) {
    }
    LadderRecord& l = *add_element(ladder_list);
    l.x = x, l.y = y, l.width = width, l.height = height;
    return l;
}
