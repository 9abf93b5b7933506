// Trees, a dead tree, a bush and a tuft of grass.
#include <cmath>

#include "tools/assets/world/decorations.h"
#include "tools/assets/world/tile_noise.h"

namespace world {

using art::rgb;

// Scans the circle's bounding box grown by a pixel and keeps pixel centres inside a radius scaled
// per angle sector. atan2 × 6 truncated gives sectors −18 to 18, each with factor 1 + 0.12·(hash −
// 0.5), so the rim is lumpy but fixed for a given seed.
void leaf_clump(Canvas& c, float cx, float cy, float r, Color base, uint32_t seed) {
    Ramp ramp = ramp_of(base);
    for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
        for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x) {
            float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
            float wobble =
                1.0f + 0.12f * (hash_unit(int(std::atan2(dy, dx) * 6.0f), 0, seed) - 0.5f);
            if (dx * dx + dy * dy > r * r * wobble * wobble) continue;
            // Light comes from the top-left: measure along that diagonal.
            float along = (dx + dy) / (1.414f * r);
            Color col = along < -0.45f   ? ramp.hi
                        : along < -0.05f ? ramp.light
                        : along < 0.5f   ? ramp.base
                                         : ramp.dark;
            // Hashing x/2, y/2 makes the speckle come in 2 × 2 blocks. Light flecks appear only on
            // the lit part (along < 0.2).
            float leaf = hash_unit(x / 2, y / 2, seed + 1);
            if (leaf > 0.86f)
                col = art::shade(col, 0.82f);
            else if (leaf < 0.08f && along < 0.2f)
                col = art::shade(col, 1.12f);
            c.set(x, y, col);
        }
}

namespace {

// Fills a tapered quad from width w0 at (x0, y0) to w1 at (x1, y1). The offset is horizontal only,
// half the width to each side; for example, the dead tree's base, 10 wide at x 40, spans x 35–45.
void trunk(Canvas& c, float x0, float y0, float x1, float y1, float w0, float w1, Color bark) {
    Canvas m = make_mask(c.w, c.h);
    float nx = 0.5f, ny = 0.0f;
    art::fill_polygon(m,
                      {{x0 - w0 * nx, y0 - w0 * ny},
                       {x1 - w1 * nx, y1 - w1 * ny},
                       {x1 + w1 * nx, y1 + w1 * ny},
                       {x0 + w0 * nx, y0 + w0 * ny}},
                      kOn);
    paint_rounded_x(c, m, ramp_of(bark));
}

// Draws a trunk from the bottom row up to y 70, narrowing from 14 to 8, plus two branches and root
// flares. It then paints eleven clumps in array order, so later clumps cover earlier ones.
Canvas leafy_tree() {
    Canvas c = art::make_canvas(112, 160, art::kMagenta);
    Color bark = rgb(108, 78, 52);
    trunk(c, 56, 159, 56, 70, 14, 8, bark);
    art::thick_line(c, 56, 100, 34, 78, 4, art::shade(bark, 0.9f));
    art::thick_line(c, 57, 92, 80, 70, 4, art::shade(bark, 0.9f));
    art::fill_polygon(c, pts({42, 159, 50, 150, 50, 159}), art::shade(bark, 0.8f));  // roots
    art::fill_polygon(c, pts({62, 150, 70, 159, 62, 159}), art::shade(bark, 0.7f));
    // Clumps from the back (darker) to the front.
    const float clumps[][3] = {{30, 62, 22}, {82, 60, 22}, {56, 40, 26}, {40, 30, 18},
                               {74, 30, 18}, {56, 70, 20}, {22, 82, 14}, {92, 82, 14},
                               {56, 18, 16}, {36, 52, 16}, {78, 48, 16}};
    for (int i = 0; i < 11; ++i) {
        // Only the first two clumps get the darker green.
        Color g = i < 2 ? rgb(58, 100, 40) : rgb(72, 124, 48);
        leaf_clump(c, clumps[i][0], clumps[i][1], clumps[i][2], g, 100 + uint32_t(i));
    }
    outline_on_key(c, art::kMagenta, rgb(30, 44, 24));
    return c;
}

// Paints five tiers, each 34 rows tall and starting 22 rows lower and 6.5 pixels wider per side
// than the last. Each tier overlaps the one above by 12 rows and is painted over it. Tier 0 spans
// rows 6–40 and tier 4 rows 94–128, which hides the top of the trunk.
Canvas pine_tree() {
    Canvas c = art::make_canvas(72, 150, art::kMagenta);
    trunk(c, 36, 149, 36, 110, 8, 6, rgb(96, 66, 44));
    for (int tier = 0; tier < 5; ++tier) {
        float top = 6.0f + float(tier) * 22.0f;
        float half = 10.0f + float(tier) * 6.5f;
        float bottom = top + 34.0f;
        Canvas m = make_mask(c.w, c.h);
        std::vector<PointF> p = {{36, top}};
        // Ragged lower edge: boughs hanging in points.
        int teeth = 4 + tier;
        // teeth+1 points run right to left along the base, with odd ones raised 5 rows. Tier 0
        // gives x 46, 41, 36, 31, 26 at rows 40, 35, 40, 35, 40.
        for (int k = 0; k <= teeth; ++k) {
            float x = 36.0f + half - 2.0f * half * float(k) / float(teeth);
            float y = bottom - (k % 2 ? 5.0f : 0.0f);
            p.push_back({x, y});
        }
        art::fill_polygon(m, p, kOn);
        Ramp r = ramp_of(rgb(40, 88, 50));
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                if (!in_mask(m, x, y)) continue;
                float u = float(x - 36) / half;  // -1 lit side, +1 shaded side
                Color col = u < -0.45f ? r.light : u < 0.3f ? r.base : r.dark;
                // The bottom 8 rows are dark except on the lit left, a shadow under the boughs.
                if (y > bottom - 8 && u > -0.2f) col = r.dark;
                if (hash_unit(x / 2, y / 2, 150 + uint32_t(tier)) > 0.85f)
                    col = art::shade(col, 0.8f);
                c.at(x, y) = col;
            }
        // Snow-free highlight along the lit edge of the tier.
        art::draw_line(c, 36, int(top) + 1, int(36.0f - half * 0.7f), int(bottom - 6.0f), r.hi);
    }
    outline_on_key(c, art::kMagenta, rgb(22, 40, 28));
    return c;
}

Canvas dead_tree() {
    Canvas c = art::make_canvas(80, 120, art::kMagenta);
    Color bark = rgb(112, 100, 88);
    trunk(c, 40, 119, 42, 50, 10, 5, bark);
    const float branches[][5] = {
        {41, 80, 16, 52, 3.5f}, {42, 70, 66, 44, 3.5f}, {42, 54, 30, 22, 3}, {42, 52, 56, 16, 3},
        {22, 60, 10, 46, 2},    {60, 50, 72, 34, 2},    {34, 34, 26, 10, 2}, {52, 26, 60, 6, 2}};
    for (auto& b : branches)
        art::thick_line(c, b[0], b[1], b[2], b[3], b[4], art::shade(bark, 0.9f));
    art::fill_ellipse(c, 40, 92, 2.5f, 3.5f, rgb(60, 50, 44));  // knot hole
    outline_on_key(c, art::kMagenta, rgb(40, 34, 30));
    return c;
}

// Paints five clumps, the two darker ones first, then six berries on top.
Canvas bush() {
    Canvas c = art::make_canvas(64, 40, art::kMagenta);
    const float clumps[][3] = {{16, 26, 13}, {46, 26, 13}, {30, 18, 15}, {22, 30, 10}, {42, 31, 9}};
    for (int i = 0; i < 5; ++i)
        leaf_clump(c, clumps[i][0], clumps[i][1], clumps[i][2],
                   i < 2 ? rgb(60, 104, 42) : rgb(76, 128, 50), 200 + uint32_t(i));
    // Berries step 7 pixels right from x 14 and cycle through rows 14, 19 and 24.
    for (int k = 0; k < 6; ++k) c.set(14 + k * 7, 14 + (k % 3) * 5, rgb(200, 60, 60));  // berries
    // Flatten the bottom so it sits on the ground.
    art::fill_rect(c, 0, 39, 64, 1, art::kMagenta);
    outline_on_key(c, art::kMagenta, rgb(30, 48, 26));
    return c;
}

// Draws forty blades from the bottom row with a fixed seed. Each leans away from centre x 24 by a
// quarter of its offset plus up to ±2 of jitter, so a blade at x 40 leans about 4 pixels right.
Canvas grass_tuft() {
    Canvas c = art::make_canvas(48, 22, art::kMagenta);
    art::Rng rng(300);
    for (int k = 0; k < 40; ++k) {
        float x = 4.0f + rng.unit() * 40.0f;
        float len = 8.0f + rng.unit() * 12.0f;
        float lean = (x - 24.0f) * 0.25f + (rng.unit() - 0.5f) * 4.0f;
        Color col = k % 3 == 0   ? rgb(130, 176, 72)
                    : k % 3 == 1 ? rgb(92, 146, 54)
                                 : rgb(70, 118, 44);
        art::draw_line(c, int(x), 21, int(x + lean), int(21.0f - len), col);
    }
    outline_on_key(c, art::kMagenta, rgb(40, 62, 30));
    return c;
}

}  // namespace

std::vector<Decoration> plant_decorations() {
    return {{"drzewo", leafy_tree()},
            {"sosna", pine_tree()},
            {"suche_drzewo", dead_tree()},
            {"krzak", bush()},
            {"kepka_trawy", grass_tuft()}};
}

}  // namespace world
