/*
 * Helpers for the mouse tests: press_still works the harness's frames through the editor driver's
 * pointer calls, and the other helpers write straight into the world's global lists, waypoint
 * arrays and edit choices that those frames read.
 */
#include "tests/editor/mouse_driver.h"

#include "core/editor_values.h"
#include "core/world.h"

#include "simulation/list_append.h"

#include "tests/support/editor_driver.h"

namespace mouse_driver {

void press_still(GameHarness& game, int x, int y, int button, int frames) {
    rest_at(game, x, y);
    hold_button(button);
    // The button stays down for `frames` frames with the pointer still, and the extra frame after
    // the release lets the editor see it.
    for (int i = 0; i < frames; ++i) game.frame();
    release_button(button);
    game.frame();
}

TriangleRecord& add_triangle(float x1, float y1, float x2, float y2, float x3, float y3) {
    TriangleRecord& t = *append_element(triangle_list);
    t.x1 = x1, t.y1 = y1, t.x2 = x2, t.y2 = y2, t.x3 = x3, t.y3 = y3;
    t.material = 1;
    return t;
}

void add_waypoint(float x, float y, const text& name) {
    // waypoint_last indexes the last waypoint, so it is raised before the slot is filled; from an
    // empty world the first waypoint lands at 0.
    waypoint_last += 1;
    waypoint_x[waypoint_last] = x;
    waypoint_y[waypoint_last] = y;
    waypoint_name[waypoint_last] = name;
}

void link(int32_t a, int32_t b) {
    // Only the a→b direction is set; b→a keeps its value.
    waypoint_links.at(a, b) = 1;
}

void allow_only(int32_t& choice) {
    edit_terrain = edit_waypoints = edit_helicopters = edit_soldiers = edit_triangles = edit_other =
        0;
    // All six are cleared first, so the choice passed by reference ends as the only one on.
    choice = 1;
}

}  // namespace mouse_driver
