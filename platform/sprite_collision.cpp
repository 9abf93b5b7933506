// Pixel-exact overlap of two placed sprites on their CPU images. Called for
// every probe of every soldier against every terrain piece in each frame, so
// it allocates nothing and stops at the first shared visible pixel.
#include <algorithm>

#include "platform/screen.h"
#include "platform/sprite_store.h"
#include "platform/sprites.h"

namespace pf {

int sprite_pixel_collision(int a, int xa, int ya, int b, int xb, int yb) {
    if (!screen::active()) return 0;
    const Sprite* sa = find_sprite(a);
    const Sprite* sb = find_sprite(b);
    if (!sa || !sb) return 0;
    const Picture& pa = sa->picture;
    const Picture& pb = sb->picture;
    // The overlap of the placed rectangles, in screen coordinates.
    int64_t x0 = std::max<int64_t>(xa, xb), y0 = std::max<int64_t>(ya, yb);
    int64_t x1 = std::min<int64_t>(int64_t(xa) + pa.width, int64_t(xb) + pb.width);
    int64_t y1 = std::min<int64_t>(int64_t(ya) + pa.height, int64_t(yb) + pb.height);
    if (x1 <= x0 || y1 <= y0) return 0;
    const uint32_t key_a = sa->key_colour, key_b = sb->key_colour;
    const int64_t width = x1 - x0;
    for (int64_t y = y0; y < y1; ++y) {
        const uint32_t* row_a = pa.pixels.data() + (y - ya) * pa.width + (x0 - xa);
        const uint32_t* row_b = pb.pixels.data() + (y - yb) * pb.width + (x0 - xb);
        for (int64_t i = 0; i < width; ++i)
            if ((row_a[i] & PIXEL_COLOUR_MASK) != key_a && (row_b[i] & PIXEL_COLOUR_MASK) != key_b)
                return 1;
    }
    return 0;
}

}  // namespace pf
