// A small RGBA8 raster library for the build-time asset generators.
//
// Every picture the game ships is drawn in code into a Canvas and written as
// PNG or BMP below the output folder. The library is deliberately tiny and
// deterministic: no global state, no std::rand, no floating-point order games
// that differ between runs. Same calls, same bytes.
//
// Conventions
//   - Pixels are RGBA8, row-major, origin top-left, y down.
//   - Integer shapes (fill_rect, fill_circle, fill_ellipse, draw_line) cover
//     whole pixels.
//   - Polygons take float points; a pixel is covered when its centre
//     (x + 0.5, y + 0.5) is inside (non-zero winding). Hard edges: the right
//     choice for art keyed on magenta, where a blended edge pixel would show
//     as a pink halo in the game.
//   - Functions ending in _aa blend coverage into alpha / the existing
//     colour. Use them only for images without a colour key.
//   - Every write is clipped; drawing outside the canvas does nothing.
//
// Summary (this header)
//   Color, rgb(), rgba(), kMagenta, kTransparent, shade(), mix()
//   Canvas{w, h, px}, make_canvas(), in(), at(), get(), set(), blend()
//   fill(), fill_rect(), outline_rect(), fill_polygon(), fill_polygon_aa(),
//   fill_circle(), fill_ellipse(), fill_ellipse_aa(), draw_line(),
//   thick_line(), vertical_gradient(), horizontal_gradient(), radial_gradient()
//   Rng (splitmix64), value_noise(), perlin_noise(), fbm()
//   blit(), blit_keyed(), compose(), flip_horizontal(), flip_vertical(),
//   rotate(), outline_shape(), replace_color(), count_color()
// Writers (png_writer.h, bmp_writer.h, asset_output.h)
//   write_png(path, canvas, alpha)  8-bit RGB, or RGBA when alpha is true
//   write_bmp(path, canvas)         24-bit bottom-up BMP
//   write_asset(root, "a\\b\\c.bmp", canvas, alpha) makes the folders and
//   writes by the extension (.bmp or .png), converting '\\' to '/'.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color&) const = default;
};

constexpr Color rgb(int r, int g, int b) {
    return Color{uint8_t(r), uint8_t(g), uint8_t(b), 255};
}
constexpr Color rgba(int r, int g, int b, int a) {
    return Color{uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)};
}
constexpr Color kMagenta = rgb(255, 0, 255);
constexpr Color kTransparent = rgba(0, 0, 0, 0);

// Multiplies the colour channels by f (f > 1 brightens, clamped); alpha kept.
Color shade(Color c, float f);
// Linear mix from a (t = 0) to b (t = 1), all four channels.
Color mix(Color a, Color b, float t);

struct Canvas {
    int w = 0;
    int h = 0;
    std::vector<Color> px;  // w * h

    bool in(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    // Unchecked access; callers check in() first.
    Color& at(int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)]; }
    const Color& at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
    // Checked: outside reads kTransparent, writes nothing.
    Color get(int x, int y) const { return in(x, y) ? at(x, y) : kTransparent; }
    void set(int x, int y, Color c) {
        if (in(x, y)) at(x, y) = c;
    }
};

Canvas make_canvas(int w, int h, Color fill = kTransparent);

// "Over" blend of c with coverage (0..1) onto the pixel at x, y.
void blend(Canvas& c, int x, int y, Color col, float coverage = 1.0f);

struct PointF {
    float x = 0, y = 0;
};

void fill(Canvas& c, Color col);
void fill_rect(Canvas& c, int x, int y, int w, int h, Color col);
void outline_rect(Canvas& c, int x, int y, int w, int h, Color col);
void fill_polygon(Canvas& c, const std::vector<PointF>& pts, Color col);
// Anti-aliased (4x4 supersampled coverage) for unkeyed art.
void fill_polygon_aa(Canvas& c, const std::vector<PointF>& pts, Color col);
// Pixel centres within radius r (float) of (cx, cy) - also float.
void fill_circle(Canvas& c, float cx, float cy, float r, Color col);
void fill_ellipse(Canvas& c, float cx, float cy, float rx, float ry, Color col);
void fill_ellipse_aa(Canvas& c, float cx, float cy, float rx, float ry, Color col);
// One-pixel Bresenham line, both ends included.
void draw_line(Canvas& c, int x0, int y0, int x1, int y1, Color col);
// A line of the given width as a hard-edged polygon with round-ish ends
// (a square cap); width <= 1 falls back to draw_line.
void thick_line(Canvas& c, float x0, float y0, float x1, float y1, float width, Color col);

// Gradients over a rectangle; colours are mixed per row / column / distance.
void vertical_gradient(Canvas& c, int x, int y, int w, int h, Color top, Color bottom);
void horizontal_gradient(Canvas& c, int x, int y, int w, int h, Color left, Color right);
// Fills pixels within radius r with mix(inner, outer, d / r).
void radial_gradient(Canvas& c, float cx, float cy, float r, Color inner, Color outer);

// Deterministic random numbers (splitmix64); the same seed, the same sequence.
struct Rng {
    uint64_t state = 0;
    explicit Rng(uint64_t seed) : state(seed) {}
    uint64_t next();
    // Uniform in [0, n); n <= 0 gives 0.
    int below(int n);
    // Uniform in [lo, hi].
    int range(int lo, int hi);
    // Uniform in [0, 1).
    float unit();
};

// Smooth lattice noise in [0, 1] at (x, y); the lattice step is 1.
float value_noise(float x, float y, uint32_t seed);
// Gradient noise in about [-1, 1].
float perlin_noise(float x, float y, uint32_t seed);
// Sum of octaves of value noise, normalised to [0, 1].
float fbm(float x, float y, int octaves, uint32_t seed);

// Copies src onto dst at (x, y), clipped.
void blit(Canvas& dst, const Canvas& src, int x, int y);
// Copies every src pixel that is not `key`.
void blit_keyed(Canvas& dst, const Canvas& src, int x, int y, Color key);
// Alpha-over composition of src onto dst.
void compose(Canvas& dst, const Canvas& src, int x, int y);

Canvas flip_horizontal(const Canvas& c);
Canvas flip_vertical(const Canvas& c);
// Rotates by `degrees` (counter-clockwise on screen) about (cx, cy) in src,
// into a canvas of out_w x out_h whose point (ocx, ocy) is the centre.
// Nearest neighbour (no new colours: safe for keyed art); pixels from outside
// src become `background`.
Canvas rotate(const Canvas& src, float degrees, float cx, float cy, int out_w, int out_h, float ocx,
              float ocy, Color background);

// Paints `col` into every background pixel (== bg) that touches (4-way) a
// non-background pixel: a one-pixel outline around a shape.
void outline_shape(Canvas& c, Color bg, Color col);
void replace_color(Canvas& c, Color from, Color to);
int count_color(const Canvas& c, Color col);

}  // namespace art
