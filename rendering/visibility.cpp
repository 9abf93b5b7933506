/*
 * Holds the culling tests, which compare world points shifted by the scroll against the screen,
 * and the sight-line tests from the viewer's point. The hiding tests query the triangle index that
 * prepare_line_of_sight rebuilds, so they see the triangles as they were at the last rebuild.
 */
#include "rendering/visibility.h"

#include "core/numeric.h"
#include "core/sight_lines.h"
#include "core/triangle_index.h"
#include "core/world.h"

// [SECTION] culling
// [SECTION] the hiding tests

// The triangles near a sight line are found through the shared grid
// (core/sight_lines.h).

// [SECTION] culling

bool in_view_margin(float x, float y, float margin_x, float margin_y) {
    const float sx = x + scroll_x, sy = y + scroll_y;
    // All bounds are inclusive: with a margin of 0 on an 800-pixel screen, sx 800 still counts.
    return -margin_x <= sx && sx <= float(screen_width) + margin_x && -margin_y <= sy &&
           sy <= float(screen_height) + margin_y;
}

bool box_in_view(float x, float y, float width, float height) {
    const float sx = x + scroll_x, sy = y + scroll_y;
    // All bounds are strict: an object 64 wide at sx -64 is out, while at sx -63.5 it is in.
    return -width < sx && sx < float(screen_width) && -height < sy && sy < float(screen_height);
}

SightLine sight_line(int32_t from_x, int32_t from_y, float to_x, float to_y) {
    // The target is rounded to whole pixels, the same way as the screen positions.
    return SightLine{from_x, from_y, to_int32(to_x), to_int32(to_y)};
}

// [SECTION] the hiding tests

void prepare_line_of_sight() {
    rebuild_triangle_index();
}

bool hidden_by_triangles(float x, float y) {
    // With no viewer found, nothing is hidden.
    if (viewer_found != 1) return false;
    return any_triangle_crosses(sight_line(viewer_x, viewer_y, x, y));
}

bool hidden_by_triangles(const SightPoint (&points)[4]) {
    if (viewer_found != 1) return false;
    SightLine lines[4];
    for (int k = 0; k < 4; ++k) lines[k] = sight_line(viewer_x, viewer_y, points[k].x, points[k].y);
    return one_triangle_crosses_all(lines);
}

bool hidden_by_triangles(const SightLine (&lines)[4]) {
    if (viewer_found != 1) return false;
    return one_triangle_crosses_all(lines);
}
