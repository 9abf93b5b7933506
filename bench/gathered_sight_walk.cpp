#include "bench/gathered_sight_walk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/triangle_index.h"

#include "geometry/crossings.h"

namespace bench {

namespace {

struct Probe {
    int32_t ax, ay, bx, by;  // as handed to segment_crosses_triangle
    int64_t moved_ax, moved_ay;
    int64_t x0, y0, x1, y1;  // the box, bounds included
};

Probe make_probe(const SightLine& line) {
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

bool boxes_meet(const Probe& p, const IndexedTriangle& t) {
    return t.max_x >= p.x0 && t.min_x <= p.x1 && t.max_y >= p.y0 && t.min_y <= p.y1;
}

bool crosses(const Probe& p, const IndexedTriangle& t) {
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

// Triangle list positions seen in the current test, so that a triangle
// spanning several strips is tested once. Each thread has its own, as the
// targeting tests sight lines on several threads at once.
thread_local std::vector<uint32_t> seen;
thread_local uint32_t seen_stamp = 0;

void start_test() {
    const size_t n = indexed_triangles().size();
    // Someone else may have rebuilt the shared grid for another list size.
    if (seen.size() != n) {
        seen.assign(n, 0);
        seen_stamp = 0;
    }
    if (++seen_stamp == 0) {
        std::fill(seen.begin(), seen.end(), 0);
        seen_stamp = 1;
    }
}

bool first_visit(int32_t i) {
    uint32_t& mark = seen[size_t(i)];
    if (mark == seen_stamp) return false;
    mark = seen_stamp;
    return true;
}

// Calls visit once for each triangle that the segment can meet, until a
// call returns true; true when one did.
template <class Visit>
bool any_candidate(const Probe& p, Visit visit) {
    const double ax = double(p.moved_ax), ay = double(p.moved_ay);
    const double bx = p.bx, by = p.by;
    const double dx = bx - ax, dy = by - ay;  // neither is 0 after the move
    const double largest = std::max({std::fabs(ax), std::fabs(ay), std::fabs(bx), std::fabs(by)});
    const double slack = SLACK_MIN + (largest + 1) * SLACK_SCALE;
    const bool along_x = std::fabs(dx) >= std::fabs(dy);
    const int64_t lo = along_x ? p.x0 : p.y0, hi = along_x ? p.x1 : p.y1;
    const int64_t across_lo = along_x ? p.y0 : p.x0, across_hi = along_x ? p.y1 : p.x1;
    const auto across_at = [&](int64_t u) {
        return along_x ? ay + (double(u) - ax) * dy / dx : ax + (double(u) - ay) * dx / dy;
    };
    const int64_t strip = std::max(STRIP, (hi - lo) / MAX_STRIPS + 1);
    const std::vector<IndexedTriangle>& all = indexed_triangles();
    for (int64_t c0 = lo;; c0 += strip) {
        const int64_t c1 = std::min(c0 + strip, hi);
        const double v0 = across_at(c0), v1 = across_at(c1);
        const int64_t a0 = std::max(across_lo, int64_t(std::floor(std::min(v0, v1) - slack)));
        const int64_t a1 = std::min(across_hi, int64_t(std::ceil(std::max(v0, v1) + slack)));
        const bool any = a0 <= a1 && (along_x ? triangles_may_meet_box(c0, a0, c1, a1)
                                              : triangles_may_meet_box(a0, c0, a1, c1));
        if (any) {
            const std::vector<int32_t>& found =
                along_x ? triangles_in_box(c0, a0, c1, a1) : triangles_in_box(a0, c0, a1, c1);
            for (int32_t i : found)
                if (first_visit(i) && visit(all[size_t(i)])) return true;
        }
        if (c1 >= hi) return false;
    }
}

}  // namespace

bool gathered_walk_crosses(const SightLine& line) {
    const Probe probe = make_probe(line);
    start_test();
    return any_candidate(probe, [&](const IndexedTriangle& t) { return crosses(probe, t); });
}

}  // namespace bench
