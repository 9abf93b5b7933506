// Sprites as numbered pictures: making, loading, keys and pixel access.
#include "platform/sprites.h"

#include <utility>

#include "platform/image_io.h"
#include "platform/screen.h"
#include "platform/sprite_store.h"

namespace pf {

namespace {
// With no active screen every number reads as empty, so the getters below return 0 and the setters
// and loaders do nothing.
Sprite* live_sprite(int n) {
    return screen::active() ? find_sprite(n) : nullptr;
}
}  // namespace

// A failed load leaves whatever sprite n held before untouched: only a
// readable image replaces it.
bool load_sprite(int n, const std::string& file, int mode) {
    if (!screen::active()) return false;
    Picture picture;
    if (!load_picture_file(file, picture)) return false;
    // store_sprite erases what n held and drops its textures only after the file was read; any
    // mode other than SPRITE_MODE_TEXTURE loads plain.
    store_sprite(n, std::move(picture), mode == SPRITE_MODE_TEXTURE);
    return true;
}

bool load_png_sprite(int n, const std::string& file, int mode) {
    if (!screen::active()) return false;
    Picture picture;
    if (!load_png_file(file, picture)) return false;
    store_sprite(n, std::move(picture), mode == SPRITE_MODE_TEXTURE);
    return true;
}

bool catch_sprite(int n, const uint8_t* data, size_t size) {
    if (!screen::active()) return false;
    Picture picture;
    if (!load_picture_memory(data, size, picture)) return false;
    // A sprite from memory always starts with texture mode off.
    store_sprite(n, std::move(picture), false);
    return true;
}

bool create_sprite(int n, int width, int height) {
    if (!screen::active()) return false;
    Picture picture;
    // make_black_picture decides which sizes are refused; a refusal leaves n as it was.
    if (!make_black_picture(picture, width, height)) return false;
    store_sprite(n, std::move(picture), false);
    return true;
}

void free_sprite(int n) {
    if (screen::active()) erase_sprite(n);
}

void free_sprites(int first, int last) {
    if (screen::active()) erase_sprites(first, last);
}

bool sprite_exists(int n) {
    return live_sprite(n) != nullptr;
}

int sprite_width(int n) {
    Sprite* sprite = live_sprite(n);
    return sprite ? sprite->picture.width : 0;
}

int sprite_height(int n) {
    Sprite* sprite = live_sprite(n);
    return sprite ? sprite->picture.height : 0;
}

void set_sprite_transparent_colour(int n, uint32_t colour) {
    Sprite* sprite = live_sprite(n);
    if (!sprite) return;
    colour &= PIXEL_COLOUR_MASK;
    // The key is masked before the comparison, so bits outside the colour never count as a change,
    // and setting the same colour again does not reach picture_key_changed.
    if (sprite->key_colour == colour) return;
    sprite->key_colour = colour;
    picture_key_changed(sprite->picture);
}

uint32_t sprite_transparent_colour(int n) {
    Sprite* sprite = live_sprite(n);
    return sprite ? sprite->key_colour : 0;
}

uint32_t sprite_pixel(int n, int x, int y) {
    Sprite* sprite = live_sprite(n);
    if (!sprite) return 0;
    const Picture& p = sprite->picture;
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return 0;
    // Pixels lie row by row, width per row: pixel (3, 2) of a 10-wide sprite is index 23; the
    // alpha bits are masked off.
    return p.pixels[size_t(y) * p.width + x] & PIXEL_COLOUR_MASK;
}

void set_sprite_pixel(int n, int x, int y, uint32_t colour) {
    Sprite* sprite = live_sprite(n);
    if (!sprite) return;
    Picture& p = sprite->picture;
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return;
    // A written pixel is always opaque, whatever alpha bits the colour carried; picture_changed
    // gets just the one-pixel rectangle it touched.
    p.pixels[size_t(y) * p.width + x] = (colour & PIXEL_COLOUR_MASK) | PIXEL_OPAQUE;
    picture_changed(p, x, y, x + 1, y + 1);
}

}  // namespace pf
