#include "bench/gathered_sight_walk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/crossings.h"

#include "core/sight_probe.h"
#include "core/triangle_index.h"

namespace bench {

namespace {

using namespace sight_walk;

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
