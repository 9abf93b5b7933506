/*
 * Paints material textures into the canvas pixels that lie inside a mask and leaves every other
 * pixel untouched. Each painter visits all pixels, skips those where in_mask is false, and varies
 * a base colour with hash_unit and noise. Offsets such as seed+1 and seed+2 give independent
 * layers from one seed. Most painters finish with edge_light, which brightens mask pixels near an
 * open top or left edge and darkens those near an open bottom or right. paint_sandbags and darken
 * skip it.
 */
#include "tools/assets/world/surfaces.h"

#include <algorithm>
#include <cmath>

#include "tools/assets/world/materials.h"
#include "tools/assets/world/tile_noise.h"

namespace world {

using art::rgb;

// For each masked pixel, distances 1..width are checked in order. At each distance, an open pixel
// to the left or above gives lit before one to the right or below is tested. With width 2, open
// air one below and two to the left yields shadow, since k=1 decides first.
void edge_light(Canvas& c, const Canvas& mask, int width, float lit, float shadow) {
    Canvas src = c;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (!in_mask(mask, x, y)) continue;
            float f = 1.0f;
            for (int k = 1; k <= width; ++k) {
                if (!in_mask(mask, x - k, y) || !in_mask(mask, x, y - k)) {
                    f = lit;
                    break;
                }
                if (!in_mask(mask, x + k, y) || !in_mask(mask, x, y + k)) {
                    f = shadow;
                    break;
                }
            }
            if (f != 1.0f) c.at(x, y) = art::shade(src.at(x, y), f);
        }
}

// Scales every masked pixel by factor through art::shade, with no edge pass.
void darken(Canvas& c, const Canvas& mask, float factor) {
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            if (in_mask(mask, x, y)) c.at(x, y) = art::shade(c.at(x, y), factor);
}

void paint_concrete(Canvas& c, const Canvas& mask, uint32_t seed) {
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (!in_mask(mask, x, y)) continue;
            float fx = float(x), fy = float(y);
            float n = art::fbm(fx / 24.0f, fy / 24.0f, 3, seed);
            float grit = hash_unit(x, y, seed + 1);
            Color base = art::mix(rgb(128, 128, 120), rgb(156, 154, 144), n);
            base = art::shade(base, 0.96f + 0.08f * grit);
            // Formwork board joints every 16 rows, and rust streaks below them.
            if (y % 16 == 0) base = art::shade(base, 0.82f);
            // The streak noise is sampled at a fixed y of 7, so it depends only on x and each
            // streak forms a column. It tints only the top 10 of each 16 rows.
            float streak = art::value_noise(fx / 3.0f, 7.0f, seed + 2);
            if (streak > 0.8f && (y % 16) < 10) base = art::mix(base, rgb(120, 96, 70), 0.25f);
            if (art::fbm(fx / 9.0f, fy / 9.0f, 2, seed + 3) > 0.72f)  // moss and grime
                base = art::mix(base, rgb(96, 104, 76), 0.35f);
            c.at(x, y) = base;
        }
    edge_light(c, mask, 2, 1.18f, 0.7f);
}

void paint_bricks(Canvas& c, const Canvas& mask, uint32_t seed, Color brick) {
    const int bw = 12, bh = 6;
    Color mortar = rgb(150, 140, 124);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (!in_mask(mask, x, y)) continue;
            int row = y / bh;
            // Odd rows shift by half a brick (6 px) to stagger the joints. For example, x=3 on row
            // 1 gives col (3+6)/12=0 and local x 9.
            int shift = (row % 2) * (bw / 2);
            int col = (x + shift) / bw;
            int lx = (x + shift) % bw, ly = y % bh;
            // The first column and row of every 12x6 cell are mortar, leaving 11x5 of brick.
            if (lx == 0 || ly == 0) {
                c.at(x, y) = mortar;
                continue;
            }
            // The tone hash is keyed on the brick cell, so each brick gets one tone; the last
            // shade varies pixels within it.
            float tone = hash_unit(col, row, seed);
            Color b = art::shade(brick, 0.85f + 0.3f * tone);
            if (ly == 1) b = art::shade(b, 1.12f);       // lit top edge of each brick
            if (ly == bh - 1) b = art::shade(b, 0.84f);  // shaded bottom
            b = art::shade(b, 0.95f + 0.1f * hash_unit(x, y, seed + 1));
            c.at(x, y) = b;
        }
    edge_light(c, mask, 2, 1.15f, 0.7f);
}

void paint_logs(Canvas& c, const Canvas& mask, int log_h, uint32_t seed) {
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (!in_mask(mask, x, y)) continue;
            int ly = y % log_h;
            // t is the pixel's centre across its log, from 0.5/log_h near the top to just under 1.
            float t = (float(ly) + 0.5f) / float(log_h);
            Color wood =
                art::mix(rgb(126, 88, 52), rgb(146, 104, 62), hash_unit(0, y / log_h, seed));
            float grain = art::value_noise(float(x) / 11.0f, float(y) * 0.9f, seed + 1);
            wood = art::shade(wood, 0.9f + 0.2f * grain);
            wood = art::shade(wood, rounded_factor(t));
            if (ly == log_h - 1) wood = rgb(58, 38, 24);  // gap between logs
            c.at(x, y) = wood;
        }
    edge_light(c, mask, 1, 1.1f, 0.72f);
}

void paint_planks(Canvas& c, const Canvas& mask, int board, bool vertical, Color wood,
                  uint32_t seed) {
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (!in_mask(mask, x, y)) continue;
            // across and along swap with vertical, so one loop draws boards in either direction;
            // board is each board's width in pixels.
            int across = vertical ? x : y;
            int along = vertical ? y : x;
            int idx = across / board;
            int l = across % board;
            Color w = art::shade(wood, 0.88f + 0.24f * hash_unit(idx, 0, seed));
            float grain = art::value_noise(float(along) / 14.0f, float(across) * 0.7f, seed + 1);
            w = art::shade(w, 0.92f + 0.16f * grain);
            // Joints and knots restart from the plain wood colour, so they drop the per-board tone
            // and grain.
            if (l == 0)
                w = art::shade(wood, 0.55f);  // joint
            else if (l == 1)
                w = art::shade(w, 1.12f);                      // lit edge
            // The hash is keyed on along/3, so a knot covers three pixels along its board.
            if (hash_unit(idx, along / 3, seed + 2) > 0.995f)  // knot
                w = art::shade(wood, 0.6f);
            c.at(x, y) = w;
        }
    edge_light(c, mask, 1, 1.12f, 0.72f);
}

void paint_rock(Canvas& c, const Canvas& mask, uint32_t seed) {
    const Canvas& rock = shared_rock_texture();
    // The seed picks an offset into the shared rock texture, ox in 0..96 and oy in 0..88. Seed 200
    // gives (6, 2), so pieces painted with different seeds show different stone.
    int ox = int(seed % 97), oy = int((seed / 97) % 89);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (!in_mask(mask, x, y)) continue;
            c.at(x, y) = rock.at(wrap(x + ox, rock.w), wrap(y + oy, rock.h));
        }
    edge_light(c, mask, 3, 1.2f, 0.68f);
}

void paint_earth(Canvas& c, const Canvas& mask, uint32_t seed, bool grass_top) {
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (!in_mask(mask, x, y)) continue;
            float n = art::fbm(float(x) / 14.0f, float(y) / 14.0f, 3, seed);
            Color soil = art::mix(rgb(96, 70, 46), rgb(124, 94, 62), n);
            // The hash is keyed on 3x3 blocks, so stones appear as grey patches where the block
            // hash exceeds 0.93.
            float h = hash_unit(x / 3, y / 3, seed + 1);
            if (h > 0.93f)
                soil = art::shade(rgb(130, 122, 112), 0.9f + 0.2f * hash_unit(x, y, seed));
            c.at(x, y) = soil;
        }
    edge_light(c, mask, 2, 1.15f, 0.72f);
    if (!grass_top) return;
    for (int x = 0; x < c.w; ++x)
        for (int y = 0; y < c.h; ++y) {
            if (!in_mask(mask, x, y)) continue;
            // The first few pixels below open air turn to turf.
            int depth = 0;
            while (depth < 6 && in_mask(mask, x, y - depth - 1)) ++depth;
            // depth counts masked pixels directly above, up to 6. Only pixels fewer than 6 rows
            // below an open edge can become turf.
            if (depth < 6) {
                // Turf depth per column is 3 plus int(hash*3); a hash of 0.5 gives 4. The top
                // pixel is the lighter green.
                int len = 3 + int(hash_unit(x, 0, seed + 2) * 3.0f);
                if (depth < len) c.at(x, y) = depth == 0 ? rgb(120, 170, 70) : rgb(78, 128, 48);
            }
        }
}

void paint_sandbags(Canvas& c, const Canvas& mask, int bag_w, int bag_h, uint32_t seed) {
    // Each bag is a plump pillow: lit on its upper left, a dark seam where it
    // meets its neighbours. Rows are staggered by half a bag.
    const Color cloth = rgb(176, 158, 112);
    const Color seam = rgb(86, 74, 50);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (!in_mask(mask, x, y)) continue;
            int row = y / bag_h;
            int shift = (row % 2) * (bag_w / 2);
            int col = (x + shift) / bag_w;
            // u and v map the pixel centre's place in its bag to -1..1 on each axis; negative v is
            // the top.
            float u = (float((x + shift) % bag_w) + 0.5f) / float(bag_w) * 2.0f - 1.0f;
            float v = (float(y % bag_h) + 0.5f) / float(bag_h) * 2.0f - 1.0f;
            // Pillow shape: corners rounded off.
            float r = std::pow(std::fabs(u), 3.0f) + std::pow(std::fabs(v), 2.2f);
            Color base = art::shade(cloth, 0.9f + 0.2f * hash_unit(col, row, seed));
            // Light rises toward the upper left and falls toward the rim. At u=-0.5, v=0 it is
            // 1.15+0.0625-0.0375=1.175.
            float light = 1.15f - 0.25f * (u + v) * 0.5f - 0.3f * r;
            Color out = art::shade(base, light);
            // r is 0 at a bag's centre and grows toward its sides and corners. Past 0.92 the pixel
            // becomes seam colour.
            if (r > 0.92f) out = seam;
            c.at(x, y) = out;
        }
}

}  // namespace world
