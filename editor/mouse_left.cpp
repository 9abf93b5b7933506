// The left button: waypoints are deleted at their centre and dragged from
// their ring; pickups, soldiers and helicopters jump to the mouse; the other
// kinds follow its movement. Each kind runs only while nothing was edited
// before it in this frame.
#include <algorithm>

#include "core/editor_values.h"
#include "core/world.h"

#include "editor/hit_tests.h"
#include "editor/mouse_editing.h"
#include "editor/waypoint_edits.h"

namespace {

constexpr float WAYPOINT_DRAG_RADIUS = 15.0f;

bool may_edit(int32_t choice) {
    return choice == 1 && edit_done_this_frame == 0;
}

// The first element of the list whose box from its (x, y) holds the mouse.
template <class R>
R* first_hit(WorldList<R>& list, float width, float height) {
    reset_list(list);
    while (R* r = next_element(list))
        if (box_holds_mouse(r->x, r->y, width, height)) return r;
    return nullptr;
}

// Centred on the mouse: the object's point goes to the mouse's world point
// less the offset.
template <class R>
void jump_to_mouse(WorldList<R>& list, float width, float height, float offset_x, float offset_y) {
    R* r = first_hit(list, width, height);
    if (!r) return;
    const WorldPoint m = mouse_world_point();
    r->x = m.x - offset_x;
    r->y = m.y - offset_y;
    edit_done_this_frame = 1;
}

template <class R>
void follow_mouse(R& r) {
    const MouseMovement move = mouse_movement();
    r.x += move.dx;
    r.y += move.dy;
    edit_done_this_frame = 1;
}

void delete_waypoint_at_centre() {
    const int32_t i = waypoint_near_mouse(WAYPOINT_CENTRE_RADIUS);
    if (i < 0) return;
    delete_waypoint(i);
    edit_done_this_frame = 1;
}

void drag_waypoint() {
    const int32_t i = waypoint_near_mouse(WAYPOINT_DRAG_RADIUS);
    if (i < 0) return;
    const MouseMovement move = mouse_movement();
    waypoint_x[i] += move.dx;
    waypoint_y[i] += move.dy;
    edit_done_this_frame = 1;
}

void move_terrain_piece() {
    reset_list(terrain_piece_list);
    while (TerrainPieceRecord* piece = next_element(terrain_piece_list))
        if (terrain_piece_holds_mouse(*piece)) return follow_mouse(*piece);
}

void move_ladder() {
    reset_list(ladder_list);
    while (LadderRecord* ladder = next_element(ladder_list))
        if (box_holds_mouse(ladder->x, ladder->y, ladder->width, ladder->height))
            return follow_mouse(*ladder);
}

// One corner per frame, set exactly to the mouse; then, when no corner was
// near, every triangle under the mouse moves with it. The body move leaves
// the frame open for the decorations.
void move_triangles() {
    const WorldPoint m = mouse_world_point();
    reset_list(triangle_list);
    while (TriangleRecord* t = next_element(triangle_list)) {
        float* corners[3][2] = {{&t->x1, &t->y1}, {&t->x2, &t->y2}, {&t->x3, &t->y3}};
        for (auto& corner : corners) {
            if (edit_done_this_frame == 0 && near_mouse(*corner[0], *corner[1], CORNER_RADIUS)) {
                *corner[0] = m.x;
                *corner[1] = m.y;
                mark_corner(m.x, m.y);
                edit_done_this_frame = 1;
            }
        }
    }
    const MouseMovement move = mouse_movement();
    reset_list(triangle_list);
    while (TriangleRecord* t = next_element(triangle_list)) {
        if (edit_done_this_frame != 0 || !triangle_holds_mouse(*t)) continue;
        t->x1 += move.dx, t->y1 += move.dy;
        t->x2 += move.dx, t->y2 += move.dy;
        t->x3 += move.dx, t->y3 += move.dy;
    }
}

// Every decoration near the mouse moves, so a pile moves together.
bool move_decorations(const DecorationSet& set) {
    const MouseMovement move = mouse_movement();
    const int64_t last = std::min<int64_t>(set.last, std::min(set.x.size(), set.y.size()) - 1);
    bool moved = false;
    for (int64_t i = 0; i <= last; ++i) {
        if (!near_mouse(set.x[i], set.y[i], DECORATION_RADIUS)) continue;
        set.x[i] += move.dx;
        set.y[i] += move.dy;
        moved = true;
    }
    return moved;
}

}  // namespace

void edit_with_left_button() {
    edit_done_this_frame = 0;
    if (may_edit(edit_waypoints)) delete_waypoint_at_centre();
    if (may_edit(edit_waypoints)) drag_waypoint();
    if (may_edit(edit_other)) jump_to_mouse(pickup_list, 16, 16, 8, 8);
    if (may_edit(edit_soldiers)) jump_to_mouse(soldier_list, 25, 32, 12, 16);
    if (may_edit(edit_helicopters)) jump_to_mouse(helicopter_list, 256, 256, 128, 128);
    if (may_edit(edit_terrain)) move_terrain_piece();
    if (may_edit(edit_other))
        if (MountedGunRecord* gun = first_hit(mounted_gun_list, 64, 64)) follow_mouse(*gun);
    if (may_edit(edit_other)) move_ladder();
    if (may_edit(edit_triangles)) move_triangles();
    if (may_edit(edit_other)) {
        const bool back = move_decorations(back_decorations());
        const bool front = move_decorations(front_decorations());
        if (back || front) edit_done_this_frame = 1;
    }
}
