#include "core/sight_lines.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/system.h"

#include "geometry/crossings.h"

#include "core/sight_probe.h"
#include "core/triangle_index.h"

// [SECTION] candidate triangles along a segment
// [SECTION] the tests

namespace {

using namespace sight_walk;

// [SECTION] candidate triangles along a segment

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
    // Most sight lines pass above the ground: their whole box settles them.
    if (!cell_triangles_may_reach(p.x0, p.x1, p.y1)) return false;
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

// A frame abandoned for a quit takes every sight as blocked: nothing is
// worked out or shown behind it.
bool any_triangle_crosses(const SightLine& line) {
    if (pf::stop_for_quit()) return true;
    const Probe probe = make_probe(line);
    return any_candidate(probe, [&](const IndexedTriangle& t) { return crosses(probe, t); });
}

bool one_triangle_crosses_all(const SightLine (&lines)[4]) {
    if (pf::stop_for_quit()) return true;
    Probe probes[4];
    for (int k = 0; k < 4; ++k) probes[k] = make_probe(lines[k]);
    return one_crosses_all(probes);
}
