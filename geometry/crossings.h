// Crossing of two segments, and of a segment with the sides of a triangle.
//
// Both work in slope form: each segment's line is y = m x + b with m and b kept as floats,
// and the crossing point is where the two lines meet. A vertical line's slope is infinite
// and its crossing point NaN, so it never crosses; the routines nudge only the segment
// they are asked about away from vertical and horizontal, and the game's terrain and
// sight decisions rely on exactly that asymmetry.
#pragma once
#include <cstdint>

#include "geometry/float_rules.h"

// 1 when (x1, y1)-(x2, y2) crosses (x3, y3)-(x4, y4) strictly inside both. The first
// segment is taken as it is, so a vertical or horizontal first segment never crosses, and
// parallel segments never cross. A crossing whose rounded point falls on an end point does
// not count; near an end point the rounding decides, so a shared end point can count.
inline int segments_cross(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                          float y4) {
    using geometry_detail::keep;
    using geometry_detail::product;
    using geometry_detail::strictly_between;
    if (x3 == x4) x3 = keep(double{x3} + 1.0);
    if (y3 == y4) y3 = keep(double{y3} + 1.0);

    const float m1 = keep((double{y1} - y2) / (double{x1} - x2));
    const float m2 = keep((double{y3} - y4) / (double{x3} - x4));
    const float b1 = keep(y1 - product(m1, x1));
    const float b2 = keep(y4 - product(m2, x4));
    // The unrounded quotient gives y; only the kept crossing point is rounded.
    const double q = (double{b2} - b1) / (double{m1} - m2);
    const float xi = keep(q);
    const float yi = keep(product(m1, q) + b1);

    return strictly_between(xi, x1, x2) && strictly_between(xi, x3, x4) &&
           strictly_between(yi, y1, y2) && strictly_between(yi, y3, y4);
}

namespace geometry_detail {

// The segment (ax, ay)-(bx, by), already nudged, as a line y = m x + b.
struct SlopeSegment {
    double ax, ay, bx, by;
    float m, b;
};

// Whether the segment meets the side (px1, py1)-(px2, py2), bounds included. The side
// is not nudged: a vertical side never counts.
inline bool segment_meets_side(const SlopeSegment& s, int32_t px1, int32_t py1, int32_t px2,
                               int32_t py2) {
    const double sx1 = px1, sy1 = py1, sx2 = px2, sy2 = py2;
    const float m2 = keep((sy1 - sy2) / (sx1 - sx2));
    const float b2 = keep(sy1 - product(m2, sx1));
    const double q = (double{b2} - s.b) / (double{s.m} - m2);
    const float xi = keep(q);
    const float yi = keep(product(s.m, q) + s.b);
    return between_inclusive(xi, s.ax, s.bx) && between_inclusive(xi, sx1, sx2) &&
           between_inclusive(yi, s.ay, s.by) && between_inclusive(yi, sy1, sy2);
}

}  // namespace geometry_detail

// 1 when the segment (ax, ay)-(bx, by) meets a side of the triangle, bounds included: a
// segment ending on a side counts (where the side is slanted, as far as the rounded
// crossing point shows), one lying wholly inside does not. A vertical or horizontal segment
// has its first point moved one pixel so that its slope is finite and non-zero. The ints
// are exact in double; only the slopes, the offsets and the crossing point are rounded.
inline int segment_crosses_triangle(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t x1,
                                    int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3) {
    using geometry_detail::keep;
    geometry_detail::SlopeSegment s;
    // In double, ax + 1 cannot overflow.
    s.ax = ax == bx ? double{1} + ax : ax;
    s.ay = ay == by ? double{1} + ay : ay;
    s.bx = bx;
    s.by = by;
    s.m = keep((s.ay - s.by) / (s.ax - s.bx));
    s.b = keep(s.ay - geometry_detail::product(s.m, s.ax));
    return geometry_detail::segment_meets_side(s, x1, y1, x2, y2) ||
           geometry_detail::segment_meets_side(s, x2, y2, x3, y3) ||
           geometry_detail::segment_meets_side(s, x3, y3, x1, y1);
}
