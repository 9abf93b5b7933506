/*
 * Turns points, lines, boxes and discs into rectangles of pixels clipped to a ClipArea, appended
 * to the caller's vector. Points and line pixels go through add_pixel, which grows the previous
 * rectangle when a pixel extends a one-pixel-high row or a one-pixel-wide column, so a straight
 * run ends as one rectangle. Boxes give one rectangle and discs one per row. Coordinates are
 * widened to 64 bits, and one product to 128 bits, so sums near the int limits cannot overflow.
 */
#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pf {

namespace {

bool inside(int64_t x, int64_t y, ClipArea clip) {
    return x >= 0 && y >= 0 && x < clip.width && y < clip.height;
}

// Adds one pixel, growing the last rectangle when the pixel continues it
// along a row or a column (a line's pixels come in such runs).
void add_pixel(int x, int y, std::vector<PixelRect>& out) {
    if (!out.empty()) {
        PixelRect& last = out.back();
        // A 1x1 rectangle passes both this test and the column test below; the row is tried first.
        // Example: pixels (5,3), (6,3), (7,3) become {5,3,3,1}.
        if (last.h == 1 && y == last.y) {
            if (x == last.x + last.w) {
                ++last.w;
                return;
            }
            // A line walked leftwards or upwards reaches the pixel before the rectangle's start,
            // so the rectangle also grows backwards.
            if (x == last.x - 1) {
                --last.x;
                ++last.w;
                return;
            }
        }
        if (last.w == 1 && x == last.x) {
            if (y == last.y + last.h) {
                ++last.h;
                return;
            }
            if (y == last.y - 1) {
                --last.y;
                ++last.h;
                return;
            }
        }
    }
    out.push_back(PixelRect{x, y, 1, 1});
}

// The double's square root can be off by one for large v; the two loops correct it to the floor,
// for example 24 gives 4.
int64_t isqrt(int64_t v) {
    int64_t s = int64_t(std::sqrt(double(v)));
    while (s > 0 && s * s > v) --s;
    while ((s + 1) * (s + 1) <= v) ++s;
    return s;
}

}  // namespace

void raster_point(int x, int y, ClipArea clip, std::vector<PixelRect>& out) {
    if (inside(x, y, clip)) add_pixel(x, y, out);
}

void raster_line(int x1, int y1, int x2, int y2, bool with_end, ClipArea clip,
                 std::vector<PixelRect>& out) {
    const int64_t dx = int64_t(x2) - x1, dy = int64_t(y2) - y1;
    const int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const int64_t n = std::max(adx, ady);
    // Without the end pixel a zero-length line has last = -1 and draws nothing.
    const int64_t last = with_end ? n : n - 1;
    if (last < 0) return;
    if (n == 0) {
        raster_point(x1, y1, clip, out);
        return;
    }
    const bool x_major = adx >= ady;
    const int64_t major_start = x_major ? x1 : y1, minor_start = x_major ? y1 : x1;
    const int64_t major_step = (x_major ? dx : dy) < 0 ? -1 : 1;
    const int64_t minor_step = (x_major ? dy : dx) < 0 ? -1 : 1;
    const int64_t minor_delta = x_major ? ady : adx;
    const int64_t major_limit = x_major ? clip.width : clip.height;
    const int64_t minor_limit = x_major ? clip.height : clip.width;

    // Only the steps whose major coordinate lies inside the clip are walked,
    // so a line of any length costs at most one screen's width or height.
    int64_t first = 0, end = last;
    // Example: major_start -10, step +1, limit 100, last 200 gives first 10 (major 0) and end 109
    // (major 99).
    if (major_step > 0) {
        first = std::max<int64_t>(first, -major_start);
        end = std::min<int64_t>(end, major_limit - 1 - major_start);
    } else {
        // Example: major_start 150, step -1, limit 100 gives first 51 (major 99) and end at most
        // 150 (major 0).
        first = std::max<int64_t>(first, major_start - (major_limit - 1));
        end = std::min<int64_t>(end, major_start);
    }
    if (first > end) return;

    // minor offset of step i: floor((2 i d + n) / 2n), kept as quotient and remainder
    const int64_t two_n = 2 * n;
    // 2 * first * minor_delta can pass 64 bits for long lines. Example: dx 4, dy 1 gives offsets
    // 0, 0, 1, 1, 1; at i = 2, (4 + 4) / 8 is exactly 1, so the half rounds away from the start.
    __int128 numerator = __int128(2) * first * minor_delta + n;
    int64_t offset = int64_t(numerator / two_n);
    int64_t remainder = int64_t(numerator % two_n);
    for (int64_t i = first; i <= end; ++i) {
        int64_t major = major_start + major_step * i;
        int64_t minor = minor_start + minor_step * offset;
        // A minor coordinate off the clip skips only that pixel; the walk continues, because the
        // line may come back in.
        if (minor >= 0 && minor < minor_limit) {
            if (x_major)
                add_pixel(int(major), int(minor), out);
            else
                add_pixel(int(minor), int(major), out);
        }
        // Each step adds 2 * minor_delta to the numerator, carrying whole multiples of 2n into
        // offset, so no division happens inside the loop.
        remainder += 2 * minor_delta;
        while (remainder >= two_n) {
            remainder -= two_n;
            ++offset;
        }
    }
}

void raster_box(int x, int y, int width, int height, ClipArea clip, std::vector<PixelRect>& out) {
    if (width <= 0 || height <= 0) return;
    int64_t x0 = std::max<int64_t>(x, 0), y0 = std::max<int64_t>(y, 0);
    // Summed in 64 bits so x + width cannot overflow int.
    int64_t x1 = std::min<int64_t>(int64_t(x) + width, clip.width);
    int64_t y1 = std::min<int64_t>(int64_t(y) + height, clip.height);
    if (x1 <= x0 || y1 <= y0) return;
    out.push_back(PixelRect{int(x0), int(y0), int(x1 - x0), int(y1 - y0)});
}

void raster_disc(int x, int y, int radius, ClipArea clip, std::vector<PixelRect>& out) {
    if (radius < 0) return;
    const int64_t r = radius;
    int64_t row_first = std::max<int64_t>(int64_t(y) - r, 0);
    int64_t row_last = std::min<int64_t>(int64_t(y) + r, int64_t(clip.height) - 1);
    for (int64_t row = row_first; row <= row_last; ++row) {
        int64_t dy = row - y;
        // Half is the floor of the row's half-width. Example: radius 2 gives rows of 1, 3, 5, 3
        // and 1 pixels.
        int64_t half = isqrt(r * r - dy * dy);
        int64_t x0 = std::max<int64_t>(int64_t(x) - half, 0);
        // The end is exclusive, hence the + 1 that keeps the centre column.
        int64_t x1 = std::min<int64_t>(int64_t(x) + half + 1, clip.width);
        if (x1 > x0) out.push_back(PixelRect{int(x0), int(row), int(x1 - x0), 1});
    }
}

}  // namespace pf
