/*
 * Holds the mouse editing entry point plus the hit tests, corner mark and mouse movement shared by
 * the left and right button passes.
 */
#include "editor/mouse_editing.h"

#include "platform/drawing.h"
#include "platform/mouse.h"
#include "platform/sprites.h"

#include "geometry/point_in_shape.h"

#include "core/editor_values.h"
#include "core/images.h"
#include "core/numeric.h"
#include "core/world.h"

#include "editor/editor_phases.h"
#include "editor/hit_tests.h"
#include "editor/waypoint_edits.h"

namespace {

constexpr uint32_t CORNER_MARK_COLOUR = pf::rgb(252, 52, 3);

}  // namespace

void edit_with_mouse() {
    // Only buttons 1 and 2 edit; any other button value leaves the world alone.
    if (mouse_button == 1) edit_with_left_button();
    if (mouse_button == 2) edit_with_right_button();
}

MouseMovement mouse_movement() {
    return {float(pf::mouse_delta_x()), float(pf::mouse_delta_y())};
}

int32_t waypoint_near_mouse(float radius) {
    // Scans indices up to used_waypoint_last inclusive; when several are in reach, the lowest
    // index wins.
    const int32_t last = used_waypoint_last();
    for (int32_t i = 0; i <= last; ++i)
        if (near_mouse(waypoint_x[i], waypoint_y[i], radius)) return i;
    return -1;
}

bool terrain_piece_holds_mouse(const TerrainPieceRecord& piece) {
    // The image number is piece_id offset by TERRAIN_IMAGE_BAND, rounded by to_int32.
    const int image = to_int32(piece.piece_id + float(TERRAIN_IMAGE_BAND));
    return box_holds_mouse(piece.x, piece.y, float(pf::sprite_width(image)),
                           float(pf::sprite_height(image)));
}

bool triangle_holds_mouse(const TriangleRecord& t) {
    const WorldPoint m = mouse_world_point();
    // Corners and mouse point are all rounded first, and only a result of 1 counts as a hit.
    return point_in_triangle(to_int32(t.x1), to_int32(t.y1), to_int32(t.x2), to_int32(t.y2),
                             to_int32(t.x3), to_int32(t.y3), to_int32(m.x), to_int32(m.y)) == 1;
}

void mark_corner(float x, float y) {
    // The disc has radius 10, the same as CORNER_RADIUS.
    pf::draw_circle(screen_point_x(x), screen_point_y(y), 10, CORNER_MARK_COLOUR);
}
