/*
 * Implements the demo map's test helpers: a headless config pointed at the build folder, and
 * ground probes that read the world's global triangle and terrain piece lists at call time. The
 * column probe intersects a vertical line with each solid triangle and merges the resulting
 * intervals. The feet and body probes round coordinates to int32 and reuse the geometry library's
 * segment and point tests. The piece probe compares each sprite pixel under the box with that
 * sprite's transparent colour.
 */
#include "tests/demo_map/shipped_map.h"

#include <algorithm>
#include <cmath>

#include "platform/sprites.h"

#include "geometry/geometry.h"

#include "core/images.h"
#include "core/numeric.h"
#include "core/world.h"

namespace demo_test {

std::string build_folder() {
    return std::string(BELMORAK_BUILD_DIR) + "/";
}

pf::HeadlessConfig shipped_config() {
    pf::HeadlessConfig config;
    config.base_folder = build_folder();
    config.desktop_width = 1024;
    config.desktop_height = 768;
    return config;
}

bool solid(const TriangleRecord& t) {
    // Materials 2 to 6 are not solid; every other value, 0, 1 and 7 upward included, is.
    return t.material < 2 || t.material > 6;
}

std::vector<std::pair<float, float>> solid_spans(float x) {
    std::vector<std::pair<float, float>> spans;
    for (const TriangleRecord& t : triangle_list) {
        if (!solid(t)) continue;
        const float xs[3] = {t.x1, t.x2, t.x3}, ys[3] = {t.y1, t.y2, t.y3};
        float top = INFINITY, bottom = -INFINITY;
        for (int i = 0; i < 3; ++i) {
            const int j = (i + 1) % 3;
            const float lo = std::min(xs[i], xs[j]), hi = std::max(xs[i], xs[j]);
            // Edges that are vertical (lo == hi) are skipped, which keeps the interpolation below
            // from dividing by zero.
            if (x < lo || x > hi || lo == hi) continue;
            const float y = ys[i] + (ys[j] - ys[i]) * (x - xs[i]) / (xs[j] - xs[i]);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
        // A line that only touches a triangle's corner gives top == bottom, and that span is
        // dropped.
        if (top < bottom) spans.push_back({top, bottom});
    }
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<float, float>> merged;
    for (const auto& s : spans) {
        // The spans are sorted by top. A span that starts within 0.01 of the previous bottom
        // extends it, so (10, 20) and (20.005, 30) merge into (10, 30).
        if (!merged.empty() && s.first <= merged.back().second + 0.01f)
            merged.back().second = std::max(merged.back().second, s.second);
        else
            merged.push_back(s);
    }
    return merged;
}

namespace {

int32_t r(float v) {
    return to_int32(v);
}

bool segment_touches(const TriangleRecord& t, int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    return segment_crosses_triangle(ax, ay, bx, by, r(t.x1), r(t.y1), r(t.x2), r(t.y2), r(t.x3),
                                    r(t.y3)) != 0;
}
bool point_inside(const TriangleRecord& t, int32_t px, int32_t py) {
    return point_in_triangle(r(t.x1), r(t.y1), r(t.x2), r(t.y2), r(t.x3), r(t.y3), px, py) != 0;
}

}  // namespace

bool feet_touch_triangles(float x, float y) {
    // The feet line runs from x to x + 23 at y + 32, one row below the body box's bottom edge at y
    // + 31.
    const int32_t left = r(x), right = r(x + 23), feet = r(y + 32);
    for (const TriangleRecord& t : triangle_list)
        if (solid(t) && (segment_touches(t, left, feet, right, feet) ||
                         point_inside(t, right, feet) || point_inside(t, left, feet)))
            return true;
    return false;
}

bool body_touches_triangles(float x, float y) {
    const int32_t left = r(x), right = r(x + 24), top = r(y), bottom = r(y + 31);
    for (const TriangleRecord& t : triangle_list) {
        if (!solid(t)) continue;
        if (segment_touches(t, left, top, right, top) ||
            segment_touches(t, left, bottom, right, bottom) ||
            segment_touches(t, left, top, left, bottom) ||
            segment_touches(t, right, top, right, bottom))
            return true;
        if (point_inside(t, left, top) || point_inside(t, right, top) ||
            point_inside(t, left, bottom) || point_inside(t, right, bottom) ||
            point_inside(t, (left + right) / 2, (top + bottom) / 2))
            return true;
        // Triangle corners inside the box catch triangles smaller than the box, which none of its
        // edges, corners or centre would touch.
        const float xs[3] = {t.x1, t.x2, t.x3}, ys[3] = {t.y1, t.y2, t.y3};
        for (int i = 0; i < 3; ++i)
            if (point_in_rect(left, top, r(xs[i]), r(ys[i]), right - left, bottom - top))
                return true;
    }
    return false;
}

bool body_touches_pieces(float x, float y) {
    for (const TerrainPieceRecord& p : terrain_piece_list) {
        const int sprite = to_int32(p.piece_id) + TERRAIN_IMAGE_BAND;
        const uint32_t key = pf::sprite_transparent_colour(sprite);
        for (int py = r(y); py < r(y) + 32; ++py)
            for (int px = r(x); px < r(x) + 25; ++px) {
                // Box pixels are turned into the piece's image coordinates, and any that fall
                // outside the image are skipped.
                const int ix = px - r(p.x), iy = py - r(p.y);
                if (ix < 0 || iy < 0 || ix >= pf::sprite_width(sprite) ||
                    iy >= pf::sprite_height(sprite))
                    continue;
                if (pf::sprite_pixel(sprite, ix, iy) != key) return true;
            }
    }
    return false;
}

bool waypoints_linked(int a, int b) {
    // A link counts in either direction whenever its entry is 1 or more.
    return waypoint_links.at(a, b) >= 1 || waypoint_links.at(b, a) >= 1;
}

}  // namespace demo_test
