// Whether a point lies strictly inside a rectangle, triangle, quadrilateral or pentagon.
// A point on a border or a side line is outside.
#pragma once
#include <cstddef>
#include <cstdint>

// x < px < x + width and y < py < y + height; the sums are taken in 64 bits.
inline int point_in_rect(int32_t x, int32_t y, int32_t px, int32_t py, int32_t width,
                         int32_t height) {
    return x < px && y < py && int64_t{px} < int64_t{x} + width &&
           int64_t{py} < int64_t{y} + height;
}

namespace geometry_detail {

// Line values of int32 points reach about 2^65, so they are taken in 128 bits, exactly.
__extension__ typedef __int128 LineValue;

// Sign of L(x, y) = (uy - wy) x + (wx - ux) y + (ux wy - uy wx) for the line from u to w:
// +1 on one side, -1 on the other, 0 on the line.
inline int line_side(int32_t ux, int32_t uy, int32_t wx, int32_t wy, int64_t x, int64_t y) {
    const LineValue value = LineValue{int64_t{uy} - wy} * x + LineValue{int64_t{wx} - ux} * y +
                            (LineValue{ux} * wy - LineValue{uy} * wx);
    return (value > 0) - (value < 0);
}

// Inside means strictly on the reference point's side of every side line. A reference on a
// side line makes that side fail for every point.
template <size_t N>
inline int point_in_polygon(const int32_t (&xs)[N], const int32_t (&ys)[N], int64_t rx, int64_t ry,
                            int32_t px, int32_t py) {
    for (size_t i = 0; i < N; ++i) {
        const size_t j = i + 1 == N ? 0 : i + 1;
        const int reference_side = line_side(xs[i], ys[i], xs[j], ys[j], rx, ry);
        const int point_side = line_side(xs[i], ys[i], xs[j], ys[j], px, py);
        if (reference_side * point_side <= 0) return 0;
    }
    return 1;
}

// +1 or -1 by the way the corners run, 0 for a polygon without area: the sign of twice the
// signed area, which for a triangle is the line value of a side at the opposite corner.
template <size_t N>
inline int corner_order(const int32_t (&xs)[N], const int32_t (&ys)[N]) {
    LineValue twice_area = 0;
    for (size_t i = 0; i < N; ++i) {
        const size_t j = i + 1 == N ? 0 : i + 1;
        twice_area += LineValue{xs[i]} * ys[j] - LineValue{xs[j]} * ys[i];
    }
    return (twice_area > 0) - (twice_area < 0);
}

// Strictly on the inner side of every side line, the inner side being the one the corners
// turn towards. Measuring against the corners' mean instead gives the same answer whenever
// that mean lies strictly on the inner side of every line (its side is then the inner side,
// line by line), but a thin polygon's mean, truncated to whole pixels, can fall on or
// across a side line, and then the test accepts nothing or a whole region outside.
template <size_t N>
inline int point_within_sides(const int32_t (&xs)[N], const int32_t (&ys)[N], int32_t px,
                              int32_t py) {
    const int order = corner_order(xs, ys);
    if (order == 0) return 0;
    for (size_t i = 0; i < N; ++i) {
        const size_t j = i + 1 == N ? 0 : i + 1;
        if (line_side(xs[i], ys[i], xs[j], ys[j], px, py) != order) return 0;
    }
    return 1;
}

}  // namespace geometry_detail

// Strictly inside the triangle, whichever way its corners run; a triangle whose corners lie
// on one line holds no point.
inline int point_in_triangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                             int32_t px, int32_t py) {
    const int32_t xs[3] = {x1, x2, x3};
    const int32_t ys[3] = {y1, y2, y3};
    return geometry_detail::point_within_sides(xs, ys, px, py);
}

// The caller gives the reference point (rx, ry) that marks the inside.
inline int point_in_quad(int32_t rx, int32_t ry, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                         int32_t x3, int32_t y3, int32_t x4, int32_t y4, int32_t px, int32_t py) {
    const int32_t xs[4] = {x1, x2, x3, x4};
    const int32_t ys[4] = {y1, y2, y3, y4};
    return geometry_detail::point_in_polygon(xs, ys, rx, ry, px, py);
}

// Strictly inside a convex pentagon. A pentagon with a notch holds the points strictly on
// the inner side of all five side lines, as the corners' mean would mark them.
inline int point_in_pentagon(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                             int32_t x4, int32_t y4, int32_t x5, int32_t y5, int32_t px,
                             int32_t py) {
    const int32_t xs[5] = {x1, x2, x3, x4, x5};
    const int32_t ys[5] = {y1, y2, y3, y4, y5};
    return geometry_detail::point_within_sides(xs, ys, px, py);
}
