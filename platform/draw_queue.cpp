#include "platform/draw_queue.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "platform/drawing.h"
#include "platform/screen.h"
#include "platform/system.h"

namespace pf {

namespace screen {

namespace {

enum class Kind : uint8_t { Copy, Rect, Triangle };

struct Draw {
    Kind kind = Kind::Copy;
    bool binary = false;
    bool covers = false;
    bool hidden = false;
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    SDL_Rect target{};  // a copy's target, a filled rectangle
    SDL_Rect whole{};   // what a covering copy or rectangle covers
    uint32_t colour = 0;
    int first = 0;  // a triangle's first vertex
    // The screen pixels it may touch, margin included: [x0, x1) x [y0, y1).
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    SDL_FPoint corner[4] = {};  // the convex polygon a covering triangle covers
    int corners = 0;
};

// The grid's cells are CELL pixels square (the last row and column may be
// cut by the screen's edge). A cell is covered when a later opaque draw
// certainly replaces every one of its pixels; a draw's pixels are hidden when
// every cell its box meets is covered. The margins leave room for the
// renderers' own rounding: a whole-pixel rectangle may be scaled to the
// window, a triangle's corners are cut to whole pixels by the software
// renderer, and big triangles reach it in pieces.
constexpr int CELL = 16;
constexpr int BOX_MARGIN = 2;
constexpr double TRIANGLE_MARGIN = 3;
// Corners farther out are not trusted to cover anything: their edges' sums
// lose the pixel.
constexpr double FARTHEST_COVERING_CORNER = 1e9;

std::vector<Draw> draws;
std::vector<SDL_Vertex> vertices;
std::vector<SDL_Rect> rect_run;
std::vector<SDL_Vertex> triangle_run;
bool culling = true;
int64_t culled = 0;

struct Grid {
    int columns = 0, rows = 0, words = 0, width = 0, height = 0;
    int64_t cells = 0, covered = 0;
    std::vector<uint64_t> bits;  // rows x words

    void reset(int w, int h) {
        width = w, height = h;
        columns = (w + CELL - 1) / CELL, rows = (h + CELL - 1) / CELL;
        words = (columns + 63) / 64;
        cells = int64_t(columns) * rows;
        covered = 0;
        bits.assign(size_t(rows) * size_t(words), 0);
    }
    bool full() const { return covered >= cells; }
    static uint64_t span_mask(int from, int to, int word) {  // columns [from, to] in word
        const int lo = std::max(from - word * 64, 0), hi = std::min(to - word * 64, 63);
        if (lo > hi) return 0;
        const uint64_t upper = hi == 63 ? ~uint64_t(0) : (uint64_t(1) << (hi + 1)) - 1;
        return upper & ~((uint64_t(1) << lo) - 1);
    }
    // Columns [c0, c1] and rows [r0, r1], all inside the grid.
    bool all_covered(int c0, int c1, int r0, int r1) const {
        for (int r = r0; r <= r1; ++r)
            for (int w = c0 / 64; w <= c1 / 64; ++w) {
                const uint64_t mask = span_mask(c0, c1, w);
                if ((bits[size_t(r) * words + w] & mask) != mask) return false;
            }
        return true;
    }
    void cover_row(int r, int c0, int c1) {
        c0 = std::max(c0, 0), c1 = std::min(c1, columns - 1);
        if (r < 0 || r >= rows || c0 > c1) return;
        for (int w = c0 / 64; w <= c1 / 64; ++w) {
            uint64_t& word = bits[size_t(r) * words + w];
            const uint64_t fresh = span_mask(c0, c1, w) & ~word;
            covered += std::popcount(fresh);
            word |= fresh;
        }
    }
    // The pixel box [x0, x1) x [y0, y1), on the screen and not empty.
    bool box_hidden(const Draw& d) const {
        if (d.x1 <= d.x0 || d.y1 <= d.y0) return true;
        return all_covered(d.x0 / CELL, (d.x1 - 1) / CELL, d.y0 / CELL, (d.y1 - 1) / CELL);
    }
    int cell_right(int c) const { return std::min((c + 1) * CELL, width); }
    int cell_bottom(int r) const { return std::min((r + 1) * CELL, height); }
};

Grid grid;

std::unordered_map<uint64_t, int> latest;

uint64_t mix(uint64_t h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
    return h;
}

uint64_t draw_key(const Draw& d) {
    uint64_t h = 0xCBF29CE484222325ull;
    h = mix(h, &d.kind, sizeof d.kind);
    h = mix(h, &d.texture, sizeof d.texture);
    switch (d.kind) {
        case Kind::Copy:
            h = mix(h, &d.source, sizeof d.source);
            return mix(h, &d.target, sizeof d.target);
        case Kind::Rect:
            h = mix(h, &d.colour, sizeof d.colour);
            return mix(h, &d.target, sizeof d.target);
        case Kind::Triangle:
            return mix(h, &vertices[size_t(d.first)], 3 * sizeof(SDL_Vertex));
    }
    return h;
}

bool same_rect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool same_vertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y &&
           a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a;
}

bool same_draw(const Draw& a, const Draw& b) {
    if (a.kind != b.kind || a.texture != b.texture) return false;
    switch (a.kind) {
        case Kind::Copy:
            return same_rect(a.source, b.source) && same_rect(a.target, b.target);
        case Kind::Rect:
            return a.colour == b.colour && same_rect(a.target, b.target);
        case Kind::Triangle:
            for (int i = 0; i < 3; ++i)
                if (!same_vertex(vertices[size_t(a.first + i)], vertices[size_t(b.first + i)]))
                    return false;
            return true;
    }
    return false;
}

// The box [x0 - m, x1 + m) x [y0 - m, y1 + m) cut to the screen.
void set_box(Draw& d, int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    d.x0 = int(std::clamp<int64_t>(x0 - BOX_MARGIN, 0, grid.width));
    d.y0 = int(std::clamp<int64_t>(y0 - BOX_MARGIN, 0, grid.height));
    d.x1 = int(std::clamp<int64_t>(x1 + BOX_MARGIN, 0, grid.width));
    d.y1 = int(std::clamp<int64_t>(y1 + BOX_MARGIN, 0, grid.height));
}

void cover_rect(const SDL_Rect& r) {
    // Cells wholly inside the rectangle less its margin; a side on or past
    // the screen's edge needs none (nothing lies beyond it).
    const int64_t left = r.x, top = r.y;
    const int64_t right = left + r.w, bottom = top + r.h;
    if (right - left <= 2 * BOX_MARGIN || bottom - top <= 2 * BOX_MARGIN) return;
    const int64_t x0 = left + BOX_MARGIN, y0 = top + BOX_MARGIN;
    const int64_t x1 = right - BOX_MARGIN, y1 = bottom - BOX_MARGIN;
    const int c0 = left <= 0 ? 0 : int(std::min<int64_t>((x0 + CELL - 1) / CELL, grid.columns));
    const int r0 = top <= 0 ? 0 : int(std::min<int64_t>((y0 + CELL - 1) / CELL, grid.rows));
    const int c1 = right >= grid.width ? grid.columns - 1
                                       : int(std::clamp<int64_t>(x1 / CELL - 1, -1, grid.columns));
    const int r1 = bottom >= grid.height ? grid.rows - 1
                                         : int(std::clamp<int64_t>(y1 / CELL - 1, -1, grid.rows));
    if (x1 <= 0 || y1 <= 0) return;
    for (int row = r0; row <= std::min(r1, grid.rows - 1); ++row) grid.cover_row(row, c0, c1);
}

// Where the horizontal line at y crosses the convex polygon: false when it
// misses.
bool slice(const SDL_FPoint* c, int n, double y, double& lo, double& hi) {
    lo = INFINITY, hi = -INFINITY;
    for (int i = 0; i < n; ++i) {
        const SDL_FPoint& p = c[i];
        const SDL_FPoint& q = c[(i + 1) % n];
        const double py = p.y, qy = q.y;
        if (py == qy) {
            if (py == y) {
                lo = std::min({lo, double(p.x), double(q.x)});
                hi = std::max({hi, double(p.x), double(q.x)});
            }
            continue;
        }
        if (y < std::min(py, qy) || y > std::max(py, qy)) continue;
        const double x = p.x + (y - py) * (double(q.x) - p.x) / (qy - py);
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    return lo <= hi;
}

void cover_polygon(const SDL_FPoint* c, int n) {
    double top = INFINITY, bottom = -INFINITY;
    for (int i = 0; i < n; ++i) {
        if (!(std::fabs(c[i].x) <= FARTHEST_COVERING_CORNER) ||
            !(std::fabs(c[i].y) <= FARTHEST_COVERING_CORNER))
            return;
        top = std::min(top, double(c[i].y));
        bottom = std::max(bottom, double(c[i].y));
    }
    const double m = TRIANGLE_MARGIN;
    const int r0 = int(std::clamp((top + m) / CELL, 0.0, double(grid.rows)));
    const int r1 = int(std::clamp((bottom - m) / CELL, 0.0, double(grid.rows - 1)));
    for (int row = r0; row <= r1; ++row) {
        // The cell row, grown by the margin, lies inside where both its top
        // and its bottom line do (the triangle is convex).
        double lo_top, hi_top, lo_bottom, hi_bottom;
        if (!slice(c, n, row * CELL - m, lo_top, hi_top) ||
            !slice(c, n, grid.cell_bottom(row) + m, lo_bottom, hi_bottom))
            continue;
        const double lo = std::max(lo_top, lo_bottom) + m, hi = std::min(hi_top, hi_bottom) - m;
        if (hi <= lo) continue;
        int c0 = int(std::clamp(std::ceil(lo / CELL), 0.0, double(grid.columns)));
        int c1 = int(std::clamp(std::floor(hi / CELL) - 1, -1.0, double(grid.columns - 1)));
        if (hi >= grid.width) c1 = grid.columns - 1;
        if (c0 < grid.columns && c0 * CELL < lo) ++c0;
        grid.cover_row(row, c0, c1);
    }
}

// From the last draw to the first: what later draws hide is marked.
void mark_hidden() {
    grid.reset(width(), height());
    latest.clear();
    for (size_t i = draws.size(); i-- > 0;) {
        Draw& d = draws[i];
        if (grid.full() || grid.box_hidden(d)) {
            d.hidden = true;
            ++culled;
            continue;
        }
        if (d.binary) {
            const auto [it, fresh] = latest.try_emplace(draw_key(d), int(i));
            if (!fresh) {
                const bool again = same_draw(d, draws[size_t(it->second)]);
                it->second = int(i);
                if (again) {
                    d.hidden = true;
                    ++culled;
                    continue;
                }
            }
        }
        if (!d.covers) continue;
        if (d.kind == Kind::Triangle)
            cover_polygon(d.corner, d.corners);
        else
            cover_rect(d.whole);
    }
}

void draw_rect_run(SDL_Renderer* renderer, uint32_t colour) {
    if (rect_run.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, Uint8(colour), Uint8(colour >> 8), Uint8(colour >> 16), 255);
    SDL_RenderFillRects(renderer, rect_run.data(), int(rect_run.size()));
    rect_run.clear();
}

void draw_triangle_run(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (triangle_run.empty()) return;
    SDL_RenderGeometry(renderer, texture, triangle_run.data(), int(triangle_run.size()), nullptr,
                       0);
    triangle_run.clear();
}

void add(Draw& d) {
    draws.push_back(d);
}

}  // namespace

void queue_copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target,
                const SDL_Rect& whole, DrawEffect effect) {
    if (!texture) return;
    Draw d;
    d.kind = Kind::Copy;
    d.texture = texture;
    d.source = source, d.target = target, d.whole = whole;
    d.binary = effect.binary, d.covers = effect.covers;
    if (grid.width != width() || grid.height != height()) grid.reset(width(), height());
    set_box(d, target.x, target.y, int64_t(target.x) + target.w, int64_t(target.y) + target.h);
    add(d);
}

void queue_rects(const SDL_Rect* rects, int count, uint32_t colour) {
    if (grid.width != width() || grid.height != height()) grid.reset(width(), height());
    for (int i = 0; i < count; ++i) {
        Draw d;
        d.kind = Kind::Rect;
        d.target = d.whole = rects[i];
        d.colour = colour;
        d.binary = d.covers = true;
        set_box(d, rects[i].x, rects[i].y, int64_t(rects[i].x) + rects[i].w,
                int64_t(rects[i].y) + rects[i].h);
        add(d);
    }
}

void queue_triangles(SDL_Texture* texture, const SDL_Vertex* triangle, int count,
                     const SDL_FPoint* whole, int whole_corners, DrawEffect effect) {
    if (!texture) return;
    if (grid.width != width() || grid.height != height()) grid.reset(width(), height());
    for (int i = 0; i + 3 <= count; i += 3) {
        Draw d;
        d.kind = Kind::Triangle;
        d.texture = texture;
        d.binary = effect.binary, d.covers = effect.covers;
        d.first = int(vertices.size());
        double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (int k = 0; k < 3; ++k) {
            const SDL_FPoint& p = triangle[i + k].position;
            vertices.push_back(triangle[i + k]);
            x0 = std::min(x0, double(p.x)), x1 = std::max(x1, double(p.x));
            y0 = std::min(y0, double(p.y)), y1 = std::max(y1, double(p.y));
        }
        // The whole is drawn from the first piece on; a later piece covers
        // only itself.
        if (i == 0) {
            d.corners = std::clamp(whole_corners, 0, 4);
            for (int k = 0; k < d.corners; ++k) d.corner[k] = whole[k];
        } else {
            d.corners = 3;
            for (int k = 0; k < 3; ++k) d.corner[k] = triangle[i + k].position;
        }
        constexpr double FAR = 1e15;
        set_box(d, int64_t(std::floor(std::clamp(x0, -FAR, FAR))),
                int64_t(std::floor(std::clamp(y0, -FAR, FAR))),
                int64_t(std::ceil(std::clamp(x1, -FAR, FAR))) + 1,
                int64_t(std::ceil(std::clamp(y1, -FAR, FAR))) + 1);
        add(d);
    }
}

void flush_draws() {
    if (draws.empty()) return;
    SDL_Renderer* r = renderer();
    if (!r) {
        drop_draws();
        return;
    }
    if (culling) {
        mark_hidden();
    }
    // Runs of rectangles of one colour and, for the GPU renderers, of
    // triangles on one texture go in one call each. SDL's software renderer
    // takes two triangles of one call that share an edge and form an upright
    // rectangle for a plain copy, judging the texture's orientation by two
    // corners only: quarter turns would come out mirrored, and neighbouring
    // terrain triangles would show the wrong part of their texture. One call
    // per triangle keeps every triangle its own mapping there.
    const bool one_call_per_triangle = software_renderer();
    uint32_t run_colour = 0;
    SDL_Texture* run_texture = nullptr;
    for (const Draw& d : draws) {
        if (d.hidden) continue;
        // A frame given up for a quit draws no more.
        if (stop_for_quit()) break;
        if (d.kind != Kind::Rect || d.colour != run_colour) draw_rect_run(r, run_colour);
        if (d.kind != Kind::Triangle || d.texture != run_texture) draw_triangle_run(r, run_texture);
        switch (d.kind) {
            case Kind::Copy:
                SDL_RenderCopy(r, d.texture, &d.source, &d.target);
                break;
            case Kind::Rect:
                run_colour = d.colour;
                rect_run.push_back(d.target);
                break;
            case Kind::Triangle:
                run_texture = d.texture;
                triangle_run.insert(triangle_run.end(), &vertices[size_t(d.first)],
                                    &vertices[size_t(d.first)] + 3);
                if (one_call_per_triangle) draw_triangle_run(r, run_texture);
                break;
        }
        // Drawn now rather than at the flip, so that a quit is looked for
        // between the draws of a long frame.
        if (one_call_per_triangle && d.kind != Kind::Rect) {
            SDL_RenderFlush(r);
        } else if (drawn_area_due((double(d.x1) - d.x0) * (double(d.y1) - d.y0))) {
            draw_rect_run(r, run_colour);
            draw_triangle_run(r, run_texture);
            draw_what_was_sent();
        }
    }
    draw_rect_run(r, run_colour);
    draw_triangle_run(r, run_texture);
    draws.clear();
    vertices.clear();
}

void drop_draws() {
    draws.clear();
    vertices.clear();
    rect_run.clear();
    triangle_run.clear();
}

}  // namespace screen

void set_draw_culling(bool on) {
    screen::flush_draws();
    screen::culling = on;
}

int64_t culled_draws() {
    return screen::culled;
}

void release_draw_queue() {
    screen::drop_draws();
    screen::culling = true;
    screen::culled = 0;
}

}  // namespace pf
