#include "platform/sprite_store.h"

#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/internal.h"
#include "platform/numbered_store.h"
#include "platform/texels.h"

namespace pf {

namespace {

NumberedStore<Sprite> sprites;

}  // namespace

namespace internal {

// A load frees the pictures of every terrain piece and makes as many anew
// right after. glibc would hand the freed memory back to the system at once
// (pictures are large blocks), and faulting fresh pages in costs more than
// decoding the pictures; so the process keeps the memory it frees for its
// next pictures.
void picture_memory_set_up() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
#endif
}

}  // namespace internal

Sprite* find_sprite(int n) {
    return sprites.find(n);
}

Sprite* store_sprite(int n, Picture&& picture, bool texture_mode) {
    erase_sprite(n);
    Sprite& sprite = sprites.make(n);
    sprite.picture.width = picture.width;
    sprite.picture.height = picture.height;
    sprite.picture.pixels = std::move(picture.pixels);
    sprite.texture_mode = texture_mode;
    drop_textures(picture);
    return &sprite;
}

bool sprite_shows_every_pixel(Sprite& sprite) {
    KeyScan& scan = sprite.key_scan;
    if (!scan.valid || scan.generation != sprite.picture.generation ||
        scan.key_colour != sprite.key_colour) {
        scan.any_keyed_out = any_not_fully_shown(sprite.picture.pixels.data(),
                                                 sprite.picture.pixels.size(), sprite.key_colour);
        scan.generation = sprite.picture.generation;
        scan.key_colour = sprite.key_colour;
        scan.valid = true;
    }
    return !scan.any_keyed_out;
}

void erase_sprite(int n) {
    if (Sprite* old = sprites.find(n)) {
        drop_textures(old->picture);
        sprites.erase(n);
    }
}

void erase_sprites(int first, int last) {
    sprites.erase_between(first, last, [](Sprite& old) { drop_textures(old.picture); });
}

void drop_sprite_textures() {
    sprites.for_each([](Sprite& sprite) { drop_textures(sprite.picture); });
}

void clear_sprites() {
    drop_sprite_textures();
    sprites.clear();
}

}  // namespace pf
