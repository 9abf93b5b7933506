#include "platform/quads_clip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace pf {

namespace {

// A triangle wholly outside the screen widened by this covers no pixel; the
// pieces of a cut triangle are kept where they reach into it.
constexpr double MARGIN = 64;
// Corners up to this far beyond the screen leave SDL's integer edge sums room.
constexpr double SAFE_REACH = 4096;
// SDL multiplies a texel coordinate by four times the doubled area in an int:
// the doubled area times the texture's longer side stays below 2^28, half of
// what would overflow.
constexpr double AREA_TEXEL_LIMIT = double(1 << 28);
// Past this a double no longer places a texel of the triangle to a pixel.
constexpr double COORDINATE_LIMIT = 1.0e12;
// Pieces are cut along texel lines at most this many pixels apart...
constexpr double LONGEST_PIECE_SIDE = 512;
// ...and a triangle that would need more of them is cut on a grid of the
// screen instead.
constexpr double MOST_CELLS = 4096;
// The software renderer walks every pixel of a piece's bounding box on the
// screen, and pays about this many pixels' worth more for each piece.
constexpr double PIECE_COST_PIXELS = 512;
// Texel-line pieces of a mapping that is sheared (texel lines that cross at a
// narrow angle) are long slivers across the screen, hundreds of them, whose
// bounding boxes overlap many times. When they would cost more than this many
// screens of boxes, the triangle is cut on the grid of the screen instead,
// which costs about two like any screen-covering pair of triangles (an
// upright quad over the screen counts two: each half's box is the screen).
constexpr double MOST_SCREENS_OF_PIECES = 4;

struct Box {
    double x0, y0, x1, y1;
};

bool overlaps(const Box& a, const Box& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

Box screen_box(const TriangleTarget& target) {
    return {-MARGIN, -MARGIN, target.screen_width + MARGIN, target.screen_height + MARGIN};
}

// A corner of a piece: its screen position and its texel position (texture
// coordinate times the texture's size).
struct Point {
    double x, y, s, t;
};

template <class P>
Box bounds(const P* p, int n) {
    Box box{p[0].x, p[0].y, p[0].x, p[0].y};
    for (int i = 1; i < n; ++i) {
        box.x0 = std::min<double>(box.x0, p[i].x);
        box.y0 = std::min<double>(box.y0, p[i].y);
        box.x1 = std::max<double>(box.x1, p[i].x);
        box.y1 = std::max<double>(box.y1, p[i].y);
    }
    return box;
}

double doubled_area(const Point& a, const Point& b, const Point& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The triangle's affine map from texel position to screen position.
struct TexelMap {
    double ox, oy, ax, ay, bx, by;  // screen = o + s a + t b
    Point corner[3];

    Point at(double s, double t) const {
        for (const Point& c : corner)
            if (c.s == s && c.t == t) return c;
        return {ox + s * ax + t * bx, oy + s * ay + t * by, s, t};
    }
    void texel_of(double x, double y, double& s, double& t) const {
        const double det = ax * by - ay * bx;
        const double dx = x - ox, dy = y - oy;
        s = (dx * by - dy * bx) / det;
        t = (ax * dy - ay * dx) / det;
    }
};

TexelMap make_map(const Point c[3]) {
    const double ds1 = c[1].s - c[0].s, dt1 = c[1].t - c[0].t;
    const double ds2 = c[2].s - c[0].s, dt2 = c[2].t - c[0].t;
    const double det = ds1 * dt2 - ds2 * dt1;
    const double dx1 = c[1].x - c[0].x, dy1 = c[1].y - c[0].y;
    const double dx2 = c[2].x - c[0].x, dy2 = c[2].y - c[0].y;
    TexelMap map{};
    map.ax = (dx1 * dt2 - dx2 * dt1) / det;
    map.ay = (dy1 * dt2 - dy2 * dt1) / det;
    map.bx = (ds1 * dx2 - ds2 * dx1) / det;
    map.by = (ds1 * dy2 - ds2 * dy1) / det;
    map.ox = c[0].x - c[0].s * map.ax - c[0].t * map.bx;
    map.oy = c[0].y - c[0].s * map.ay - c[0].t * map.by;
    std::copy(c, c + 3, map.corner);
    return map;
}

struct Texel {
    double s, t;
};

// The texture's corners lie this many texels apart: the software renderer
// truncates a texture coordinate times (size - 1) to its whole texel, so
// that the far corner is the last texel; the GPUs sample size texels.
int texel_span(int size, const TriangleTarget& target) {
    return target.software ? std::max(size - 1, 1) : size;
}

// At most the triangle's three corners plus one per cutting line.
constexpr int MOST_CORNERS = 8;

struct TexelPolygon {
    Texel p[MOST_CORNERS];
    int n = 0;
};

// A quad's triangles are halves of the texture rectangle cut along its
// anti-diagonal from (w, 0) to (0, h): every edge of a piece lies on a side,
// on a cutting line or on that diagonal. Where an edge meets a cutting line is
// computed from the line alone, so that the pieces on its two sides share the
// point exactly and leave neither gap nor overlap.
struct Cutter {
    double w, h;

    bool on_diagonal(const Texel& a) const {
        return std::fabs(a.s * h + a.t * w - w * h) <= 1e-9 * w * h;
    }
    Texel meet(const Texel& a, const Texel& b, int axis, double value) const {
        const bool diagonal = on_diagonal(a) && on_diagonal(b);
        if (axis == 0) {
            if (a.t == b.t) return {value, a.t};
            if (diagonal) return {value, h * (w - value) / w};
            return {value, a.t + (b.t - a.t) * (value - a.s) / (b.s - a.s)};
        }
        if (a.s == b.s) return {a.s, value};
        if (diagonal) return {w * (h - value) / h, value};
        return {a.s + (b.s - a.s) * (value - a.t) / (b.t - a.t), value};
    }
    // Keeps the part with coordinate >= value (above) or <= value.
    TexelPolygon cut(const TexelPolygon& in, int axis, double value, bool above) const {
        TexelPolygon out;
        for (int i = 0; i < in.n; ++i) {
            const Texel& a = in.p[i];
            const Texel& b = in.p[(i + 1) % in.n];
            const double va = axis == 0 ? a.s : a.t, vb = axis == 0 ? b.s : b.t;
            const bool a_in = above ? va >= value : va <= value;
            const bool b_in = above ? vb >= value : vb <= value;
            if (a_in) out.p[out.n++] = a;
            // An inside end on the line is itself the meeting point.
            if (a_in != b_in && (a_in ? va : vb) != value) out.p[out.n++] = meet(a, b, axis, value);
        }
        return out;
    }
};

// How far apart the cutting lines of one texel axis lie. A texel whose side
// is longer on the screen than a piece may be is cut into equal parts, and
// all pieces inside it are given that one texel (the software renderer
// samples the nearest texel anyway).
struct Spacing {
    double step;
    bool within_texel;
};

Spacing spacing(double pixels_per_texel, double lattice, double longest, double size) {
    if (pixels_per_texel * lattice <= longest)
        return {std::min(std::floor(longest / (pixels_per_texel * lattice)) * lattice, size),
                false};
    if (pixels_per_texel <= longest) return {std::floor(longest / pixels_per_texel), false};
    return {1.0 / std::ceil(pixels_per_texel / longest), true};
}

float texture_coordinate(double texel, double size, const TriangleTarget& target, bool within_texel,
                         double cell_middle) {
    if (!target.software) return float(std::clamp(texel / size, 0.0, 1.0));
    if (within_texel) {
        const double whole = std::clamp(std::floor(cell_middle), 0.0, size);
        return float((whole + 0.25) / size);
    }
    // SDL truncates to a whole texel: a corner on a texel line must not fall
    // short of it by a rounding.
    const double whole = std::round(texel);
    if (std::fabs(texel - whole) < 1e-6) texel = whole + 1.0 / 64;
    return float(std::clamp(texel, 0.0, size) / size);
}

struct PieceTexels {
    bool within_s = false, within_t = false;
    double middle_s = 0, middle_t = 0;
};

// The piece as a fan of triangles from its first corner.
void add_fan(const Point* p, int n, const SDL_Color& colour, const TriangleTarget& target,
             const PieceTexels& texels, std::vector<SDL_Vertex>& out) {
    if (n < 3 || !overlaps(bounds(p, n), screen_box(target))) return;
    const double w = texel_span(target.texture_width, target),
                 h = texel_span(target.texture_height, target);
    auto vertex = [&](const Point& q) {
        return SDL_Vertex{
            SDL_FPoint{float(q.x), float(q.y)}, colour,
            SDL_FPoint{texture_coordinate(q.s, w, target, texels.within_s, texels.middle_s),
                       texture_coordinate(q.t, h, target, texels.within_t, texels.middle_t)}};
    };
    for (int k = 1; k + 1 < n; ++k) {
        if (doubled_area(p[0], p[k], p[k + 1]) == 0) continue;
        out.push_back(vertex(p[0]));
        out.push_back(vertex(p[k]));
        out.push_back(vertex(p[k + 1]));
    }
}

// The fallback for mappings so sheared that the texel grid would need too
// many cells: the triangle cut on a grid of screen cells small enough that no
// piece breaks the software renderer's limits, with every texel position
// computed from the screen position through the triangle's mapping.
//
// Each edge of a piece lies on an edge of the triangle or on a grid line, and
// where it meets another grid line is computed from those two lines alone:
// the pieces on the two sides of a grid line share their corners exactly, so
// that a see-through triangle leaves neither gaps nor seams blended twice.
struct ScreenCutter {
    // The triangle's edges, each with its ends in one order whichever piece
    // cuts it.
    Point from[3], to[3];

    // An edge lies on the triangle's edge 0, 1 or 2, on an upright grid line
    // or on a level one.
    static constexpr int UPRIGHT = 3, LEVEL = 4;

    struct Polygon {
        Point p[MOST_CORNERS];
        int edge[MOST_CORNERS];  // what the edge from p[i] to p[i + 1] lies on
        int n = 0;
    };

    explicit ScreenCutter(const Point corner[3]) {
        for (int k = 0; k < 3; ++k) {
            Point a = corner[k], b = corner[(k + 1) % 3];
            if (b.x < a.x || (b.x == a.x && b.y < a.y)) std::swap(a, b);
            from[k] = a, to[k] = b;
        }
    }
    Point meet(int edge, const Point& a, const Point& b, int axis, double value) const {
        if (edge == UPRIGHT) return {a.x, value, 0, 0};
        if (edge == LEVEL) return {value, a.y, 0, 0};
        Point e0 = from[edge], e1 = to[edge];
        const double v0 = axis == 0 ? e0.x : e0.y, v1 = axis == 0 ? e1.x : e1.y;
        // Parallel to the cut: only a rounding puts its ends on two sides.
        if (v0 == v1) e0 = a, e1 = b;
        const double f = (value - (axis == 0 ? e0.x : e0.y)) /
                         ((axis == 0 ? e1.x : e1.y) - (axis == 0 ? e0.x : e0.y));
        if (axis == 0) return {value, e0.y + (e1.y - e0.y) * f, 0, 0};
        return {e0.x + (e1.x - e0.x) * f, value, 0, 0};
    }
    // Keeps the part with coordinate >= value (above) or <= value.
    Polygon cut(const Polygon& in, int axis, double value, bool above) const {
        Polygon out;
        const int line = axis == 0 ? UPRIGHT : LEVEL;
        for (int i = 0; i < in.n; ++i) {
            const Point& a = in.p[i];
            const Point& b = in.p[(i + 1) % in.n];
            const double va = axis == 0 ? a.x : a.y, vb = axis == 0 ? b.x : b.y;
            const bool a_in = above ? va >= value : va <= value;
            const bool b_in = above ? vb >= value : vb <= value;
            if (a_in) {
                out.p[out.n] = a;
                // An inside end on the line is itself the meeting point, and
                // the piece goes on along the line.
                out.edge[out.n++] = !b_in && va == value ? line : in.edge[i];
            }
            if (a_in != b_in && (a_in ? va : vb) != value) {
                out.p[out.n] = meet(in.edge[i], a, b, axis, value);
                out.edge[out.n++] = a_in ? line : in.edge[i];
            }
        }
        return out;
    }
};

void cut_at_screen(const Point corner[3], const SDL_Color& colour, const TriangleTarget& target,
                   std::vector<SDL_Vertex>& out) {
    const Box box = screen_box(target);
    // A triangle inside a square has at most half its area.
    const double side =
        std::min(LONGEST_PIECE_SIDE,
                 std::floor(std::sqrt(AREA_TEXEL_LIMIT / 2 /
                                      std::max(target.texture_width, target.texture_height))));
    const TexelMap map = make_map(corner);
    const ScreenCutter cutter(corner);
    ScreenCutter::Polygon triangle;
    for (int k = 0; k < 3; ++k) triangle.p[k] = corner[k], triangle.edge[k] = k;
    triangle.n = 3;
    const int columns = int(std::ceil((box.x1 - box.x0) / side));
    const int rows = int(std::ceil((box.y1 - box.y0) / side));
    for (int i = 0; i < columns; ++i) {
        const double xa = box.x0 + i * side, xb = box.x0 + (i + 1) * side;
        const ScreenCutter::Polygon column =
            cutter.cut(cutter.cut(triangle, 0, xa, true), 0, xb, false);
        if (column.n < 3) continue;
        for (int j = 0; j < rows; ++j) {
            const double ya = box.y0 + j * side, yb = box.y0 + (j + 1) * side;
            ScreenCutter::Polygon piece = cutter.cut(cutter.cut(column, 1, ya, true), 1, yb, false);
            for (int k = 0; k < piece.n; ++k) {
                Point& q = piece.p[k];
                const Point* own = std::find_if(
                    corner, corner + 3, [&](const Point& c) { return c.x == q.x && c.y == q.y; });
                if (own != corner + 3)
                    q = *own;
                else
                    map.texel_of(q.x, q.y, q.s, q.t);
            }
            add_fan(piece.p, piece.n, colour, target, PieceTexels{}, out);
        }
    }
}

// What the pieces out[first...] cost the software renderer, in pixels of
// their bounding boxes on the screen.
double pieces_cost(const std::vector<SDL_Vertex>& out, size_t first, const TriangleTarget& target) {
    double cost = 0;
    for (size_t i = first; i + 3 <= out.size(); i += 3) {
        const SDL_FPoint p[3] = {out[i].position, out[i + 1].position, out[i + 2].position};
        const Box box = bounds(p, 3);
        const double w = std::min<double>(box.x1, target.screen_width) - std::max(box.x0, 0.0);
        const double h = std::min<double>(box.y1, target.screen_height) - std::max(box.y0, 0.0);
        cost += (w < 0 || h < 0 ? 0 : (w + 1) * (h + 1)) + PIECE_COST_PIXELS;
    }
    return cost;
}

void cut_along_texels(const Point corner[3], const SDL_Color& colour, const TriangleTarget& target,
                      std::vector<SDL_Vertex>& out) {
    const int span_w = texel_span(target.texture_width, target);
    const int span_h = texel_span(target.texture_height, target);
    const double w = span_w, h = span_h;
    const TexelMap map = make_map(corner);
    const Box box = screen_box(target);

    // The texels of the screen's box, within the triangle's.
    double s0 = std::numeric_limits<double>::infinity(), s1 = -s0, t0 = s0, t1 = -s0;
    for (double x : {box.x0, box.x1})
        for (double y : {box.y0, box.y1}) {
            double s, t;
            map.texel_of(x, y, s, t);
            s0 = std::min(s0, s), s1 = std::max(s1, s);
            t0 = std::min(t0, t), t1 = std::max(t1, t);
        }
    double cs0 = corner[0].s, cs1 = cs0, ct0 = corner[0].t, ct1 = ct0;
    for (int k = 1; k < 3; ++k) {
        cs0 = std::min(cs0, corner[k].s), cs1 = std::max(cs1, corner[k].s);
        ct0 = std::min(ct0, corner[k].t), ct1 = std::max(ct1, corner[k].t);
    }
    s0 = std::max(s0, cs0), s1 = std::min(s1, cs1);
    t0 = std::max(t0, ct0), t1 = std::min(t1, ct1);
    if (!(s0 <= s1 && t0 <= t1)) return;

    // Cutting lines through whole texels, spaced so that they also meet the
    // anti-diagonal at whole texels where the texture's sides allow.
    const double longest = std::min(
        LONGEST_PIECE_SIDE,
        std::sqrt(AREA_TEXEL_LIMIT / 2 / std::max(target.texture_width, target.texture_height)));
    const int common = std::gcd(span_w, span_h);
    const Spacing across = spacing(std::hypot(map.ax, map.ay), w / common, longest, w);
    const Spacing down = spacing(std::hypot(map.bx, map.by), h / common, longest, h);
    const double i0 = std::floor(s0 / across.step), i1 = std::ceil(s1 / across.step);
    const double j0 = std::floor(t0 / down.step), j1 = std::ceil(t1 / down.step);
    if (std::max(i1 - i0, 1.0) * std::max(j1 - j0, 1.0) > MOST_CELLS) {
        cut_at_screen(corner, colour, target, out);
        return;
    }

    const size_t first = out.size();
    const Cutter cutter{w, h};
    TexelPolygon triangle;
    for (int k = 0; k < 3; ++k) triangle.p[k] = Texel{corner[k].s, corner[k].t};
    triangle.n = 3;
    for (double i = i0; i < std::max(i1, i0 + 1); ++i) {
        const double sa = i * across.step, sb = (i + 1) * across.step;
        const TexelPolygon column = cutter.cut(cutter.cut(triangle, 0, sa, true), 0, sb, false);
        if (column.n < 3) continue;
        for (double j = j0; j < std::max(j1, j0 + 1); ++j) {
            const double ta = j * down.step, tb = (j + 1) * down.step;
            const Point cell[4] = {map.at(sa, ta), map.at(sb, ta), map.at(sb, tb), map.at(sa, tb)};
            if (!overlaps(bounds(cell, 4), box)) continue;
            const TexelPolygon piece = cutter.cut(cutter.cut(column, 1, ta, true), 1, tb, false);
            Point points[MOST_CORNERS];
            for (int k = 0; k < piece.n; ++k) points[k] = map.at(piece.p[k].s, piece.p[k].t);
            const PieceTexels texels{across.within_texel, down.within_texel,
                                     (i + 0.5) * across.step, (j + 0.5) * down.step};
            add_fan(points, piece.n, colour, target, texels, out);
        }
    }
    const double screen = double(target.screen_width) * target.screen_height;
    if (pieces_cost(out, first, target) > MOST_SCREENS_OF_PIECES * screen) {
        out.resize(first);
        cut_at_screen(corner, colour, target, out);
    }
}

}  // namespace

bool off_screen(const SDL_FPoint* points, int n, const TriangleTarget& target) {
    return !overlaps(bounds(points, n), screen_box(target));
}

void add_screen_triangle(const SDL_Vertex corner[3], const TriangleTarget& target,
                         std::vector<SDL_Vertex>& out) {
    Point p[3];
    for (int k = 0; k < 3; ++k)
        p[k] = Point{corner[k].position.x, corner[k].position.y,
                     double(corner[k].tex_coord.x) * texel_span(target.texture_width, target),
                     double(corner[k].tex_coord.y) * texel_span(target.texture_height, target)};
    const Box reach = bounds(p, 3);
    if (target.drop_off_screen && !overlaps(reach, screen_box(target))) return;
    const double w = target.screen_width, h = target.screen_height;
    const double longer_side = std::max(target.texture_width, target.texture_height);
    if (reach.x0 >= -SAFE_REACH && reach.y0 >= -SAFE_REACH && reach.x1 <= w + SAFE_REACH &&
        reach.y1 <= h + SAFE_REACH &&
        std::fabs(doubled_area(p[0], p[1], p[2])) * longer_side < AREA_TEXEL_LIMIT) {
        out.insert(out.end(), corner, corner + 3);
        return;
    }
    if (std::max({-reach.x0, -reach.y0, reach.x1, reach.y1}) > COORDINATE_LIMIT) return;
    if (doubled_area(p[0], p[1], p[2]) == 0) return;
    cut_along_texels(p, corner[0].color, target, out);
}

}  // namespace pf
