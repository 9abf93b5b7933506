// "jaskinia": a rock outcrop with a tunnel through it, 416 x 208. Cave
// mouths in the left and right cliffs (floor level, 56 px high), a chamber in
// the middle with a low mound on its floor, the grassy top is walkable.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/assets/world/surfaces.h"
#include "tools/assets/world/terrain_sets.h"
#include "tools/assets/world/tile_noise.h"

namespace world {

using art::rgb;

namespace {

constexpr int W = 416, H = 208;
constexpr int kFloor = H - kFloorDepth;  // 196

std::vector<PointF> outcrop() {
    return pts({0,   208, 24,  196, 36,  196, 38,  180, 42,  150, 40,  130, 48,  110, 56,  90,
                70,  70,  92,  58,  120, 48,  160, 42,  200, 36,  240, 38,  280, 44,  320, 52,
                350, 68,  364, 90,  370, 120, 374, 150, 378, 180, 380, 196, 392, 196, 416, 208});
}

std::vector<PointF> tunnel() {
    return pts({20,  196, 20,  140, 56,  136, 90,  140, 120, 132, 150, 120, 180, 108, 205,
                102, 232, 104, 262, 114, 292, 126, 322, 136, 350, 138, 396, 140, 396, 196});
}

// Grass on the parts of the top that are not cliff.
void grass_top(Canvas& c, const Canvas& rock) {
    std::vector<int> top(size_t(c.w), c.h);
    for (int x = 0; x < c.w; ++x)
        for (int y = 0; y < c.h; ++y)
            if (in_mask(rock, x, y)) {
                top[size_t(x)] = y;
                break;
            }
    for (int x = 2; x < c.w - 2; ++x) {
        float slope = std::fabs(float(top[size_t(x + 2)] - top[size_t(x - 2)])) / 4.0f;
        if (slope > 1.3f || top[size_t(x)] > kFloor - 20) continue;
        int depth = 3 + int(hash_unit(x, 1, 71) * 3.0f);
        for (int k = 0; k < depth; ++k)
            c.set(x, top[size_t(x)] + k, k == 0 ? rgb(122, 172, 72) : rgb(80, 130, 50));
    }
}

}  // namespace

TerrainSet make_cave() {
    TerrainSet s = new_terrain_set("jaskinia", W, H);

    // --- ziemia: the rock with the tunnel cut out of it, a mound in the chamber.
    Canvas rock = make_mask(W, H);
    art::fill_polygon(rock, outcrop(), kOn);
    Canvas hole = make_mask(W, H);
    art::fill_polygon(hole, tunnel(), kOn);
    Canvas inside = rock;  // tunnel clipped to the rock
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (!in_mask(hole, x, y)) inside.at(x, y) = art::kTransparent;
    subtract_mask(rock, hole);
    Canvas floor = foundation_mask(W, H);
    art::fill_polygon(floor, pts({168, 196, 196, 186, 224, 185, 252, 196}), kOn);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (in_mask(floor, x, y)) rock.at(x, y) = kOn;
    subtract_mask(inside, floor);
    // Rock and cover are cut from one painting of the whole outcrop, so that
    // from outside no seam shows where the tunnel runs.
    Canvas whole_mask = rock;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (in_mask(inside, x, y)) whole_mask.at(x, y) = kOn;
    Canvas whole = art::make_canvas(W, H, art::kMagenta);
    paint_rock(whole, whole_mask, 3);
    grass_top(whole, whole_mask);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (in_mask(rock, x, y)) s.ziemia.at(x, y) = whole.at(x, y);
            if (in_mask(inside, x, y)) s.widok.at(x, y) = whole.at(x, y);
        }

    // --- po: the tunnel's far wall in darkness, a camp in the chamber.
    paint_rock(s.po, inside, 41);
    darken(s.po, inside, 0.45f);
    edge_light(s.po, inside, 3, 0.7f, 0.7f);  // the rock closes in at the edges
    for (int y = 0; y < H; ++y)               // the campfire's glow
        for (int x = 0; x < W; ++x) {
            if (!in_mask(inside, x, y)) continue;
            float dx = float(x - 300) / 70.0f, dy = float(y - 186) / 60.0f;
            float d = dx * dx + dy * dy;
            if (d < 1.0f) {
                Color& p = s.po.at(x, y);
                p = art::mix(art::shade(p, 1.0f + 0.9f * (1.0f - d)), rgb(200, 120, 60),
                             0.25f * (1.0f - d));
            }
        }
    // Stalagmites against the far wall.
    art::Rng rng(42);
    for (int k = 0; k < 9; ++k) {
        float x = float(rng.range(70, 350));
        float h = float(rng.range(8, 20));
        art::fill_polygon(s.po, pts({x - 4, 196, x, 196 - h, x + 4, 196}), rgb(58, 54, 50));
        art::draw_line(s.po, int(x) - 1, 195, int(x), int(196 - h) + 1, rgb(82, 76, 70));
    }
    // The campfire: logs, flames, stones.
    art::fill_rect(s.po, 290, 192, 20, 4, rgb(90, 60, 36));
    art::fill_polygon(s.po, pts({292, 192, 300, 176, 308, 192}), rgb(240, 140, 40));
    art::fill_polygon(s.po, pts({296, 192, 300, 182, 304, 192}), rgb(255, 220, 110));
    for (int k = 0; k < 5; ++k)
        art::fill_ellipse(s.po, 288.0f + 6.0f * float(k), 195, 3, 2, rgb(110, 106, 100));
    // Supplies: crates and a lantern near the left mouth.
    for (int k = 0; k < 2; ++k) {
        int x = 84 + 20 * k, y = 178 - (k == 1 ? 0 : 0);
        Canvas m = make_mask(W, H);
        art::fill_rect(m, x, y, 18, 18, kOn);
        paint_planks(s.po, m, 5, false, rgb(132, 98, 58), 50 + uint32_t(k));
        art::outline_rect(s.po, x, y, 18, 18, rgb(60, 42, 26));
    }
    art::fill_rect(s.po, 126, 188, 6, 8, rgb(70, 60, 40));
    art::fill_rect(s.po, 127, 190, 4, 4, rgb(255, 214, 120));
    // Nothing of the interior may stick out of the tunnel (the mound is rock).
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (!in_mask(inside, x, y)) s.po.at(x, y) = art::kMagenta;

    // --- przed: stalactites, moss hanging over the mouths, stones at the foot.
    for (int k = 0; k < 16; ++k) {
        float x = float(rng.range(60, 360));
        // Ceiling height at x: the tunnel's upper edge.
        int ceiling = 0;
        for (int y = 100; y < 196; ++y)
            if (in_mask(inside, int(x), y)) {
                ceiling = y;
                break;
            }
        if (!ceiling) continue;
        float len = float(rng.range(6, 14));
        float cy = float(ceiling);
        art::fill_polygon(s.przed, pts({x - 3, cy - 1, x + 3, cy - 1, x, cy + len}),
                          rgb(96, 90, 82));
        art::draw_line(s.przed, int(x) - 1, int(cy), int(x), int(cy + len) - 1, rgb(132, 124, 112));
    }
    for (int side = 0; side < 2; ++side) {
        int x0 = side == 0 ? 34 : 366, x1 = side == 0 ? 58 : 384;
        for (int x = x0; x < x1; x += 2) {
            int top = side == 0 ? 138 : 139;
            int len = 4 + int(hash_unit(x, side, 43) * 12.0f);
            art::draw_line(s.przed, x, top, x + (x % 4 == 0 ? 1 : 0), top + len, rgb(70, 118, 46));
            s.przed.set(x, top + len, rgb(104, 150, 60));
        }
    }

    // --- widok: the rock face that closes the tunnel from outside, with
    // the two mouths opening into darkness.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!in_mask(inside, x, y)) continue;
            int from_left = x - 36, from_right = 380 - x;
            int d = std::min(from_left, from_right);
            if (d < 18) {
                float t = std::max(0.0f, float(d)) / 18.0f;
                s.widok.at(x, y) = art::mix(rgb(22, 20, 18), rgb(46, 42, 38), t);
            }
        }
    return s;
}

}  // namespace world
