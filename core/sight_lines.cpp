#include "core/sight_lines.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/triangle_index.h"

#include "geometry/crossings.h"

// [SECTION] segments and their boxes
// [SECTION] candidate triangles along a segment
// [SECTION] the tests

namespace {

// [SECTION] segments and their boxes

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

// [SECTION] candidate triangles along a segment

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

// The strip being walked and the one before it, for the visits.
template <class Visit>
struct StripVisit {
    const Visit* visit;
    bool after_strip = false;  // the box below is the strip before
    int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Calls visit for each triangle that the segment can meet, until a call
// returns true; true when one did. The cells are read in place, with nothing
// gathered or sorted, so the triangles come up in no set order: the tests
// built on this only ask whether some triangle answers, and their visits
// read nothing but the triangle.
template <class Visit>
bool any_candidate(const Probe& p, const Visit& visit) {
    const std::vector<IndexedTriangle>& all = indexed_triangles();
    // The triangles outside the cells are few and large: each is looked at
    // once against the whole segment rather than once per strip.
    for (int32_t i : triangles_outside_cells())
        if (visit(all[size_t(i)])) return true;
    // A triangle whose box meets the strip before was looked at there.
    const TriangleVisit call = [](const void* context, const IndexedTriangle& t) {
        const StripVisit<Visit>& s = *static_cast<const StripVisit<Visit>*>(context);
        if (s.after_strip &&
            !(t.max_x < s.x0 || t.min_x > s.x1 || t.max_y < s.y0 || t.min_y > s.y1))
            return false;
        return (*s.visit)(t);
    };
    StripVisit<Visit> strip_visit{&visit};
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
    for (int64_t c0 = lo;; c0 += strip) {
        const int64_t c1 = std::min(c0 + strip, hi);
        const double v0 = across_at(c0), v1 = across_at(c1);
        const int64_t a0 = std::max(across_lo, int64_t(std::floor(std::min(v0, v1) - slack)));
        const int64_t a1 = std::min(across_hi, int64_t(std::ceil(std::max(v0, v1) + slack)));
        if (a0 <= a1) {
            const int64_t x0 = along_x ? c0 : a0, y0 = along_x ? a0 : c0;
            const int64_t x1 = along_x ? c1 : a1, y1 = along_x ? a1 : c1;
            if (any_triangle_in_cells(x0, y0, x1, y1, call, &strip_visit)) return true;
            strip_visit.after_strip = true;
            strip_visit.x0 = x0, strip_visit.y0 = y0, strip_visit.x1 = x1, strip_visit.y1 = y1;
        } else {
            strip_visit.after_strip = false;
        }
        if (c1 >= hi) return false;
    }
}

bool one_crosses_all(const Probe (&probes)[4]) {
    // Walk along the segment with the shortest reach; the triangle that
    // blocks all four must lie along each of them.
    int walk = 0;
    for (int k = 1; k < 4; ++k) {
        const auto reach = [](const Probe& p) { return std::max(p.x1 - p.x0, p.y1 - p.y0); };
        if (reach(probes[k]) < reach(probes[walk])) walk = k;
    }
    return any_candidate(probes[walk], [&](const IndexedTriangle& t) {
        if (!crosses(probes[walk], t)) return false;
        for (int k = 0; k < 4; ++k)
            if (k != walk && !crosses(probes[k], t)) return false;
        return true;
    });
}

}  // namespace

// [SECTION] the tests

bool any_triangle_crosses(const SightLine& line) {
    const Probe probe = make_probe(line);
    return any_candidate(probe, [&](const IndexedTriangle& t) { return crosses(probe, t); });
}

bool one_triangle_crosses_all(const SightLine (&lines)[4]) {
    Probe probes[4];
    for (int k = 0; k < 4; ++k) probes[k] = make_probe(lines[k]);
    return one_crosses_all(probes);
}
