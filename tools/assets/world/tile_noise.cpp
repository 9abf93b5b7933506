/*
 * Builds tileable noise from an integer lattice hash. hash_unit turns the hash into [0, 1),
 * tile_value blends it smoothly, tile_fbm stacks octaves, and tile_cells finds nearest jittered
 * points. Seams vanish because lattice indices are wrapped by cells before hashing.
 */
#include "tools/assets/world/tile_noise.h"

#include <cmath>

namespace world {

// Coordinates and seed are multiplied, combined with xor, then mixed by shift-multiply steps.
uint32_t hash3(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// The top 24 bits over 2^24 give [0, 1).
float hash_unit(int x, int y, uint32_t seed) {
    return float(hash3(x, y, seed) >> 8) / 16777216.0f;
}

namespace {

// Smoothstep has zero slope at 0 and 1, so cell borders show no creases.
float smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

// Example: size 64, cells 4, x = 40 gives fx 2.5, ix 2 and tx 0.5. Cell index 4 wraps to 0, so x =
// size matches x = 0.
float tile_value(float x, float y, int size, int cells, uint32_t seed) {
    float fx = x / float(size) * float(cells), fy = y / float(size) * float(cells);
    int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    float tx = smooth(fx - float(ix)), ty = smooth(fy - float(iy));
    auto v = [&](int a, int b) { return hash_unit(wrap(a, cells), wrap(b, cells), seed); };
    float top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * tx;
    float bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

// Octave o has cells << o and its own seed. Dividing by the summed amplitudes (1.75 for three
// octaves) keeps the result in [0, 1].
float tile_fbm(float x, float y, int size, int cells, int octaves, uint32_t seed) {
    float sum = 0.0f, amp = 1.0f, norm = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * tile_value(x, y, size, cells << o, seed + uint32_t(o) * 7919u);
        norm += amp;
        amp *= 0.5f;
    }
    return sum / norm;
}

// Points sit in [0.15, 0.85] of their cell, and a 5x5 search reaches neighbours' points.
Cell tile_cells(float x, float y, int size, int cells, uint32_t seed) {
    float step = float(size) / float(cells);
    int cx = int(std::floor(x / step)), cy = int(std::floor(y / step));
    Cell out;
    out.f1 = out.f2 = 1e9f;
    for (int j = -2; j <= 2; ++j)
        for (int i = -2; i <= 2; ++i) {
            int gx = cx + i, gy = cy + j;
            int wx = wrap(gx, cells), wy = wrap(gy, cells);
            // Positions use the unwrapped cell, so distances across the seam are true, while the
            // hash uses the wrapped cell, so the same point repeats each tile.
            float px = (float(gx) + 0.15f + 0.7f * hash_unit(wx, wy, seed)) * step;
            float py = (float(gy) + 0.15f + 0.7f * hash_unit(wx, wy, seed + 1u)) * step;
            float dx = x - px, dy = y - py;
            float d = std::sqrt(dx * dx + dy * dy);
            // A new nearest point demotes the old one to second.
            if (d < out.f1) {
                out.f2 = out.f1;
                out.f1 = d;
                out.dx = dx;
                out.dy = dy;
                out.id = hash3(wx, wy, seed + 2u);
            } else if (d < out.f2) {
                out.f2 = d;
            }
        }
    return out;
}

}  // namespace world
