/*
 * Builds the pass benches' large map in two calls. add_surface_ground sets the map size and
 * appends the band of ground triangles. add_surface_pieces draws 30 shared piece images and places
 * 300 pieces on them. The caller's generator decides the ground lines, so the same seed gives the
 * same pieces.
 */
#include "bench/surface_map.h"

#include "platform/drawing.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "tools/worldgen/ground_band.h"

namespace bench {

namespace {

constexpr int PIECE_IMAGES = 30, PIECES = 300, PIECE_SIZE = 256;

// Only the first layer's image, n + TERRAIN_IMAGE_BAND, is made. Every image has the same ground
// colour, and the post is added only when asked.
void make_ground_image(int n, std::mt19937& rng, bool post) {
    const int image = n + TERRAIN_IMAGE_BAND;
    pf::create_sprite(image, PIECE_SIZE, PIECE_SIZE);
    pf::set_sprite_transparent_colour(image, COLOUR_KEY_MAGENTA);
    if (!pf::start_drawing(pf::sprite_output(image))) return;
    pf::draw_box(0, 0, PIECE_SIZE, PIECE_SIZE, COLOUR_KEY_MAGENTA);
    // The line is drawn only after drawing has started. When start_drawing fails, the generator is
    // not advanced.
    const int top = std::uniform_int_distribution<int>(60, 180)(rng);
    pf::draw_box(0, top, PIECE_SIZE, PIECE_SIZE - top, pf::rgb(90, 70, 40));
    if (post) pf::draw_box(PIECE_SIZE / 2, top - 40, 20, 40, pf::rgb(90, 70, 40));
    pf::stop_drawing();
}

}  // namespace

void add_surface_ground() {
    map_width = SURFACE_MAP_WIDTH, map_height = SURFACE_MAP_HEIGHT;
    // Rows 0, 3, 6 and so on take material 7; all other rows take 1.
    worldgen::add_ground_band(400, 100, 25, [](int, int r) { return r % 3 == 0 ? 7 : 1; });
}

void add_surface_pieces(std::mt19937& rng, bool posts) {
    for (int n = 1; n <= PIECE_IMAGES; ++n) make_ground_image(n, rng, posts);
    for (int i = 0; i < PIECES; ++i) {
        TerrainPieceRecord* p = add_element(terrain_piece_list);
        // Pieces are spaced 40000 / 300 apart, about 133.3 pixels.
        p->x = float(i) * (SURFACE_MAP_WIDTH / PIECES);
        p->y = worldgen::wavy_surface(p->x) - 200;
        // Piece i uses image 1 + i % 30, so pieces 0, 30 and 60 share image 1.
        p->piece_id = float(1 + i % PIECE_IMAGES);
        p->width = p->height = PIECE_SIZE;
    }
}

}  // namespace bench
