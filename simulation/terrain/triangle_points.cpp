#include "simulation/terrain/triangle_points.h"

#include <algorithm>

#include "geometry/geometry.h"

#include "core/numeric.h"
#include "core/triangle_index.h"
#include "core/world.h"

#include "simulation/list_append.h"
#include "simulation/search_methods.h"
#include "simulation/terrain/effect_contacts.h"

namespace {

bool counts(const TriangleRecord& t, TriangleMaterials materials) {
    return materials == TriangleMaterials::All || !is_water(t.material);
}

// The triangle's corners as the pass takes them; false when it holds no
// point.
bool corners_of(const TriangleRecord& t, TriangleCorners corners, int32_t (&c)[6]) {
    if (corners == TriangleCorners::Wrapped) {
        const float v[6] = {t.x1, t.y1, t.x2, t.y2, t.x3, t.y3};
        for (int i = 0; i < 6; ++i) c[i] = to_int32(v[i]);
        return true;
    }
    return rounded_int32(t.x1, c[0]) && rounded_int32(t.y1, c[1]) && rounded_int32(t.x2, c[2]) &&
           rounded_int32(t.y2, c[3]) && rounded_int32(t.x3, c[4]) && rounded_int32(t.y3, c[5]);
}

void test_triangle(const TriangleRecord& t, TrianglePoint* points, int count,
                   TriangleCorners corners, TriangleMaterials materials) {
    int32_t c[6];
    if (!counts(t, materials) || !corners_of(t, corners, c)) return;
    for (int i = 0; i < count; ++i) {
        TrianglePoint& p = points[i];
        if (p.valid && !p.inside && point_in_triangle(c[0], c[1], c[2], c[3], c[4], c[5], p.x, p.y))
            p.inside = true;
    }
}

}  // namespace

void prepare_triangle_points() {
    rebuild_triangle_index();
}

// A point strictly inside a triangle lies inside its box, and the grid files
// each triangle by its corners wrapped into int32s, which are the corners
// either way whenever an int32 holds them all.
void find_points_in_triangles(TrianglePoint* points, int count, TriangleCorners corners,
                              TriangleMaterials materials) {
    if (search_methods().triangle_points == SearchMethod::Plain) {
        reset_list(triangle_list);
        while (const TriangleRecord* t = next_element(triangle_list))
            test_triangle(*t, points, count, corners, materials);
        return;
    }
    bool any = false;
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int i = 0; i < count; ++i) {
        const TrianglePoint& p = points[i];
        if (!p.valid) continue;
        x0 = any ? std::min(x0, p.x) : p.x, x1 = any ? std::max(x1, p.x) : p.x;
        y0 = any ? std::min(y0, p.y) : p.y, y1 = any ? std::max(y1, p.y) : p.y;
        any = true;
    }
    if (any) {
        const auto& all = indexed_triangles();
        for (int32_t i : triangles_in_box(x0, y0, x1, y1))
            test_triangle(*all[size_t(i)].record, points, count, corners, materials);
    }
    // Where the plain walk would have left the list.
    select_last_element(triangle_list);
}
