/*
 * Builds the small worlds the projectile tests run in. clear_projectile_world resets the soldier
 * world, empties the projectile and effect lists, makes keyed probe sprites and sets the world
 * running. The add_ helpers put grenades, pickups and terrain pieces whose extra layers are flat
 * colour boxes into the world. sprite_pixels reads a sprite back so that tests can compare images.
 */
#include "tests/simulation/projectile_world.h"

#include "platform/drawing.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "tests/simulation/soldier_world.h"

namespace {

template <class R>
R& append(WorldList<R>& list) {
    // Selects the last record, index count - 1 (that is -1 on an empty list), before add_element
    // is called.
    select_element(list, int64_t{count_list(list)} - 1);
    return *add_element(list);
}

void make_keyed_image(int number, int width, int height, uint32_t colour) {
    pf::create_sprite(number, width, height);
    // The whole box is filled with colour, so nothing is transparent until pixels are later set to
    // magenta.
    pf::set_sprite_transparent_colour(number, COLOUR_KEY_MAGENTA);
    if (pf::start_drawing(pf::sprite_output(number))) {
        pf::draw_box(0, 0, width, height, colour);
        pf::stop_drawing();
    }
}

}  // namespace

void clear_projectile_world() {
    clear_soldier_world();
    make_probe_images();
    clear_list(grenade_list);
    clear_list(guided_missile_list);
    clear_list(smoke_list);
    clear_list(bullet_list);
    clear_list(corpse_list);
    clear_list(blood_list);
    // 3 x 3 point; the rocket's 8 x 6 with its corners keyed out.
    make_keyed_image(SPRITE_PROBE_POINT, 3, 3, 0x28C828);
    make_keyed_image(SPRITE_PROBE_ROCKET, 8, 6, 0x28C828);
    // Keys out the four corners (0,0), (0,5), (7,0) and (7,5).
    for (int x : {0, 7})
        for (int y : {0, 5}) pf::set_sprite_pixel(SPRITE_PROBE_ROCKET, x, y, COLOUR_KEY_MAGENTA);
    simulation_running = 1;
}

uint32_t layer_colour(int layer) {
    // Layer 2 gives rgb(20, 80, 60) and layer 4 gives rgb(40, 160, 60), so each layer has its own
    // colour.
    return pf::rgb(10 * layer, 40 * layer, 60);
}

TerrainPieceRecord& add_layered_piece(int piece_id, float x, float y, int width, int height,
                                      int ground_row) {
    TerrainPieceRecord& piece = add_ground_piece(piece_id, x, y, width, height, ground_row);
    for (int layer = 2; layer <= 4; ++layer)
        make_keyed_image(piece_id + layer * TERRAIN_IMAGE_BAND, width, height, layer_colour(layer));
    return piece;
}

GrenadeRecord& add_grenade(float x, float y, float heading, float fall, float fuse) {
    GrenadeRecord& g = append(grenade_list);
    g.x = x;
    g.y = y;
    g.heading = heading;
    g.fall = fall;
    g.fuse = fuse;
    return g;
}

PickupRecord& add_pickup(float x, float y) {
    PickupRecord& p = append(pickup_list);
    p.x = x;
    p.y = y;
    p.amount = 1;
    return p;
}

std::vector<uint32_t> sprite_pixels(int n) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < pf::sprite_height(n); ++y)
        for (int x = 0; x < pf::sprite_width(n); ++x) pixels.push_back(pf::sprite_pixel(n, x, y));
    return pixels;
}
