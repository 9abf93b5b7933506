/*
 * Converts between world and screen points through the scroll, and tests world boxes and radii
 * against the mouse.
 */
#include "editor/hit_tests.h"

#include "geometry/distances.h"

#include "core/numeric.h"
#include "core/world.h"

int32_t screen_point_x(float world_x) {
    // The sum is formed in double before rounding.
    return to_int32(double(world_x) + double(scroll_x));
}
int32_t screen_point_y(float world_y) {
    return to_int32(double(world_y) + double(scroll_y));
}

WorldPoint mouse_world_point() {
    return {float(mouse_x) - scroll_x, float(mouse_y) - scroll_y};
}

// Strict comparisons mean a pointer exactly on an edge is outside.
bool box_holds_mouse(float left, float top, float width, float height) {
    return screen_point_x(left) < mouse_x && mouse_x < screen_point_x(left + width) &&
           screen_point_y(top) < mouse_y && mouse_y < screen_point_y(top + height);
}

bool near_mouse(float x, float y, float radius) {
    const WorldPoint m = mouse_world_point();
    return point_distance(x, y, m.x, m.y) < radius;
}
