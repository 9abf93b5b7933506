// Pixel-exact overlap of two placed sprites. Called for every probe of every
// soldier against the terrain pieces near him in each frame, so it allocates
// nothing once the sprites' solid masks are made and stops at the first
// shared visible pixel. It compares 64 pixels at a time on the masks; the
// plain per-pixel test on the CPU images stays beside it, and both give the
// same answer for any placement.
#include <algorithm>

#include "platform/screen.h"
#include "platform/sprite_store.h"
#include "platform/sprites.h"

namespace pf {

namespace {

struct Overlap {
    int64_t x0, y0, x1, y1;  // [x0, x1) x [y0, y1), screen coordinates
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

Overlap overlap_of(const Picture& pa, int xa, int ya, const Picture& pb, int xb, int yb) {
    return {std::max<int64_t>(xa, xb), std::max<int64_t>(ya, yb),
            std::min<int64_t>(int64_t(xa) + pa.width, int64_t(xb) + pb.width),
            std::min<int64_t>(int64_t(ya) + pa.height, int64_t(yb) + pb.height)};
}

// Made when the pixels or the key changed since the mask was made.
const SolidMask& solid_mask(Sprite& sprite) {
    SolidMask& mask = sprite.solid_mask;
    if (mask.made && mask.generation == sprite.picture.generation &&
        mask.key_colour == sprite.key_colour)
        return mask;
    const Picture& p = sprite.picture;
    mask.words_per_row = (int64_t(p.width) + 63) / 64 + 1;
    mask.bits.assign(size_t(mask.words_per_row * p.height), 0);
    const uint32_t key = sprite.key_colour;
    for (int64_t y = 0; y < p.height; ++y) {
        const uint32_t* row = p.pixels.data() + y * p.width;
        uint64_t* bits = mask.bits.data() + y * mask.words_per_row;
        for (int64_t x = 0; x < p.width; ++x)
            if ((row[x] & PIXEL_COLOUR_MASK) != key) bits[x >> 6] |= uint64_t{1} << (x & 63);
    }
    mask.made = true;
    mask.generation = sprite.picture.generation;
    mask.key_colour = key;
    return mask;
}

// The 64 pixels of a mask row from pixel `at` on; bits past the row's end
// are 0 (the spare word), so only a start inside the row is asked for.
uint64_t window(const uint64_t* row, int64_t at) {
    const int64_t word = at >> 6, shift = at & 63;
    if (shift == 0) return row[word];
    return (row[word] >> shift) | (row[word + 1] << (64 - shift));
}

bool masks_meet(const SolidMask& ma, int xa, int ya, const SolidMask& mb, int xb, int yb,
                const Overlap& o) {
    const int64_t width = o.x1 - o.x0;
    const int64_t from_a = o.x0 - xa, from_b = o.x0 - xb;
    for (int64_t y = o.y0; y < o.y1; ++y) {
        const uint64_t* row_a = ma.bits.data() + (y - ya) * ma.words_per_row;
        const uint64_t* row_b = mb.bits.data() + (y - yb) * mb.words_per_row;
        for (int64_t i = 0; i < width; i += 64) {
            uint64_t both = window(row_a, from_a + i) & window(row_b, from_b + i);
            if (width - i < 64) both &= (uint64_t{1} << (width - i)) - 1;
            if (both) return true;
        }
    }
    return false;
}

}  // namespace

int sprite_pixel_collision(int a, int xa, int ya, int b, int xb, int yb) {
    if (!screen::active()) return 0;
    Sprite* sa = find_sprite(a);
    Sprite* sb = find_sprite(b);
    if (!sa || !sb) return 0;
    const Overlap o = overlap_of(sa->picture, xa, ya, sb->picture, xb, yb);
    if (o.empty()) return 0;
    const SolidMask& ma = solid_mask(*sa);
    const SolidMask& mb = solid_mask(*sb);
    return masks_meet(ma, xa, ya, mb, xb, yb, o) ? 1 : 0;
}

void make_solid_mask(int n) {
    if (Sprite* sprite = find_sprite(n)) solid_mask(*sprite);
}

int sprite_pixel_collision_plain(int a, int xa, int ya, int b, int xb, int yb) {
    if (!screen::active()) return 0;
    const Sprite* sa = find_sprite(a);
    const Sprite* sb = find_sprite(b);
    if (!sa || !sb) return 0;
    const Picture& pa = sa->picture;
    const Picture& pb = sb->picture;
    const Overlap o = overlap_of(pa, xa, ya, pb, xb, yb);
    if (o.empty()) return 0;
    const uint32_t key_a = sa->key_colour, key_b = sb->key_colour;
    const int64_t width = o.x1 - o.x0;
    for (int64_t y = o.y0; y < o.y1; ++y) {
        const uint32_t* row_a = pa.pixels.data() + (y - ya) * pa.width + (o.x0 - xa);
        const uint32_t* row_b = pb.pixels.data() + (y - yb) * pb.width + (o.x0 - xb);
        for (int64_t i = 0; i < width; ++i)
            if ((row_a[i] & PIXEL_COLOUR_MASK) != key_a && (row_b[i] & PIXEL_COLOUR_MASK) != key_b)
                return 1;
    }
    return 0;
}

}  // namespace pf
