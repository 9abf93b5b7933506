// Man-made and rocky decorations: rocks, fence, crates, barrels, sandbags,
// signpost, flag, a broken wall.
#include <cmath>

#include "tools/assets/world/decorations.h"
#include "tools/assets/world/surfaces.h"
#include "tools/assets/world/tile_noise.h"

namespace world {

using art::rgb;

namespace {

constexpr Color kEdge = rgb(34, 30, 26);

// Paints one boulder. The mask is a full ellipse whose lower half is erased and replaced by an
// ellipse of 55% height, so the rock rises tall but sits low. Each masked pixel then takes a ramp
// tone by its place on the top-left to bottom-right diagonal.
void boulder(Canvas& c, float cx, float cy, float rx, float ry, Color stone, uint32_t seed) {
    Canvas m = make_mask(c.w, c.h);
    art::fill_ellipse(m, cx, cy, rx, ry, kOn);
    // Erases from the centre row down, a pixel wider and two rows deeper than the ellipse, so none
    // of its lower half survives.
    art::fill_rect(m, int(cx - rx), int(cy), int(rx * 2.0f) + 1, int(ry) + 2, art::kTransparent);
    art::fill_ellipse(m, cx, cy, rx, ry * 0.55f, kOn);
    Ramp r = ramp_of(stone);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (!in_mask(m, x, y)) continue;
            // Dividing by the radii lets the same thresholds suit any size. At the centre along is
            // 0 (base); at the top-left point (cx − 0.71rx, cy − 0.71ry) it is about −0.99 (hi).
            float along = ((float(x) - cx) / rx + (float(y) - cy) / ry) * 0.7f;
            Color col = along < -0.5f   ? r.hi
                        : along < -0.1f ? r.light
                        : along < 0.45f ? r.base
                                        : r.dark;
            // Pixels whose seeded hash exceeds 0.9 are darkened to 88%, and each boulder's own
            // seed gives it its own speckle.
            if (hash_unit(x, y, seed) > 0.9f) col = art::shade(col, 0.88f);
            c.at(x, y) = col;
        }
    // A crack across it.
    art::draw_line(c, int(cx - rx * 0.2f), int(cy - ry * 0.7f), int(cx + rx * 0.1f), int(cy),
                   art::shade(stone, 0.6f));
}

Canvas rocks() {
    Canvas c = art::make_canvas(72, 40, art::kMagenta);
    boulder(c, 24, 26, 20, 16, rgb(130, 126, 118), 1);
    boulder(c, 52, 30, 16, 11, rgb(118, 112, 104), 2);
    boulder(c, 64, 35, 7, 5, rgb(138, 132, 124), 3);
    // Resets the bottom row to the key so the outline pass, which draws on key pixels beside drawn
    // ones, can close the base.
    art::fill_rect(c, 0, 39, 72, 1, art::kMagenta);
    outline_on_key(c, art::kMagenta, kEdge);
    return c;
}

Canvas fence() {
    Canvas c = art::make_canvas(96, 40, art::kMagenta);
    Color wood = rgb(150, 112, 70);
    for (int k = 0; k < 2; ++k) {  // rails
        Canvas m = make_mask(96, 40);
        // Rails fill rows 12–16 and 26–30. The nails at rows 15 and 29 fall inside them, where
        // each picket crosses a rail.
        art::fill_rect(m, 0, 12 + k * 14, 96, 5, kOn);
        paint_planks(c, m, 5, false, art::shade(wood, 0.92f), 10 + uint32_t(k));
    }
    for (int x = 4; x < 96; x += 22) {  // pickets with pointed tops
        Canvas m = make_mask(96, 40);
        art::fill_polygon(
            m, pts({float(x), 6, float(x) + 4, 1, float(x) + 8, 6, float(x) + 8, 40, float(x), 40}),
            kOn);
        paint_rounded_x(c, m, ramp_of(wood));
        c.set(x + 4, 15, rgb(60, 50, 40));  // nails
        c.set(x + 4, 29, rgb(60, 50, 40));
    }
    outline_on_key(c, art::kMagenta, rgb(54, 38, 24));
    return c;
}

// Draws one s × s crate at (x, y): planks, a dark outer frame, a lighter inner rim, a bottom-left
// to top-right brace over both, and a stud three pixels in from each corner.
void crate(Canvas& c, int x, int y, int s, Color wood, uint32_t seed) {
    Canvas m = make_mask(c.w, c.h);
    art::fill_rect(m, x, y, s, s, kOn);
    paint_planks(c, m, 6, false, wood, seed);
    Color frame = art::shade(wood, 0.7f);
    art::outline_rect(c, x, y, s, s, frame);
    art::outline_rect(c, x + 1, y + 1, s - 2, s - 2, art::shade(wood, 1.15f));
    art::thick_line(c, float(x + 2), float(y + s - 3), float(x + s - 3), float(y + 2), 3, frame);
    for (int k : {x + 3, x + s - 4}) {
        c.set(k, y + 3, rgb(70, 70, 70));
        c.set(k, y + s - 4, rgb(70, 70, 70));
    }
}

// The top crate spans rows 4–29, so it rests on the lower-left crate, whose top row is 30.
Canvas crates() {
    Canvas c = art::make_canvas(64, 60, art::kMagenta);
    crate(c, 0, 30, 30, rgb(160, 120, 70), 1);
    crate(c, 32, 34, 26, rgb(146, 110, 66), 2);
    crate(c, 14, 4, 26, rgb(170, 130, 78), 3);
    art::fill_rect(c, 20, 12, 14, 5, rgb(60, 60, 60));  // stencilled band
    outline_on_key(c, art::kMagenta, kEdge);
    return c;
}

Canvas barrels() {
    Canvas c = art::make_canvas(44, 36, art::kMagenta);
    const Color colours[2] = {rgb(70, 96, 64), rgb(150, 60, 44)};
    for (int k = 0; k < 2; ++k) {
        int x = k * 22;
        Canvas m = make_mask(44, 36);
        art::fill_rect(m, x + 1, 2, 18, 34, kOn);
        // With centre x+10 and half-width 9, the ellipse covers the body's columns x+1 to x+18 and
        // rounds its top.
        art::fill_ellipse(m, float(x) + 10.0f, 3.0f, 9, 2.5f, kOn);
        paint_rounded_x(c, m, ramp_of(colours[k]));
        for (int y : {8, 28}) art::fill_rect(c, x + 1, y, 18, 2, art::shade(colours[k], 0.6f));
        art::fill_ellipse(c, float(x) + 10.0f, 3.0f, 8, 1.8f, art::shade(colours[k], 0.7f));
        art::fill_rect(c, x + 13, 2, 3, 1, rgb(150, 150, 140));  // bung
    }
    // The label at x 26–35 lies on the second barrel, whose body spans x 23–40.
    art::fill_rect(c, 26, 16, 10, 6, rgb(220, 190, 40));  // a warning label
    art::fill_polygon(c, pts({28, 21, 31, 17, 34, 21}), rgb(40, 40, 30));
    outline_on_key(c, art::kMagenta, kEdge);
    return c;
}

Canvas sandbag_wall() {
    Canvas c = art::make_canvas(80, 30, art::kMagenta);
    Canvas m = make_mask(80, 30);
    art::fill_rect(m, 0, 14, 80, 16, kOn);
    art::fill_rect(m, 8, 6, 64, 8, kOn);
    paint_sandbags(c, m, 16, 8, 7);
    outline_on_key(c, art::kMagenta, rgb(70, 60, 40));
    return c;
}

// The post is painted first so both boards cover it. The upper board points right (tip at x 42)
// and the lower one points left (tip at x 4).
Canvas signpost() {
    Canvas c = art::make_canvas(44, 60, art::kMagenta);
    Canvas post = make_mask(44, 60);
    art::fill_rect(post, 19, 8, 6, 52, kOn);
    paint_rounded_x(c, post, ramp_of(rgb(120, 88, 54)));
    Canvas board = make_mask(44, 60);
    art::fill_polygon(board, pts({2, 10, 34, 10, 42, 17, 34, 24, 2, 24}), kOn);
    paint_planks(c, board, 7, false, rgb(176, 140, 88), 5);
    // Painted arrow and lettering strokes.
    art::fill_rect(c, 8, 16, 18, 2, rgb(60, 40, 28));
    art::fill_polygon(c, pts({26, 13, 32, 17, 26, 21}), rgb(60, 40, 28));
    Canvas board2 = make_mask(44, 60);
    art::fill_polygon(board2, pts({10, 28, 40, 28, 40, 38, 10, 38, 4, 33}), kOn);
    paint_planks(c, board2, 10, false, rgb(164, 128, 80), 6);
    art::fill_rect(c, 14, 32, 20, 2, rgb(170, 40, 30));
    outline_on_key(c, art::kMagenta, rgb(50, 34, 22));
    return c;
}

// Cloth columns 8–49 get u from 0 at the pole to about 0.98. The wave shift grows with u, so the
// edge at the pole stays straight, while the height narrows from 30 to about 24.
Canvas flag() {
    // A swallow-tailed camp pennant, olive with a yellow band, on a pole.
    Canvas c = art::make_canvas(52, 104, art::kMagenta);
    Canvas pole = make_mask(52, 104);
    art::fill_rect(pole, 4, 4, 4, 100, kOn);
    paint_rounded_x(c, pole, ramp_of(rgb(170, 170, 164)));
    art::fill_circle(c, 6, 4, 3.5f, rgb(210, 180, 60));
    for (int y = 8; y < 40; ++y)
        for (int x = 8; x < 50; ++x) {
            float u = float(x - 8) / 42.0f;
            float wave = std::sin(u * 7.0f) * 3.0f * u;
            float yy = float(y) - wave - 8.0f;  // 0 at the top edge
            float height = 30.0f - u * 6.0f;
            if (yy < 0.0f || yy >= height) continue;
            // notch is positive only past u = 0.72 and reaches 0.5 at the end. At u = 0.86 it is
            // 0.25, so the middle half of the height is cut away.
            float notch = (u - 0.72f) / 0.28f * 0.5f;  // the swallow tail
            if (notch > 0.0f && std::fabs(yy / height - 0.5f) < notch) continue;
            bool band = std::fabs(yy / height - 0.5f) < 0.12f;
            Color col = band ? rgb(222, 188, 60) : rgb(84, 100, 58);
            // Shading is ±18% by the cosine of the wave's phase, so the slopes of the folds
            // lighten and darken.
            c.at(x, y) = art::shade(col, 1.0f + 0.18f * std::cos(u * 7.0f));
        }
    outline_on_key(c, art::kMagenta, rgb(40, 30, 28));
    return c;
}

// The hole is cut from the mask before the bricks are painted, so it stays key coloured and gets
// outlined like the broken top.
Canvas broken_wall() {
    Canvas c = art::make_canvas(96, 64, art::kMagenta);
    Canvas m = make_mask(96, 64);
    art::fill_polygon(m, pts({0,  64, 0,  20, 8,  14, 14, 22, 24, 10, 32, 18, 40, 16,
                              48, 30, 58, 28, 66, 40, 76, 36, 84, 48, 96, 46, 96, 64}),
                      kOn);
    art::fill_rect(m, 30, 40, 14, 14, art::kTransparent);  // a hole right through
    paint_bricks(c, m, 9, rgb(150, 80, 60));
    for (int y = 0; y < 64; ++y)  // plaster remnants
        for (int x = 0; x < 96; ++x)
            if (in_mask(m, x, y) && art::fbm(float(x) / 14.0f, float(y) / 10.0f, 2, 10) > 0.6f)
                c.at(x, y) = art::shade(rgb(206, 194, 166), 0.95f + 0.1f * hash_unit(x, y, 11));
    // Fallen bricks at the foot.
    const int bits[][2] = {{50, 60}, {62, 59}, {70, 61}, {86, 60}, {8, 60}};
    // Each fallen brick is 8 × 4 with a lighter top row, painted over the wall's foot.
    for (auto& b : bits) {
        art::fill_rect(c, b[0], b[1], 8, 4, rgb(150, 80, 60));
        art::fill_rect(c, b[0], b[1], 8, 1, rgb(180, 104, 80));
    }
    outline_on_key(c, art::kMagenta, kEdge);
    return c;
}

}  // namespace

std::vector<Decoration> object_decorations() {
    return {{"skaly", rocks()},    {"plot", fence()},         {"skrzynie", crates()},
            {"beczki", barrels()}, {"worki", sandbag_wall()}, {"drogowskaz", signpost()},
            {"flaga", flag()},     {"mur", broken_wall()}};
}

}  // namespace world
