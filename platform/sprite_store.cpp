#include "platform/sprite_store.h"

#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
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

// A load into a process that never held as many pictures grows the heap by
// hundreds of megabytes, and each page faults on its first write: one fault
// per 4 KB, which a virtual machine makes dearer still (about 1.5 s for 300
// pieces' pictures). So the heap grows by the whole need at once, before a
// byte of it is written, and the new part is marked for huge pages: 512 times
// fewer faults. Memory the heap already holds free is used as before.
void make_room_for_pictures(size_t bytes) {
#if defined(__GLIBC__)
    constexpr size_t HUGE_PAGE = size_t(2) << 20;
    constexpr size_t MOST = size_t(1) << 30;
    const struct mallinfo2 held = mallinfo2();
    if (held.fordblks >= bytes || bytes > MOST) return;
    // Asking for more than all the heap holds free makes it grow by the
    // request and the pad; freed at once, the block joins the top. Past the
    // mmap threshold the request would not come from the heap.
    const size_t ask = held.fordblks + 4096;
    if (ask >= size_t(32) << 20) return;
    char* const before = static_cast<char*>(sbrk(0));
    mallopt(M_TOP_PAD, int(bytes - held.fordblks + HUGE_PAGE));
    // Through a volatile pointer: the compiler may drop a pair it sees unused.
    void* volatile block = malloc(ask);
    free(block);
    mallopt(M_TOP_PAD, 128 * 1024);  // glibc's default
    char* const after = static_cast<char*>(sbrk(0));
    const uintptr_t first = (uintptr_t(before) + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    const uintptr_t end = uintptr_t(after) & ~(HUGE_PAGE - 1);
    if (before != reinterpret_cast<char*>(-1) && end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)bytes;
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

namespace {
const KeyScan& key_scan(Sprite& sprite) {
    KeyScan& scan = sprite.key_scan;
    if (!scan.valid || scan.generation != sprite.picture.generation ||
        scan.key_colour != sprite.key_colour) {
        const std::vector<uint32_t>& pixels = sprite.picture.pixels;
        scan.any_keyed_out = any_not_fully_shown(pixels.data(), pixels.size(), sprite.key_colour);
        scan.any_partly_shown =
            scan.any_keyed_out && any_partly_shown(pixels.data(), pixels.size(), sprite.key_colour);
        scan.generation = sprite.picture.generation;
        scan.key_colour = sprite.key_colour;
        scan.valid = true;
    }
    return scan;
}
}  // namespace

bool sprite_shows_every_pixel(Sprite& sprite) {
    return !key_scan(sprite).any_keyed_out;
}

bool sprite_alpha_is_binary(Sprite& sprite) {
    return !key_scan(sprite).any_partly_shown;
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
