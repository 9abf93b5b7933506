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

}  // namespace geometry_detail

// The reference is the corners' mean, truncated toward zero; for a thin triangle it can fall
// on or across a side, and then no point is inside.
inline int point_in_triangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                             int32_t px, int32_t py) {
    const int32_t xs[3] = {x1, x2, x3};
    const int32_t ys[3] = {y1, y2, y3};
    const int64_t rx = (int64_t{x1} + x2 + x3) / 3;
    const int64_t ry = (int64_t{y1} + y2 + y3) / 3;
    return geometry_detail::point_in_polygon(xs, ys, rx, ry, px, py);
}

// The caller gives the reference point (rx, ry) that marks the inside.
inline int point_in_quad(int32_t rx, int32_t ry, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                         int32_t x3, int32_t y3, int32_t x4, int32_t y4, int32_t px, int32_t py) {
    const int32_t xs[4] = {x1, x2, x3, x4};
    const int32_t ys[4] = {y1, y2, y3, y4};
    return geometry_detail::point_in_polygon(xs, ys, rx, ry, px, py);
}

// The reference is the corners' mean, truncated toward zero.
inline int point_in_pentagon(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                             int32_t x4, int32_t y4, int32_t x5, int32_t y5, int32_t px,
                             int32_t py) {
    const int32_t xs[5] = {x1, x2, x3, x4, x5};
    const int32_t ys[5] = {y1, y2, y3, y4, y5};
    const int64_t rx = (int64_t{x1} + x2 + x3 + x4 + x5) / 5;
    const int64_t ry = (int64_t{y1} + y2 + y3 + y4 + y5) / 5;
    return geometry_detail::point_in_polygon(xs, ys, rx, ry, px, py);
}
