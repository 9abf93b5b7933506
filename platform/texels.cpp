/*
 * Decides which pixels of a colour-keyed picture are hidden and builds the texels shown in their
 * place. A pixel is hidden when its colour equals the key or its alpha is 0. The two scans stop at
 * the first pixel that answers them, and make_keyed_texels copies shown pixels unchanged while
 * giving each hidden one the mean colour of its shown 3x3 neighbours at alpha 0.
 */
#include "platform/texels.h"

#include "platform/picture.h"

namespace pf {

bool is_keyed_out(uint32_t pixel, uint32_t key_colour) {
    // The key must already be masked to its colour bits, as every caller here does first.
    return (pixel & PIXEL_COLOUR_MASK) == key_colour || (pixel >> 24) == 0;
}

bool any_not_fully_shown(const uint32_t* pixels, uint64_t count, uint32_t key_colour) {
    key_colour &= PIXEL_COLOUR_MASK;
    for (uint64_t i = 0; i < count; ++i)
        if (is_keyed_out(pixels[i], key_colour) || (pixels[i] >> 24) != 0xFF) return true;
    return false;
}

bool any_partly_shown(const uint32_t* pixels, uint64_t count, uint32_t key_colour) {
    key_colour &= PIXEL_COLOUR_MASK;
    for (uint64_t i = 0; i < count; ++i) {
        const uint32_t alpha = pixels[i] >> 24;
        if (alpha != 0 && alpha != 0xFF && (pixels[i] & PIXEL_COLOUR_MASK) != key_colour)
            return true;
    }
    return false;
}

namespace {

uint32_t bled_colour(const uint32_t* pixels, int width, int height, uint32_t key_colour, int x,
                     int y) {
    // Sums of at most nine channels of 255 fit easily in 32 bits; the centre pixel is hidden, so
    // only neighbours count.
    uint32_t r = 0, g = 0, b = 0, count = 0;
    for (int ny = y - 1; ny <= y + 1; ++ny) {
        if (ny < 0 || ny >= height) continue;
        const uint32_t* row = pixels + int64_t(ny) * width;
        for (int nx = x - 1; nx <= x + 1; ++nx) {
            if (nx < 0 || nx >= width) continue;
            uint32_t p = row[nx];
            if (is_keyed_out(p, key_colour)) continue;
            r += p & 0xFF;
            g += (p >> 8) & 0xFF;
            b += (p >> 16) & 0xFF;
            ++count;
        }
    }
    // A hidden pixel with no shown neighbour becomes 0; neighbours (255,0,0) and (0,0,255) average
    // to (127,0,127).
    if (count == 0) return 0;
    return (r / count) | (g / count) << 8 | (b / count) << 16;  // alpha 0
}

}  // namespace

void make_keyed_texels(const uint32_t* pixels, int width, int height, uint32_t key_colour, int x0,
                       int y0, int x1, int y1, uint32_t* out) {
    key_colour &= PIXEL_COLOUR_MASK;
    for (int y = y0; y < y1; ++y) {
        const uint32_t* row = pixels + int64_t(y) * width;
        for (int x = x0; x < x1; ++x) {
            uint32_t p = row[x];
            *out++ = is_keyed_out(p, key_colour)
                         ? bled_colour(pixels, width, height, key_colour, x, y)
                         : p;
        }
    }
}

}  // namespace pf
