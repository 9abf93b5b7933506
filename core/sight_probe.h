// The pieces of a sight test through the triangle grid that its walks share:
// the segment as the crossing test sees it, the box test in front of it, and
// the strips a long segment is cut into. The game's walk (core/sight_lines.cpp)
// and the bench's reference walk use the same ones.
#pragma once
#include <algorithm>
#include <cstdint>

#include "geometry/crossings.h"

#include "core/sight_lines.h"
#include "core/triangle_index.h"

namespace sight_walk {

// A segment as segment_crosses_triangle sees it. An upright or level segment
// has its first point moved one pixel right or down before the test, so the
// box in which it can meet a side runs from the moved point to the second.
// A side is met only at a point inside both the segment's box and the side's
// box, hence inside the triangle's box: a triangle whose box misses the
// segment's cannot count.
struct Probe {
    int32_t ax, ay, bx, by;  // as handed to segment_crosses_triangle
    int64_t moved_ax, moved_ay;
    int64_t x0, y0, x1, y1;  // the box, bounds included
};

inline Probe make_probe(const SightLine& line) {
    Probe p;
    p.ax = line.ax, p.ay = line.ay, p.bx = line.bx, p.by = line.by;
    p.moved_ax = line.ax == line.bx ? int64_t(line.ax) + 1 : line.ax;
    p.moved_ay = line.ay == line.by ? int64_t(line.ay) + 1 : line.ay;
    p.x0 = std::min<int64_t>(p.moved_ax, line.bx);
    p.x1 = std::max<int64_t>(p.moved_ax, line.bx);
    p.y0 = std::min<int64_t>(p.moved_ay, line.by);
    p.y1 = std::max<int64_t>(p.moved_ay, line.by);
    return p;
}

inline bool boxes_meet(const Probe& p, const IndexedTriangle& t) {
    return t.max_x >= p.x0 && t.min_x <= p.x1 && t.max_y >= p.y0 && t.min_y <= p.y1;
}

inline bool crosses(const Probe& p, const IndexedTriangle& t) {
    return boxes_meet(p, t) && segment_crosses_triangle(p.ax, p.ay, p.bx, p.by, t.x1, t.y1, t.x2,
                                                        t.y2, t.x3, t.y3) == 1;
}

// A long sight line's box holds most of the screen's triangles; the line
// itself passes near few. The line is cut into strips along its longer axis
// and only the triangles whose boxes meet a strip's share of the line are
// looked at. The crossing point that segment_crosses_triangle compares lies
// on the segment's line only up to the float rounding of the slope, the
// offset and the point itself: less than 6 * 2^-24 times the largest
// coordinate across the line (the slope is at most 1 along the strip's
// axis). SLACK_SCALE keeps a wide safety factor over that bound; the
// comparison along the strip's axis is exact, so the strips need no overlap.
constexpr int64_t STRIP = 128;
// Very long segments (far-off coordinates) get wider strips instead of more.
constexpr int64_t MAX_STRIPS = 256;
constexpr double SLACK_SCALE = 0x1p-18;
constexpr double SLACK_MIN = 2;

}  // namespace sight_walk
