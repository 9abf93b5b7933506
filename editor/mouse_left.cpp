// The left button: waypoints are deleted at their centre and dragged from
// their ring; pickups, soldiers and helicopters jump to the mouse; the other
// kinds follow its movement. In the first frame of a press each kind runs
// only while nothing was edited before it in that frame, and what the frame
// edited is what the press holds: the later frames of the same press move
// that and nothing else, so a drag never picks up what it passes over, and a
// mouse faster than a corner's reach keeps the corner.
#include <algorithm>
#include <vector>

#include "core/editor_values.h"
#include "core/world.h"

#include "editor/hit_tests.h"
#include "editor/mouse_editing.h"
#include "editor/waypoint_edits.h"

namespace {

constexpr float WAYPOINT_DRAG_RADIUS = 15.0f;

// What the press now held took in its first frame. Every pointer is looked
// up in its list again before it is used, and every index held against its
// array, since a map load may replace the world under a held button.
struct HeldObjects {
    int32_t waypoint = -1;
    PickupRecord* pickup = nullptr;
    SoldierRecord* soldier = nullptr;
    HelicopterRecord* helicopter = nullptr;
    TerrainPieceRecord* piece = nullptr;
    MountedGunRecord* gun = nullptr;
    LadderRecord* ladder = nullptr;
    TriangleRecord* corner_triangle = nullptr;
    int corner = 0;  // 1 to 3
    std::vector<TriangleRecord*> bodies;
    std::vector<int32_t> back_decorations, front_decorations;
};
HeldObjects held;

bool may_edit(int32_t choice) {
    return choice == 1 && edit_done_this_frame == 0;
}

template <class R>
bool listed(WorldList<R>& list, const R* r) {
    if (!r) return false;
    for (R& element : list)
        if (&element == r) return true;
    return false;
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
void jump_to_mouse(R& r, float offset_x, float offset_y) {
    const WorldPoint m = mouse_world_point();
    r.x = m.x - offset_x;
    r.y = m.y - offset_y;
    edit_done_this_frame = 1;
}

template <class R>
R* take_and_jump(WorldList<R>& list, float width, float height, float offset_x, float offset_y) {
    R* r = first_hit(list, width, height);
    if (r) jump_to_mouse(*r, offset_x, offset_y);
    return r;
}

// The move counts as an edit of the list, as an index over it (the pieces'
// grid) reads the box.
template <class R>
void follow_mouse(WorldList<R>& list, R& r) {
    const MouseMovement move = mouse_movement();
    note_edit(list);
    r.x += move.dx;
    r.y += move.dy;
    edit_done_this_frame = 1;
}

template <class R>
R* take_and_follow(WorldList<R>& list, R* r) {
    if (r) follow_mouse(list, *r);
    return r;
}

void delete_waypoint_at_centre() {
    const int32_t i = waypoint_near_mouse(WAYPOINT_CENTRE_RADIUS);
    if (i < 0) return;
    delete_waypoint(i);
    edit_done_this_frame = 1;
}

void move_waypoint(int32_t i) {
    const MouseMovement move = mouse_movement();
    waypoint_x[i] += move.dx;
    waypoint_y[i] += move.dy;
    edit_done_this_frame = 1;
}

void take_waypoint() {
    const int32_t i = waypoint_near_mouse(WAYPOINT_DRAG_RADIUS);
    if (i < 0) return;
    held.waypoint = i;
    move_waypoint(i);
}

TerrainPieceRecord* piece_under_mouse() {
    reset_list(terrain_piece_list);
    while (TerrainPieceRecord* piece = next_element(terrain_piece_list))
        if (terrain_piece_holds_mouse(*piece)) return piece;
    return nullptr;
}

LadderRecord* ladder_under_mouse() {
    reset_list(ladder_list);
    while (LadderRecord* ladder = next_element(ladder_list))
        if (box_holds_mouse(ladder->x, ladder->y, ladder->width, ladder->height)) return ladder;
    return nullptr;
}

float* corner_x(TriangleRecord& t, int corner) {
    return corner == 1 ? &t.x1 : corner == 2 ? &t.x2 : &t.x3;
}
float* corner_y(TriangleRecord& t, int corner) {
    return corner == 1 ? &t.y1 : corner == 2 ? &t.y2 : &t.y3;
}

// The corner goes exactly to the mouse and is marked there.
void set_corner(TriangleRecord& t, int corner) {
    const WorldPoint m = mouse_world_point();
    note_edit(triangle_list);
    *corner_x(t, corner) = m.x;
    *corner_y(t, corner) = m.y;
    mark_corner(m.x, m.y);
    edit_done_this_frame = 1;
}

void move_body(TriangleRecord& t, MouseMovement move) {
    note_edit(triangle_list);
    t.x1 += move.dx, t.y1 += move.dy;
    t.x2 += move.dx, t.y2 += move.dy;
    t.x3 += move.dx, t.y3 += move.dy;
}

// The first corner near the mouse, in list order and corners 1 to 3 within
// a triangle; when none is near, every triangle under the mouse moves with
// it. The body move leaves the frame open for the decorations.
void take_triangles() {
    reset_list(triangle_list);
    while (TriangleRecord* t = next_element(triangle_list)) {
        for (int corner = 1; corner <= 3 && edit_done_this_frame == 0; ++corner) {
            if (!near_mouse(*corner_x(*t, corner), *corner_y(*t, corner), CORNER_RADIUS)) continue;
            held.corner_triangle = t;
            held.corner = corner;
            set_corner(*t, corner);
        }
    }
    if (edit_done_this_frame != 0) return;
    const MouseMovement move = mouse_movement();
    reset_list(triangle_list);
    while (TriangleRecord* t = next_element(triangle_list)) {
        if (!triangle_holds_mouse(*t)) continue;
        move_body(*t, move);
        held.bodies.push_back(t);
    }
}

int32_t decoration_end(const DecorationSet& set) {
    return int32_t(std::min<int64_t>(set.last, std::min(set.x.size(), set.y.size()) - 1));
}

void move_decoration(const DecorationSet& set, int32_t i) {
    const MouseMovement move = mouse_movement();
    set.x[i] += move.dx;
    set.y[i] += move.dy;
}

// Every decoration near the mouse moves, so a pile moves together.
void take_decorations(const DecorationSet& set, std::vector<int32_t>& taken) {
    const int32_t last = decoration_end(set);
    for (int32_t i = 0; i <= last; ++i) {
        if (!near_mouse(set.x[i], set.y[i], DECORATION_RADIUS)) continue;
        move_decoration(set, i);
        taken.push_back(i);
    }
}

void move_held_decorations(const DecorationSet& set, const std::vector<int32_t>& taken) {
    const int32_t last = decoration_end(set);
    for (int32_t i : taken)
        if (i <= last) move_decoration(set, i);
}

// The first frame of a press: the kinds in their order, each taking what it
// edits for the rest of the press.
void take_under_mouse() {
    held = HeldObjects();
    if (may_edit(edit_waypoints)) delete_waypoint_at_centre();
    if (may_edit(edit_waypoints)) take_waypoint();
    if (may_edit(edit_other)) held.pickup = take_and_jump(pickup_list, 16, 16, 8, 8);
    if (may_edit(edit_soldiers))
        held.soldier = take_and_jump(soldier_list, SOLDIER_WIDTH, SOLDIER_HEIGHT, SOLDIER_WIDTH / 2,
                                     SOLDIER_HEIGHT / 2);
    if (may_edit(edit_helicopters))
        held.helicopter = take_and_jump(helicopter_list, HELICOPTER_BOX, HELICOPTER_BOX,
                                        HELICOPTER_CENTRE, HELICOPTER_CENTRE);
    if (may_edit(edit_terrain))
        held.piece = take_and_follow(terrain_piece_list, piece_under_mouse());
    if (may_edit(edit_other))
        held.gun = take_and_follow(mounted_gun_list, first_hit(mounted_gun_list, 64, 64));
    if (may_edit(edit_other)) held.ladder = take_and_follow(ladder_list, ladder_under_mouse());
    if (may_edit(edit_triangles)) take_triangles();
    if (may_edit(edit_other)) {
        take_decorations(back_decorations(), held.back_decorations);
        take_decorations(front_decorations(), held.front_decorations);
        if (!held.back_decorations.empty() || !held.front_decorations.empty())
            edit_done_this_frame = 1;
    }
}

// The later frames: only what the first frame took moves, however far the
// mouse has gone from it.
void move_held() {
    if (held.waypoint >= 0 && held.waypoint <= used_waypoint_last()) move_waypoint(held.waypoint);
    if (listed(pickup_list, held.pickup)) jump_to_mouse(*held.pickup, 8, 8);
    if (listed(soldier_list, held.soldier))
        jump_to_mouse(*held.soldier, SOLDIER_WIDTH / 2, SOLDIER_HEIGHT / 2);
    if (listed(helicopter_list, held.helicopter))
        jump_to_mouse(*held.helicopter, HELICOPTER_CENTRE, HELICOPTER_CENTRE);
    if (listed(terrain_piece_list, held.piece)) follow_mouse(terrain_piece_list, *held.piece);
    if (listed(mounted_gun_list, held.gun)) follow_mouse(mounted_gun_list, *held.gun);
    if (listed(ladder_list, held.ladder)) follow_mouse(ladder_list, *held.ladder);
    if (listed(triangle_list, held.corner_triangle)) set_corner(*held.corner_triangle, held.corner);
    const MouseMovement move = mouse_movement();
    for (TriangleRecord* t : held.bodies)
        if (listed(triangle_list, t)) move_body(*t, move);
    move_held_decorations(back_decorations(), held.back_decorations);
    move_held_decorations(front_decorations(), held.front_decorations);
    if (!held.back_decorations.empty() || !held.front_decorations.empty()) edit_done_this_frame = 1;
}

}  // namespace

void edit_with_left_button() {
    edit_done_this_frame = 0;
    if (press_first_frame == 1)
        take_under_mouse();
    else
        move_held();
}

namespace {

// Back to their start with the rest of the world (clear_world_model).
[[maybe_unused]] const bool reset_with_world = add_lasting_values_reset([] { held = {}; });

}  // namespace
