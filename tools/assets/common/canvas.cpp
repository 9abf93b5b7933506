/*
 * Implements the raster operations declared in canvas.h on a flat row-major vector of RGBA pixels.
 * Hard-edged shapes assign colours directly, clipping either by clamping their loop bounds or
 * through set(). The _aa variants and compose go through blend, a straight-alpha "over" of a
 * colour weighted by coverage. Both polygon fillers share one scanline path: crossings_at finds
 * the sorted edge crossings on a horizontal line, and spans_at walks them with a winding count to
 * pass inside runs to a callback. Rng and the noise functions derive each value from integer
 * hashing of their arguments and seed.
 */
#include "tools/assets/common/canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Rounds to nearest and saturates instead of wrapping in the uint8_t cast: 255.7 gives 255 and any
// negative value gives 0.
uint8_t clamp8(float v) {
    if (v <= 0.0f) return 0;
    if (v >= 255.0f) return 255;
    return uint8_t(v + 0.5f);
}

// Crossings of the polygon edges with the horizontal line at y, sorted, with
// the winding direction of each; used by both polygon fillers.
struct Crossing {
    float x;
    // +1 when the edge runs toward larger y, -1 when it runs toward smaller y.
    int dir;
};

void crossings_at(const std::vector<PointF>& pts, float y, std::vector<Crossing>& out) {
    out.clear();
    size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        PointF a = pts[i];
        // Each point joins the next and the last wraps to the first, so the polygon is closed
        // without repeating its first point.
        PointF b = pts[(i + 1) % n];
        // A horizontal edge would divide by zero in t below, and the half-open test never lets it
        // contribute a crossing, so it is skipped.
        if (a.y == b.y) continue;
        bool up = a.y < b.y;
        float y0 = up ? a.y : b.y;
        float y1 = up ? b.y : a.y;
        // Half-open so a vertex shared by two edges counts once.
        if (y < y0 || y >= y1) continue;
        float t = (y - a.y) / (b.y - a.y);
        out.push_back({a.x + t * (b.x - a.x), up ? 1 : -1});
    }
    // Ties in x are broken by direction, so the order, and with it the spans, never depends on how
    // the sort treats equal keys.
    std::sort(out.begin(), out.end(), [](const Crossing& p, const Crossing& q) {
        if (p.x != q.x) return p.x < q.x;
        return p.dir < q.dir;
    });
}

// Calls span(x_from, x_to) (floats, x_from < x_to) for the inside runs of
// the line at y under the non-zero rule.
template <typename Span>
void spans_at(const std::vector<PointF>& pts, float y, std::vector<Crossing>& scratch, Span span) {
    crossings_at(pts, y, scratch);
    int winding = 0;
    for (size_t i = 0; i < scratch.size(); ++i) {
        int before = winding;
        winding += scratch[i].dir;
        // A run opens when the winding leaves zero. The inner loop keeps adding directions until
        // the winding returns to zero, so overlapping or nested parts of one shape merge into a
        // single span.
        if (before == 0 && winding != 0) {
            float start = scratch[i].x;
            size_t j = i + 1;
            for (; j < scratch.size(); ++j) {
                winding += scratch[j].dir;
                if (winding == 0) break;
            }
            // If the winding never returns to zero, the open run is not emitted and no further
            // spans come from this line.
            if (j >= scratch.size()) return;
            span(start, scratch[j].x);
            // The outer loop's increment then steps past the closing crossing, and the winding is
            // already zero there.
            i = j;
        }
    }
}

// Mixes a lattice point and a seed into 32 bits with multiplies, a rotate and xor-shifts. All of
// this is unsigned wrapping arithmetic, so the result does not depend on the platform.
uint32_t hash2(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u;
    h ^= uint32_t(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= uint32_t(y) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// Smoothstep on [0, 1] has zero slope at both ends, so interpolated noise shows no creases along
// lattice lines. For example, t = 0.25 gives 0.15625.
float smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

// Example: (200, 100, 0) with f = 1.5 gives (255, 150, 0), because 300 saturates at 255.
Color shade(Color c, float f) {
    return Color{clamp8(c.r * f), clamp8(c.g * f), clamp8(c.b * f), c.a};
}

// t is clamped first, so mix never extrapolates. t = 0.5 between 0 and 255 gives 127.5, which
// rounds to 128.
Color mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return Color{clamp8(a.r + (b.r - a.r) * t), clamp8(a.g + (b.g - a.g) * t),
                 clamp8(a.b + (b.b - a.b) * t), clamp8(a.a + (b.a - a.a) * t)};
}

Canvas make_canvas(int w, int h, Color fill_colour) {
    Canvas c;
    // Negative sizes give an empty canvas instead of a huge allocation from a wrapped size_t
    // product.
    c.w = std::max(0, w);
    c.h = std::max(0, h);
    c.px.assign(size_t(c.w) * size_t(c.h), fill_colour);
    return c;
}

// Source alpha is coverage times col.a, the result alpha is a + da(1 - a), and each channel is the
// alpha-weighted average. Example: opaque red at coverage 0.5 over opaque blue gives oa = 1 and
// channels (128, 0, 128).
void blend(Canvas& c, int x, int y, Color col, float coverage) {
    if (!c.in(x, y)) return;
    float a = std::clamp(coverage, 0.0f, 1.0f) * (col.a / 255.0f);
    // Zero coverage or a fully transparent colour leaves the pixel untouched.
    if (a <= 0.0f) return;
    Color& d = c.at(x, y);
    float da = d.a / 255.0f;
    float oa = a + da * (1.0f - a);
    if (oa <= 0.0f) {
        d = kTransparent;
        return;
    }
    auto ch = [&](uint8_t s, uint8_t t) { return clamp8((s * a + t * da * (1.0f - a)) / oa); };
    d = Color{ch(col.r, d.r), ch(col.g, d.g), ch(col.b, d.b), clamp8(oa * 255.0f)};
}

void fill(Canvas& c, Color col) {
    std::fill(c.px.begin(), c.px.end(), col);
}

// Clips to the canvas. A zero or negative w or h leaves x1 <= x0 or y1 <= y0, so nothing is drawn.
void fill_rect(Canvas& c, int x, int y, int w, int h, Color col) {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(c.w, x + w), y1 = std::min(c.h, y + h);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) c.at(xx, yy) = col;
}

void outline_rect(Canvas& c, int x, int y, int w, int h, Color col) {
    if (w <= 0 || h <= 0) return;
    // The four sides overlap at the corners. With w or h equal to 1 the rectangle becomes a single
    // line, painted more than once.
    fill_rect(c, x, y, w, 1, col);
    fill_rect(c, x, y + h - 1, w, 1, col);
    fill_rect(c, x, y, 1, h, col);
    fill_rect(c, x + w - 1, y, 1, h, col);
}

void fill_polygon(Canvas& c, const std::vector<PointF>& pts, Color col) {
    if (pts.size() < 3) return;
    std::vector<Crossing> scratch;
    for (int y = 0; y < c.h; ++y) {
        // One sample line per pixel row, through the row centre, to match the pixel-centre rule.
        spans_at(pts, y + 0.5f, scratch, [&](float a, float b) {
            // Pixel x is covered when a <= x + 0.5 < b.
            int x0 = int(std::ceil(a - 0.5f));
            int x1 = int(std::ceil(b - 0.5f));
            for (int x = std::max(0, x0); x < std::min(c.w, x1); ++x) c.at(x, y) = col;
        });
    }
}

void fill_polygon_aa(Canvas& c, const std::vector<PointF>& pts, Color col) {
    if (pts.size() < 3) return;
    // Four sub-scanlines per row and four x offsets per span give 16 samples per pixel, and each
    // hit adds 1/16 to that pixel's coverage.
    constexpr int kSub = 4;
    std::vector<float> cover(size_t(c.w), 0.0f);
    std::vector<Crossing> scratch;
    for (int y = 0; y < c.h; ++y) {
        // Coverage is kept per row and reset before that row's four sub-scanlines add into it.
        std::fill(cover.begin(), cover.end(), 0.0f);
        bool any = false;
        for (int s = 0; s < kSub; ++s) {
            float sy = y + (s + 0.5f) / kSub;
            spans_at(pts, sy, scratch, [&](float a, float b) {
                for (int sx = 0; sx < kSub; ++sx) {
                    float off = (sx + 0.5f) / kSub;
                    int x0 = int(std::ceil(a - off));
                    int x1 = int(std::ceil(b - off));
                    for (int x = std::max(0, x0); x < std::min(c.w, x1); ++x) {
                        cover[size_t(x)] += 1.0f / (kSub * kSub);
                        any = true;
                    }
                }
            });
        }
        if (!any) continue;
        for (int x = 0; x < c.w; ++x)
            if (cover[size_t(x)] > 0.0f) blend(c, x, y, col, cover[size_t(x)]);
    }
}

// Scans the bounding box clipped to the canvas and tests each pixel centre against the normalised
// ellipse. For example, cx = cy = 2 with radii of 1 paints only the 2x2 block at x and y 1..2,
// since the next centres out are 1.5 away.
void fill_ellipse(Canvas& c, float cx, float cy, float rx, float ry, Color col) {
    if (rx <= 0 || ry <= 0) return;
    int y0 = std::max(0, int(std::floor(cy - ry)));
    int y1 = std::min(c.h - 1, int(std::ceil(cy + ry)));
    int x0 = std::max(0, int(std::floor(cx - rx)));
    int x1 = std::min(c.w - 1, int(std::ceil(cx + rx)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) c.at(x, y) = col;
        }
}

void fill_circle(Canvas& c, float cx, float cy, float r, Color col) {
    fill_ellipse(c, cx, cy, r, r, col);
}

void fill_ellipse_aa(Canvas& c, float cx, float cy, float rx, float ry, Color col) {
    if (rx <= 0 || ry <= 0) return;
    constexpr int kSub = 4;
    int y0 = std::max(0, int(std::floor(cy - ry)) - 1);
    int y1 = std::min(c.h - 1, int(std::ceil(cy + ry)) + 1);
    int x0 = std::max(0, int(std::floor(cx - rx)) - 1);
    int x1 = std::min(c.w - 1, int(std::ceil(cx + rx)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    float dx = (x + (sx + 0.5f) / kSub - cx) / rx;
                    float dy = (y + (sy + 0.5f) / kSub - cy) / ry;
                    if (dx * dx + dy * dy <= 1.0f) ++inside;
                }
            // Coverage is the fraction of the 16 samples inside: 6 inside gives 0.375.
            if (inside) blend(c, x, y, col, float(inside) / (kSub * kSub));
        }
}

// Integer-error Bresenham that steps x, y or both on each pass until it reaches the end point.
// set() clips, so off-canvas points are skipped while the walk continues.
void draw_line(Canvas& c, int x0, int y0, int x1, int y1, Color col) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        c.set(x0, y0, col);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void thick_line(Canvas& c, float x0, float y0, float x1, float y1, float width, Color col) {
    float dx = x1 - x0, dy = y1 - y0;
    float len = std::sqrt(dx * dx + dy * dy);
    // A width of at most one, or a zero-length segment with no direction, uses the one-pixel line.
    if (width <= 1.0f || len <= 0.0f) {
        draw_line(c, int(std::floor(x0)), int(std::floor(y0)), int(std::floor(x1)),
                  int(std::floor(y1)), col);
        return;
    }
    float hw = width * 0.5f;
    float ux = dx / len * hw, uy = dy / len * hw;  // along, half width long
    float nx = -uy, ny = ux;                       // across
    // Each end is pushed out by half the width along the line, so the quad has square caps.
    fill_polygon(c,
                 {{x0 - ux + nx, y0 - uy + ny},
                  {x1 + ux + nx, y1 + uy + ny},
                  {x1 + ux - nx, y1 + uy - ny},
                  {x0 - ux - nx, y0 - uy - ny}},
                 col);
}

void vertical_gradient(Canvas& c, int x, int y, int w, int h, Color top, Color bottom) {
    for (int i = 0; i < h; ++i) {
        // t runs from 0 to 1 inclusive, so the first row is exactly top and the last exactly
        // bottom; a one-row band uses top.
        float t = h > 1 ? float(i) / float(h - 1) : 0.0f;
        fill_rect(c, x, y + i, w, 1, mix(top, bottom, t));
    }
}

void horizontal_gradient(Canvas& c, int x, int y, int w, int h, Color left, Color right) {
    for (int i = 0; i < w; ++i) {
        float t = w > 1 ? float(i) / float(w - 1) : 0.0f;
        fill_rect(c, x + i, y, 1, h, mix(left, right, t));
    }
}

// Each pixel centre's distance d sets t = d / r; pixels farther than r keep their colour.
void radial_gradient(Canvas& c, float cx, float cy, float r, Color inner, Color outer) {
    if (r <= 0) return;
    int y0 = std::max(0, int(std::floor(cy - r)));
    int y1 = std::min(c.h - 1, int(std::ceil(cy + r)));
    int x0 = std::max(0, int(std::floor(cx - r)));
    int x1 = std::min(c.w - 1, int(std::ceil(cx + r)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d <= r) c.at(x, y) = mix(inner, outer, d / r);
        }
}

// Advances the state by a fixed step and scrambles a copy of it, so the state alone fixes the rest
// of the sequence.
uint64_t Rng::next() {
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Rng::below(int n) {
    return n <= 0 ? 0 : int(next() % uint64_t(n));
}

// The + 1 makes hi reachable: range(1, 6) calls below(6) and gives 1..6. When hi <= lo the result
// is lo.
int Rng::range(int lo, int hi) {
    return hi <= lo ? lo : lo + below(hi - lo + 1);
}

// The top 24 bits divided by 2^24 are exact in a float, so the result never rounds up to 1.
float Rng::unit() {
    return float(next() >> 40) / float(1ull << 24);
}

// Hashes the four surrounding lattice corners to values and blends them bilinearly with smoothstep
// weights, so at integer coordinates the result equals that corner's value.
float value_noise(float x, float y, uint32_t seed) {
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    float fx = smooth(x - ix), fy = smooth(y - iy);
    // The low 24 bits divided by their maximum give a value in [0, 1] inclusive.
    auto v = [&](int a, int b) { return float(hash2(a, b, seed) & 0xFFFFFF) / float(0xFFFFFF); };
    float top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * fx;
    float bot = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * fx;
    return top + (bot - top) * fy;
}

// Dots each corner's hashed gradient with the offset from that corner to (x, y), then blends the
// four results with smoothstep weights. At lattice points the offset is zero, so the noise is 0
// there.
float perlin_noise(float x, float y, uint32_t seed) {
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    float fx = x - ix, fy = y - iy;
    // Eight fixed gradient directions: no trigonometry, same result everywhere.
    static const float kG[8][2] = {{1, 0},
                                   {-1, 0},
                                   {0, 1},
                                   {0, -1},
                                   {0.7071f, 0.7071f},
                                   {-0.7071f, 0.7071f},
                                   {0.7071f, -0.7071f},
                                   {-0.7071f, -0.7071f}};
    auto dot = [&](int a, int b, float dx, float dy) {
        const float* g = kG[hash2(a, b, seed) & 7];
        return g[0] * dx + g[1] * dy;
    };
    float u = smooth(fx), v = smooth(fy);
    float n00 = dot(ix, iy, fx, fy), n10 = dot(ix + 1, iy, fx - 1, fy);
    float n01 = dot(ix, iy + 1, fx, fy - 1), n11 = dot(ix + 1, iy + 1, fx - 1, fy - 1);
    float top = n00 + (n10 - n00) * u;
    float bot = n01 + (n11 - n01) * u;
    return (top + (bot - top) * v) * 1.4142f;
}

// Each octave doubles the frequency, halves the weight and shifts the seed. Dividing by the summed
// weights keeps the result in [0, 1]: with 3 octaves the weights are 1, 0.5 and 0.25, so norm is
// 1.75. octaves <= 0 gives 0.
float fbm(float x, float y, int octaves, uint32_t seed) {
    float sum = 0, amp = 1, norm = 0, f = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * value_noise(x * f, y * f, seed + uint32_t(i) * 1013u);
        norm += amp;
        amp *= 0.5f;
        f *= 2.0f;
    }
    return norm > 0 ? sum / norm : 0.0f;
}

// Copies raw pixels through set(), so transparent source pixels overwrite dst, and parts that fall
// off the canvas are dropped.
void blit(Canvas& dst, const Canvas& src, int x, int y) {
    for (int sy = 0; sy < src.h; ++sy)
        for (int sx = 0; sx < src.w; ++sx) dst.set(x + sx, y + sy, src.at(sx, sy));
}

void blit_keyed(Canvas& dst, const Canvas& src, int x, int y, Color key) {
    for (int sy = 0; sy < src.h; ++sy)
        for (int sx = 0; sx < src.w; ++sx) {
            Color p = src.at(sx, sy);
            // Compares all four channels, so a key colour with a different alpha is still copied.
            if (!(p == key)) dst.set(x + sx, y + sy, p);
        }
}

// Blends each pixel at full coverage, so the source pixel's own alpha alone sets the mix.
void compose(Canvas& dst, const Canvas& src, int x, int y) {
    for (int sy = 0; sy < src.h; ++sy)
        for (int sx = 0; sx < src.w; ++sx) blend(dst, x + sx, y + sy, src.at(sx, sy));
}

Canvas flip_horizontal(const Canvas& c) {
    Canvas out = make_canvas(c.w, c.h);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) out.at(c.w - 1 - x, y) = c.at(x, y);
    return out;
}

Canvas flip_vertical(const Canvas& c) {
    Canvas out = make_canvas(c.w, c.h);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) out.at(x, c.h - 1 - y) = c.at(x, y);
    return out;
}

// Uses inverse mapping: each output pixel centre's offset from (ocx, ocy) is turned back into
// source space around (cx, cy) and sampled at its floor. Every output pixel is visited once, so
// the result has no holes.
Canvas rotate(const Canvas& src, float degrees, float cx, float cy, int out_w, int out_h, float ocx,
              float ocy, Color background) {
    Canvas out = make_canvas(out_w, out_h, background);
    // Screen y points down, so a counter-clockwise turn on screen maps an
    // output offset back to the source by the plain rotation matrix with +a.
    float a = degrees * 3.14159265358979f / 180.0f;
    float ca = std::cos(a), sa = std::sin(a);
    for (int y = 0; y < out_h; ++y)
        for (int x = 0; x < out_w; ++x) {
            float dx = x + 0.5f - ocx, dy = y + 0.5f - ocy;
            float sx = cx + dx * ca - dy * sa;
            float sy = cy + dx * sa + dy * ca;
            int ix = int(std::floor(sx)), iy = int(std::floor(sy));
            if (src.in(ix, iy)) out.at(x, y) = src.at(ix, iy);
        }
    return out;
}

void outline_shape(Canvas& c, Color bg, Color col) {
    // Neighbours are tested on an unchanged copy; otherwise freshly painted outline pixels would
    // count as shape and spread the outline wider than one pixel.
    Canvas copy = c;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (!(copy.at(x, y) == bg)) continue;
            bool touch = false;
            const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (auto& o : d) {
                int nx = x + o[0], ny = y + o[1];
                // Neighbours outside the canvas are ignored, so no outline is drawn beyond the
                // border.
                if (copy.in(nx, ny) && !(copy.at(nx, ny) == bg)) touch = true;
            }
            if (touch) c.at(x, y) = col;
        }
}

void replace_color(Canvas& c, Color from, Color to) {
    for (Color& p : c.px)
        if (p == from) p = to;
}

// Counts exact matches on all four channels.
int count_color(const Canvas& c, Color col) {
    return int(std::count(c.px.begin(), c.px.end(), col));
}

}  // namespace art
