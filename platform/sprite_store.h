// The numbered sprites, shared by the sprite, quad, drawing and PNG files.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/picture.h"

namespace pf {

// One bit per pixel of a sprite, set where the pixel is not the key colour,
// for the pixel collision. Each row has a spare zero word at its end so that a
// 64-bit window may start at any pixel of the row. Made from the pixels of
// one picture generation under one key colour, and made anew when either
// changed. A replaced sprite starts without one.
struct SolidMask {
    std::vector<uint64_t> bits;
    int64_t words_per_row = 0;
    bool made = false;
    uint64_t generation = 0;
    uint32_t key_colour = 0;
};

// The PNG form of a sprite's pixels, kept between saves: it stands for the
// pixels as they were at picture generation `generation`, so any later write
// into the picture makes it stale. A replaced sprite starts without one.
struct SavedPng {
    std::vector<uint8_t> bytes;
    uint64_t generation = 0;
    bool valid = false;
};

// Whether the picture, at picture generation `generation` and under
// `key_colour`, holds any keyed-out pixel.
struct KeyScan {
    bool valid = false;
    uint64_t generation = 0;
    uint32_t key_colour = 0;
    bool any_keyed_out = true;
    bool any_partly_shown = true;  // a shown pixel of alpha 1 to 254
};

struct Sprite {
    Picture picture;
    uint32_t key_colour = 0;  // r + 256 g + 65536 b; black until set
    bool texture_mode = false;
    // What is made from the pixels, each kept while picture.generation (which
    // every write into the pixels bumps) and the key colour stay as they were.
    SolidMask solid_mask;
    SavedPng png;
    KeyScan key_scan;
};

// True when every pixel of the sprite shows under its key colour: then its
// keyed texture equals its opaque one.
bool sprite_shows_every_pixel(Sprite& sprite);
// True when every pixel of its keyed texture has alpha 0 or 255: drawn
// texel by texel at full alpha, it then replaces a pixel or leaves it.
bool sprite_alpha_is_binary(Sprite& sprite);

// The kept PNG when it still shows the pixels; null otherwise.
inline const std::vector<uint8_t>* current_png(const Sprite& sprite) {
    return sprite.png.valid && sprite.png.generation == sprite.picture.generation
               ? &sprite.png.bytes
               : nullptr;
}

Sprite* find_sprite(int n);
// Puts the picture under n (taking its pixels), replacing what was there.
Sprite* store_sprite(int n, Picture&& picture, bool texture_mode);
void erase_sprite(int n);
void erase_sprites(int first, int last);
// Destroys every sprite's GPU copies (the screen is going away).
void drop_sprite_textures();
void clear_sprites();

}  // namespace pf
