/*
 * Draws everything from one mt19937, so the same seed replays the same images, pieces and changes.
 * Ground images sit at id + TERRAIN_IMAGE_BAND. Pieces in terrain_piece_list name those ids, so
 * they can point at images that were replaced, freed or never made. change_something mutates the
 * images or the records between frames. It calls note_edit after moving or resizing a record in
 * place. Records are written straight into the list, so any float value, including a value that is
 * not finite, is stored as given.
 */
#include "tests/simulation/random_pieces.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "tests/support/graphics_fixture.h"

#include "tools/worldgen/tie_coordinate.h"

namespace {

constexpr uint32_t MAGENTA = COLOUR_KEY_MAGENTA;
// Packed as low + 256 * middle + 65536 * high.
constexpr uint32_t ROCK = 90 + 70 * 256 + 40 * 65536;
constexpr uint32_t GRASS = 20 + 160 * 256 + 30 * 65536;

void append_piece(float x, float y, float id, float width, float height) {
    // Walks the cursor with next_element until it reports no more records, so add_element is
    // called from the list's end.
    reset_list(terrain_piece_list);
    while (next_element(terrain_piece_list)) {
    }
    TerrainPieceRecord* p = add_element(terrain_piece_list);
    // No checks are made, so NaN, infinite, negative and zero values go in as given.
    p->x = x, p->y = y, p->piece_id = id, p->width = width, p->height = height;
}

}  // namespace

float RandomPieces::coordinate(float lo, float hi) {
    return worldgen::tie_coordinate(rng_, lo, hi);
}

void RandomPieces::make_probe_images() {
    const int numbers[3] = {SPRITE_PROBE_FEET, SPRITE_PROBE_FEET_HEAD, SPRITE_PROBE_SIDE};
    const int sizes[3][2] = {{19, 1}, {21, 1}, {1, 29}};
    for (int i = 0; i < 3; ++i) {
        const int w = sizes[i][0], h = sizes[i][1];
        // The key is either magenta or 0 (black).
        const uint32_t key = pick(0, 1) ? MAGENTA : 0;
        // With 1 a pixel is a hole one time in five; with 2 it is a hole three times in four.
        const int holes = pick(0, 2);  // none, a few, most
        std::vector<uint32_t> colours(size_t(w * h));
        for (uint32_t& c : colours) {
            const bool hole = holes == 1 ? pick(0, 4) == 0 : holes == 2 && pick(0, 3) != 0;
            // A hole takes the key colour. A solid pixel is ROCK under a black key and black (0)
            // under magenta.
            c = hole ? key : (key == 0 ? ROCK : 0);
        }
        test_support::make_sprite(numbers[i], w, h, colours);
        pf::set_sprite_transparent_colour(numbers[i], key);
    }
}

// Where a picture is made before it is packed as PNG and caught anew.
constexpr int SCRATCH_IMAGE = 9999;

void RandomPieces::make_ground_image(int id) {
    const int image = id + TERRAIN_IMAGE_BAND;
    // Widths around the 64-pixel words of the masks, and some big ones.
    const int widths[] = {1, 7, 63, 64, 65, 127, 128, 129, 200, 333};
    // One time in five the width is anything from 1 to 400; otherwise it comes from the list.
    const int w = pick(0, 4) == 0 ? pick(1, 400) : widths[pick(0, 9)];
    const int h = pick(1, 300);
    const int kind = pick(0, 5);
    // Only kind 5 uses an arbitrary 24-bit key.
    const uint32_t key = kind == 5 ? uint32_t(pick(0, 0xFFFFFF)) : MAGENTA;
    // Noise is drawn on a scratch sprite, encoded as PNG and caught into the real image number, so
    // the loading path is exercised. The scratch sprite is freed before the catch.
    if (kind == 0) {  // noise, loaded from a file in memory
        std::vector<uint32_t> colours(size_t(w) * size_t(h));
        const int solid_in = pick(2, 20);
        // A pixel is solid with chance 1 / (solid_in + 1); for example, solid_in 2 gives one in
        // three.
        for (uint32_t& c : colours) c = pick(0, solid_in) == 0 ? ROCK : key;
        test_support::make_sprite(SCRATCH_IMAGE, w, h, colours);
        const std::vector<uint8_t> png = pf::encode_sprite_png(SCRATCH_IMAGE);
        pf::free_sprite(SCRATCH_IMAGE);
        pf::catch_sprite(image, png.data(), png.size());
        pf::set_sprite_transparent_colour(image, key);
        return;
    }
    // Kind 4 stops right after this line and stays wholly solid. If drawing cannot start, the
    // image also stays black.
    pf::create_sprite(image, w, h);  // black: all solid under magenta
    pf::set_sprite_transparent_colour(image, key);
    if (kind == 4) return;
    if (!pf::start_drawing(pf::sprite_output(image))) return;
    if (kind == 1 || kind == 5) {  // ground from a row down, with a post on it
        // top = 0 gives all grass and top = h gives all key. The post is drawn from top - 20, so
        // near the top it starts above the image.
        const int top = pick(0, h);
        pf::draw_box(0, 0, w, top, key);
        pf::draw_box(0, top, w, h - top, GRASS);
        pf::draw_box(pick(0, w), top - 20, pick(1, 20), 20, ROCK);
    } else if (kind == 2) {  // discs and lines in the air
        pf::draw_box(0, 0, w, h, key);
        for (int i = pick(1, 8); i > 0; --i)
            pf::draw_circle(pick(0, w), pick(0, h), pick(0, 40), ROCK);
        // Line ends may fall up to 10 pixels outside the image on any side.
        for (int i = pick(0, 4); i > 0; --i)
            pf::draw_line_to(pick(-10, w + 10), pick(-10, h + 10), pick(-10, w + 10),
                             pick(-10, h + 10), GRASS);
    } else {  // nothing solid at all
        pf::draw_box(0, 0, w, h, key);
    }
    pf::stop_drawing();
}

void RandomPieces::add_piece(int ids, float x0, float y0, float x1, float y1) {
    // For a half id, lrint rounds to the even neighbour under the default rounding mode: 2.5
    // becomes 2 and 3.5 becomes 4.
    float id = float(pick(1, ids));
    if (pick(0, 15) == 0) id += 0.5f;                        // rounds to the even neighbour
    // Ids ids + 1 to ids + 6 get no ground image from make_ground_image.
    if (pick(0, 30) == 0) id = float(ids + 1 + pick(0, 5));  // no images
    const int image = int(std::lrint(id)) + TERRAIN_IMAGE_BAND;
    float w = float(pf::sprite_width(image)), h = float(pf::sprite_height(image));
    // One time in seven the box is drawn apart from the image's size.
    if (pick(0, 6) == 0) w = coordinate(0, 400), h = coordinate(0, 300);
    append_piece(coordinate(x0, x1), coordinate(y0, y1), id, w, h);
}

void RandomPieces::add_odd_pieces() {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    append_piece(nan, 100, 1, 50, 50);
    append_piece(100, 100, 1, inf, 50);
    append_piece(-inf, -inf, 1, inf, inf);
    // 3.0e9 lies beyond any int32.
    append_piece(3.0e9f, 200, 1, 100, 100);
    append_piece(-1.0e38f, -1.0e38f, 1, 3.0e38f, 3.0e38f);
    append_piece(0, 0, 2, 20000, 20000);  // too big for the cells
    append_piece(400, 300, 3, -120, -80);
    append_piece(500, 300, 3, 0, 0);
}

void RandomPieces::draw_into_ground(int id) {
    const int image = id + TERRAIN_IMAGE_BAND;
    const int w = pf::sprite_width(image), h = pf::sprite_height(image);
    // An image whose width reads 0 is skipped, so pick(0, w - 1) is never asked for an empty
    // range.
    if (w == 0) return;
    const uint32_t key = pf::sprite_transparent_colour(image);
    switch (pick(0, 4)) {
        case 0:  // a crater
            if (pf::start_drawing(pf::sprite_output(image))) {
                // Drawing in the key colour turns the disc's pixels transparent.
                pf::draw_circle(pick(0, w), pick(0, h), pick(1, 30), key);
                pf::stop_drawing();
            }
            break;
        case 1:  // a blood stain
            for (int i = pick(1, 20); i > 0; --i)
                pf::set_sprite_pixel(image, pick(0, w - 1), pick(0, h - 1), 0x0000C0);
            break;
        case 2:  // a plotted point, a box, a text
            if (pf::start_drawing(pf::sprite_output(image))) {
                pf::plot(pick(0, w), pick(0, h), ROCK);
                pf::draw_box(pick(-5, w), pick(-5, h), pick(1, 40), pick(1, 40),
                             pick(0, 1) ? key : ROCK);
                pf::set_drawing_mode(pick(0, 1));
                pf::draw_text(pick(-5, w), pick(-5, h), "Ziemia", GRASS, key);
                pf::stop_drawing();
            }
            break;
        case 3:  // holes everywhere
            for (int i = pick(1, 200); i > 0; --i)
                pf::set_sprite_pixel(image, pick(0, w - 1), pick(0, h - 1),
                                     pick(0, 1) ? key : ROCK);
            break;
        default:  // a line
            if (pf::start_drawing(pf::sprite_output(image))) {
                pf::draw_line(pick(0, w), pick(0, h), pick(-50, 50), pick(-50, 50), key);
                pf::stop_drawing();
            }
    }
}

void RandomPieces::change_something(int ids, float x0, float y0, float x1, float y1) {
    // The piece is selected before the kind is known. delete_element in kind 10 removes this
    // selected record.
    const int count = count_list(terrain_piece_list);
    // Kinds 0 to 3 draw into an image (four chances in twelve). Kind 4 replaces an image, 5 frees
    // or rekeys one, 6 and 7 move a piece, 8 resizes it, 9 adds one, 10 deletes one and 11 changes
    // the id. On an empty list, the kinds that need a piece do nothing.
    const int kind = pick(0, 11);
    TerrainPieceRecord* p =
        count > 0 ? select_element(terrain_piece_list, pick(0, count - 1)) : nullptr;
    if (kind <= 3) {
        draw_into_ground(pick(1, ids));
    } else if (kind == 4) {
        make_ground_image(pick(1, ids));  // replaced, perhaps at another size
    } else if (kind == 5) {
        const int image = pick(1, ids) + TERRAIN_IMAGE_BAND;
        // One time in four the image is freed; otherwise it is rekeyed to magenta or ROCK.
        if (pick(0, 3) == 0)
            pf::free_sprite(image);
        else
            pf::set_sprite_transparent_colour(image, pick(0, 1) ? MAGENTA : ROCK);
    } else if (kind <= 7 && p) {  // moved, by a little or far, an edit counted as the editor does
        // Half the moves are within 3 pixels and half within 300.
        p->x += pick(0, 1) ? coordinate(-3, 3) : coordinate(-300, 300);
        p->y += coordinate(-3, 3);
        note_edit(terrain_piece_list);
    } else if (kind == 8 && p) {
        p->width = coordinate(0, 400);
        if (pick(0, 1)) p->height = coordinate(0, 300);
        note_edit(terrain_piece_list);
    } else if (kind == 9) {
        add_piece(ids, x0, y0, x1, y1);
    } else if (kind == 10 && p) {
        delete_element(terrain_piece_list);
    } else if (p) {
        // Points the piece at another id's images.
        p->piece_id = float(pick(1, ids));
    }
}
