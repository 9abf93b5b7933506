// Rock, grass, ice, sand and stones for "grafa\\tektury\\".
#include "tools/assets/world/materials.h"

#include <algorithm>
#include <cmath>

#include "tools/assets/common/asset_output.h"
#include "tools/assets/world/families.h"
#include "tools/assets/world/tile_noise.h"

namespace world {

using art::rgb;

namespace {

// Every texture is S x S, and S is also handed to each tile_* noise call below.
constexpr int S = kTextureSize;

// Samples fn once per pixel in row-major order, index y * S + x, so that relief can later read any
// pixel's neighbours without recomputing the noise.
std::vector<float> height_field(float (*fn)(int, int)) {
    std::vector<float> h(size_t(S) * S);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) h[size_t(y) * S + size_t(x)] = fn(x, y);
    return h;
}

// Both coordinates wrap, so x = -1 reads column S - 1; this keeps relief lighting continuous
// across the tile seam.
float hat(const std::vector<float>& h, int x, int y) {
    return h[size_t(wrap(y, S)) * S + size_t(wrap(x, S))];
}

// Wraps a pixel write so strokes crossing an edge continue on the other side.
void put_wrapped(Canvas& c, int x, int y, Color col) {
    // Uses the canvas's own size, so a grass blade drawn up to y = -2 lands on row h - 2.
    c.at(wrap(x, c.w), wrap(y, c.h)) = col;
}

// The rock's blocks are warped cells, so that its cracks wander.
Cell rock_cell(float fx, float fy) {
    // Domain warp: each coordinate moves by 22 * (noise - 0.5), so a noise of 0.75 shifts the
    // sample 5.5 px. rock_texture calls this again with the same seeds, so its drawn cracks fall
    // on the same borders as the sunk ones here.
    float wx = fx + 22.0f * (tile_fbm(fx, fy, S, 3, 3, 35) - 0.5f);
    float wy = fy + 22.0f * (tile_fbm(fx, fy, S, 3, 3, 36) - 0.5f);
    return tile_cells(wx, wy, S, 4, 31);
}

float rock_height(int x, int y) {
    float fx = float(x), fy = float(y);
    Cell cell = rock_cell(fx, fy);
    // Each block is a gently tilted facet; the crack between blocks sinks.
    float sx = (float(cell.id & 255) / 255.0f - 0.5f) * 0.012f;
    float sy = (float((cell.id >> 8) & 255) / 255.0f - 0.5f) * 0.012f;
    float facet = 0.4f + sx * cell.dx + sy * cell.dy;
    // f2 - f1 is small near a border between cells: a gap of 3 gives 0.5, and any gap of 6 or more
    // gives 1, meaning no crack.
    float crack = std::min(1.0f, (cell.f2 - cell.f1) / 6.0f);
    // Where the crack mask is low the blocks merge into one face.
    float show = std::clamp((tile_fbm(fx, fy, S, 4, 2, 37) - 0.5f) / 0.12f, 0.0f, 1.0f);
    // Blends towards 1 by show: show 0 removes the crack entirely and show 1 keeps it. Noise at or
    // below 0.5 gives show 0, and 0.62 or above gives full show.
    crack = 1.0f + (crack - 1.0f) * show;
    float n = tile_fbm(fx, fy, S, 6, 5, 32);
    // Peaks at 1 where n = 0.5 and falls to 0 at n = 0 or 1, which gives sharp ridges instead of
    // soft blobs.
    float ridged = 1.0f - std::fabs(2.0f * n - 1.0f);
    // The crack scales the facet between 0.4x and 1x. For example, facet 0.4 in a full crack gives
    // 0.16 before the ridged term is added.
    return facet * (0.4f + 0.6f * crack) + 0.75f * ridged;
}

// Must use the same cell size and seed (8, 51) as stones_texture, so the zero-height gaps coincide
// with the earth it paints there.
float stones_height(int x, int y) {
    Cell cell = tile_cells(float(x), float(y), S, 8, 51);
    float gap = cell.f2 - cell.f1;
    if (gap < 2.5f) return 0.0f;
    float r = 0.5f * (cell.f1 + cell.f2);
    float d = std::min(1.0f, cell.f1 / r);
    // A dome peaking at 0.8 in the cell centre, plus up to 0.2 more as the gap grows from 2.5 to
    // 5.5. For f1 = 2 and f2 = 6: r = 4, d = 0.5, giving 0.8 * 0.866 + 0.2 * 0.5 ≈ 0.79.
    return std::sqrt(1.0f - d * d) * 0.8f + 0.2f * std::min(1.0f, (gap - 2.5f) / 3.0f);
}

}  // namespace

// Diagonal difference two pixels apart. With strength 3.2, up_left 0.5 and down_right 0.4, it
// gives 1.32. Callers clamp the result before shading.
float relief(const std::vector<float>& h, int x, int y, float strength) {
    float up_left = hat(h, x - 1, y - 1);
    float down_right = hat(h, x + 1, y + 1);
    return 1.0f + strength * (up_left - down_right);
}

// Also forces alpha to 255, so every texture is fully opaque. With floor 10, (0, 5, 40) becomes
// (10, 10, 40).
void lift_blacks(Canvas& c, int floor) {
    for (Color& p : c.px) {
        p.r = uint8_t(std::max<int>(p.r, floor));
        p.g = uint8_t(std::max<int>(p.g, floor));
        p.b = uint8_t(std::max<int>(p.b, floor));
        p.a = 255;
    }
}

Canvas rock_texture() {
    Canvas c = art::make_canvas(S, S, rgb(110, 104, 96));
    std::vector<float> h = height_field(rock_height);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            float fx = float(x), fy = float(y);
            float tone = tile_fbm(fx, fy, S, 3, 3, 33);
            // Faint warm strata across the rock.
            float strata = tile_value(fx * 0.25f, fy, S, 12, 34);
            Color base = art::mix(rgb(96, 92, 88), rgb(134, 122, 104), tone);
            base = art::mix(base, rgb(144, 118, 90), 0.3f * strata);
            float light = relief(h, x, y, 3.2f);
            // The light is clamped so that steep relief never goes below 0.55 or above 1.45 times
            // the base colour.
            Color out = art::shade(base, std::clamp(light, 0.55f, 1.45f));
            Cell cell = rock_cell(fx, fy);
            float gap = cell.f2 - cell.f1;
            // Same seed and octaves as the crack mask in rock_height, so cracks are drawn only
            // where show > 0.58, inside the region where they are also sunk.
            float show = tile_fbm(fx, fy, S, 4, 2, 37);  // cracks fade in and out
            if (show > 0.58f) {
                // The crack core shades the unlit base, so it is equally dark whatever the relief;
                // the 1.3 to 2.4 halo darkens the already lit pixel instead.
                if (gap < 1.3f)
                    out = art::shade(base, 0.42f);
                else if (gap < 2.4f)
                    out = art::shade(out, 0.8f);
            }
            c.at(x, y) = out;
        }
    lift_blacks(c, 10);
    return c;
}

const Canvas& shared_rock_texture() {
    // A function-local static: the first call renders the rock, and every later call returns that
    // same object.
    static const Canvas rock = rock_texture();
    return rock;
}

Canvas grass_texture() {
    Canvas c = art::make_canvas(S, S);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            float n = tile_fbm(float(x), float(y), S, 4, 4, 71);
            c.at(x, y) = art::mix(rgb(58, 98, 36), rgb(92, 140, 52), n);
        }
    // Blades: short strokes leaning a little, lit at the tip, darker at the
    // root. Drawn in three passes, dark to light, so the light ones sit on top.
    art::Rng rng(72);
    const Color shades[3][2] = {{rgb(44, 78, 30), rgb(60, 100, 38)},
                                {rgb(70, 118, 42), rgb(96, 148, 56)},
                                {rgb(106, 160, 62), rgb(150, 196, 88)}};
    for (int pass = 0; pass < 3; ++pass)
        for (int k = 0; k < 2600; ++k) {
            int x = rng.below(S), y = rng.below(S);
            int len = rng.range(3, 8);
            float lean = (rng.unit() - 0.5f) * 0.9f;
            for (int i = 0; i < len; ++i) {
                // A blade grows upwards and drifts sideways by the rounded lean * i. With lean 0.4
                // and len 5, the x offsets are 0, 0, 1, 1, 2.
                int px = x + int(std::lround(lean * float(i)));
                // The top two pixels of each blade take the pass's tip colour.
                Color col = i >= len - 2 ? shades[pass][1] : shades[pass][0];
                put_wrapped(c, px, y - i, col);
            }
        }
    // A scatter of small flowers.
    for (int k = 0; k < 40; ++k) {
        int x = rng.below(S), y = rng.below(S);
        // Every third flower is white and the rest are yellow; the lower pixels are shaded 0.8 and
        // 0.7 so that each flower is lit from the top-left.
        Color petal = k % 3 == 0 ? rgb(236, 232, 210) : rgb(232, 200, 64);
        put_wrapped(c, x, y, petal);
        put_wrapped(c, x + 1, y, petal);
        put_wrapped(c, x, y + 1, art::shade(petal, 0.8f));
        put_wrapped(c, x + 1, y + 1, art::shade(petal, 0.7f));
    }
    lift_blacks(c, 10);
    return c;
}

Canvas ice_texture() {
    Canvas c = art::make_canvas(S, S);
    // k * S = 2π, so any whole multiple of k * fx completes whole cycles across the tile.
    const float k = 2.0f * 3.14159265f / float(S);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            float fx = float(x), fy = float(y);
            float n = tile_fbm(fx, fy, S, 3, 4, 91);
            Color base = art::mix(rgb(150, 196, 222), rgb(206, 232, 244), n);
            // Polish streaks running from the top-left light.
            float warp = tile_fbm(fx, fy, S, 4, 2, 92) * 6.0f;
            // With the factor 5, the stripes make five cycles along each axis. Only values above
            // 0.93 brighten, which leaves thin streaks.
            float streak = std::sin(k * (fx + fy) * 5.0f + warp);
            if (streak > 0.93f) base = art::mix(base, rgb(236, 246, 252), 0.6f);
            Cell cell = tile_cells(fx, fy, S, 5, 93);
            float gap = cell.f2 - cell.f1;
            // This exact colour also marks crack pixels for the shadow pass, so the two places
            // must change together.
            if (gap < 1.2f) base = rgb(240, 250, 254);
            c.at(x, y) = base;
        }
    // Shadow under each crack (down-right of the white line) gives it depth.
    Canvas lit = c;
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            Color up = lit.at(wrap(x - 1, S), wrap(y - 1, S));
            if (up == rgb(240, 250, 254) && !(lit.at(x, y) == rgb(240, 250, 254)))
                c.at(x, y) = art::shade(lit.at(x, y), 0.78f);
        }
    art::Rng rng(94);
    for (int i = 0; i < 60; ++i) {  // trapped bubbles and sparkles
        int x = rng.below(S), y = rng.below(S);
        put_wrapped(c, x, y, rgb(248, 252, 255));
        // Odd-numbered sparkles get a bluish second pixel down-right of the white one.
        if (i % 2) put_wrapped(c, x + 1, y + 1, rgb(168, 204, 226));
    }
    lift_blacks(c, 10);
    return c;
}

Canvas sand_texture() {
    Canvas c = art::make_canvas(S, S);
    const float k = 2.0f * 3.14159265f / float(S);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            float fx = float(x), fy = float(y);
            float n = tile_fbm(fx, fy, S, 4, 3, 111);
            Color base = art::mix(rgb(196, 162, 106), rgb(226, 196, 138), n);
            // Wind ripples: whole wave counts across the tile keep it seamless.
            float warp = tile_fbm(fx, fy, S, 3, 2, 112) * 7.0f;
            // Two waves across and nine down per tile. The thresholds are uneven (above 0.6
            // lightens, below -0.75 darkens), so the lit crests are wider than the troughs.
            float ripple = std::sin(k * (fx * 2.0f + fy * 9.0f) + warp);
            if (ripple > 0.6f)
                base = art::shade(base, 1.08f);
            else if (ripple < -0.75f)
                base = art::shade(base, 0.9f);
            // A per-pixel hash adds ±5% grain.
            float grain = hash_unit(x, y, 113);
            base = art::shade(base, 0.95f + 0.1f * grain);
            c.at(x, y) = base;
        }
    art::Rng rng(114);
    for (int i = 0; i < 70; ++i) {  // pebbles, lit top-left
        int x = rng.below(S), y = rng.below(S);
        Color p = i % 2 ? rgb(150, 128, 100) : rgb(132, 124, 116);
        // Each 2x2 pebble is lit at the top-left pixel (1.25) and shadowed at the bottom-right
        // (0.7).
        put_wrapped(c, x, y, art::shade(p, 1.25f));
        put_wrapped(c, x + 1, y, p);
        put_wrapped(c, x, y + 1, p);
        put_wrapped(c, x + 1, y + 1, art::shade(p, 0.7f));
    }
    lift_blacks(c, 10);
    return c;
}

Canvas stones_texture() {
    Canvas c = art::make_canvas(S, S);
    std::vector<float> h = height_field(stones_height);
    const Color palette[6] = {rgb(128, 124, 116), rgb(148, 140, 124), rgb(110, 108, 104),
                              rgb(140, 126, 106), rgb(122, 118, 122), rgb(156, 150, 138)};
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            float fx = float(x), fy = float(y);
            Cell cell = tile_cells(fx, fy, S, 8, 51);
            float gap = cell.f2 - cell.f1;
            // Gap pixels skip the relief entirely; stones_height also returns 0 here.
            if (gap < 2.5f) {  // earth between the stones
                float n = tile_fbm(fx, fy, S, 16, 2, 52);
                c.at(x, y) = art::mix(rgb(52, 42, 32), rgb(84, 68, 50), n);
                continue;
            }
            // The cell id picks one of six stone colours, so neighbouring stones usually differ.
            Color base = palette[cell.id % 6];
            float speck = tile_fbm(fx, fy, S, 32, 2, 53);
            base = art::shade(base, 0.9f + 0.2f * speck);
            float light = relief(h, x, y, 3.5f);
            c.at(x, y) = art::shade(base, std::clamp(light, 0.6f, 1.5f));
        }
    lift_blacks(c, 10);
    return c;
}

Canvas water_texture(int frame) {
    Canvas c = art::make_canvas(S, S);
    const float k = 2.0f * 3.14159265f / float(S);
    // Frame 0 gives t = 0 and frame 2 gives t = 0.8π.
    const float t = 2.0f * 3.14159265f * float(frame) / float(kWaterFrames);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            float fx = float(x), fy = float(y);
            // Long, mostly level wave crests. Whole wave counts across the
            // tile keep it seamless; whole cycles per loop make frame 5 equal
            // frame 0, so the five frames animate in a loop.
            float warp = tile_fbm(fx, fy, S, 4, 2, 131) * 4.0f;
            float a = std::sin(k * (fx * 2.0f + fy * 14.0f) + t + warp);
            float b = std::sin(k * (fx * -3.0f + fy * 10.0f) - 2.0f * t + warp * 0.7f);
            float glint = std::sin(k * (fx * 5.0f + fy * 3.0f) + 3.0f * t);
            float depth = tile_fbm(fx, fy, S, 2, 2, 132);
            Color base = art::mix(rgb(26, 76, 126), rgb(42, 106, 158), depth);
            float crest = a + b;
            // Order matters: the foam test comes first, so crest 1.4 gets the light blue, while
            // 1.6 with glint 0.1 falls through to the light blue as well.
            if (crest > 1.55f && glint > 0.2f)
                base = rgb(190, 228, 242);
            else if (crest > 1.2f)
                base = rgb(92, 160, 204);
            else if (crest > 0.6f)
                base = art::shade(base, 1.15f);
            else if (crest < -1.3f)
                base = art::shade(base, 0.82f);
            c.at(x, y) = base;
        }
    lift_blacks(c, 10);
    return c;
}

bool make_materials(const std::string& root) {
    const std::string dir = "grafa\\tektury\\";
    bool ok = true;
    ok = art::write_asset(root, dir + "skala.png", shared_rock_texture()) && ok;
    ok = art::write_asset(root, dir + "trawa.png", grass_texture()) && ok;
    ok = art::write_asset(root, dir + "lod.png", ice_texture()) && ok;
    ok = art::write_asset(root, dir + "piasek.png", sand_texture()) && ok;
    ok = art::write_asset(root, dir + "kamienie.png", stones_texture()) && ok;
    // Frames are counted from 0 but the files from 1, so frame 0 is written as woda1.png.
    for (int f = 0; f < kWaterFrames; ++f)
        ok = art::write_asset(root, dir + "woda" + std::to_string(f + 1) + ".png",
                              water_texture(f)) &&
             ok;
    return ok;
}

}  // namespace world
