// The numbered sprites, shared by the sprite, quad, drawing and PNG files.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/picture.h"

namespace pf {

// The PNG form of a sprite's pixels, kept between saves: it stands for the
// pixels as they were at picture generation `generation`, so any later write
// into the picture makes it stale. A replaced sprite starts without one.
struct SavedPng {
    std::vector<uint8_t> bytes;
    uint64_t generation = 0;
    bool valid = false;
};

struct Sprite {
    Picture picture;
    uint32_t key_colour = 0;  // r + 256 g + 65536 b; black until set
    bool texture_mode = false;
    SavedPng png;
};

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
// Destroys every sprite's GPU copies (the screen is going away).
void drop_sprite_textures();
void clear_sprites();

}  // namespace pf
