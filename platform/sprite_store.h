// The numbered sprites, shared by the sprite, quad, drawing and PNG files.
#pragma once
#include <cstdint>

#include "platform/picture.h"

namespace pf {

struct Sprite {
    Picture picture;
    uint32_t key_colour = 0;  // r + 256 g + 65536 b; black until set
    bool texture_mode = false;
};

Sprite* find_sprite(int n);
// Puts the picture under n (taking its pixels), replacing what was there.
Sprite* store_sprite(int n, Picture&& picture, bool texture_mode);
void erase_sprite(int n);
// Destroys every sprite's GPU copies (the screen is going away).
void drop_sprite_textures();
void clear_sprites();

}  // namespace pf
