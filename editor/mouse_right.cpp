// The right button: objects are deleted, waypoints linked and unlinked,
// triangle corners welded together at the mouse. Each kind runs only while
// nothing was edited before it in this frame.
#include <algorithm>

#include "core/editor_values.h"
#include "core/world.h"

#include "editor/hit_tests.h"
#include "editor/mouse_editing.h"
#include "editor/waypoint_edits.h"

namespace {

// Waypoints within this distance of the mouse are linked.
constexpr float WAYPOINT_LINK_RADIUS = 10.0f;

bool may_edit(int32_t choice) {
    return choice == 1 && edit_done_this_frame == 0;
}

// The first element of the list whose box from its (x, y) holds the mouse
// is deleted.
template <class R>
void delete_first_hit(WorldList<R>& list, float width, float height) {
    reset_list(list);
    while (R* r = next_element(list)) {
        if (!box_holds_mouse(r->x, r->y, width, height)) continue;
        delete_element(list);
        edit_done_this_frame = 1;
        return;
    }
}

void delete_ladder() {
    reset_list(ladder_list);
    while (LadderRecord* ladder = next_element(ladder_list)) {
        if (!box_holds_mouse(ladder->x, ladder->y, ladder->width, ladder->height)) continue;
        delete_element(ladder_list);
        edit_done_this_frame = 1;
        return;
    }
}

// The piece's images stay loaded under their numbers.
void delete_terrain_piece() {
    reset_list(terrain_piece_list);
    while (TerrainPieceRecord* piece = next_element(terrain_piece_list)) {
        if (!terrain_piece_holds_mouse(*piece)) continue;
        delete_element(terrain_piece_list);
        edit_done_this_frame = 1;
        return;
    }
}

// Every waypoint in reach is offered to the link in index order, so two
// waypoints both in reach are linked in one frame. This leaves the frame
// open for the unlinking at a centre.
void link_waypoints() {
    step_link_cool_down();
    const int32_t last = used_waypoint_last();
    for (int32_t i = 0; i <= last; ++i)
        if (near_mouse(waypoint_x[i], waypoint_y[i], WAYPOINT_LINK_RADIUS)) link_to_waypoint(i);
}

void unlink_waypoint_at_centre() {
    const int32_t i = waypoint_near_mouse(WAYPOINT_CENTRE_RADIUS);
    if (i < 0) return;
    unlink_waypoint(i);
    edit_done_this_frame = 1;
}

// First every corner of every triangle near the mouse is set to it, so
// neighbouring corners are welded; only when none was near are the
// triangles under the mouse deleted. Corners come first over the whole list
// so that a weld never deletes a triangle the corners are welded to.
void weld_or_delete_triangles() {
    const WorldPoint m = mouse_world_point();
    bool welded = false;
    reset_list(triangle_list);
    while (TriangleRecord* t = next_element(triangle_list)) {
        float* corners[3][2] = {{&t->x1, &t->y1}, {&t->x2, &t->y2}, {&t->x3, &t->y3}};
        for (auto& corner : corners) {
            if (!near_mouse(*corner[0], *corner[1], CORNER_RADIUS)) continue;
            note_edit(triangle_list);
            *corner[0] = m.x;
            *corner[1] = m.y;
            mark_corner(m.x, m.y);
            welded = true;
        }
    }
    if (welded) {
        edit_done_this_frame = 1;
        return;
    }
    reset_list(triangle_list);
    while (TriangleRecord* t = next_element(triangle_list))
        if (triangle_holds_mouse(*t)) delete_element(triangle_list);
}

// The lowest-index decoration of the set near the mouse; the later ones move
// down with all five values.
bool delete_decoration(const DecorationSet& set) {
    const int64_t last =
        std::min<int64_t>(set.last, std::min({set.x.size(), set.y.size(), set.angle.size(),
                                              set.alpha.size(), set.image.size()}) -
                                        1);
    for (int64_t i = 0; i <= last; ++i) {
        if (!near_mouse(set.x[i], set.y[i], DECORATION_RADIUS)) continue;
        for (int64_t k = i; k < last; ++k) {
            set.x[k] = set.x[k + 1];
            set.y[k] = set.y[k + 1];
            set.angle[k] = set.angle[k + 1];
            set.alpha[k] = set.alpha[k + 1];
            set.image[k] = set.image[k + 1];
        }
        set.last = int32_t(last - 1);
        return true;
    }
    return false;
}

}  // namespace

void edit_with_right_button() {
    edit_done_this_frame = 0;
    if (may_edit(edit_other)) delete_first_hit(mounted_gun_list, 64, 64);
    if (may_edit(edit_waypoints)) link_waypoints();
    if (may_edit(edit_waypoints)) unlink_waypoint_at_centre();
    if (may_edit(edit_other)) delete_ladder();
    if (may_edit(edit_soldiers)) delete_first_hit(soldier_list, SOLDIER_WIDTH, SOLDIER_HEIGHT);
    if (may_edit(edit_helicopters))
        delete_first_hit(helicopter_list, HELICOPTER_BOX, HELICOPTER_BOX);
    if (may_edit(edit_terrain)) delete_terrain_piece();
    if (may_edit(edit_triangles)) weld_or_delete_triangles();
    if (may_edit(edit_other))
        if (delete_decoration(back_decorations()) || delete_decoration(front_decorations()))
            edit_done_this_frame = 1;
}
