// A soldier's movement in one frame, pixel-exact and frame-based: 1 pixel
// per frame sideways, gravity added to the fall. There is no slope handling
// of its own: rising ground sinks the upper feet line, which pushes the
// soldier up 1 pixel per frame; ground that reaches a side probe stops him.
#include "core/world.h"

#include "simulation/soldiers/soldier_probes.h"
#include "simulation/soldiers/soldier_requests.h"
#include "simulation/soldiers/soldier_steps.h"

namespace {

// The view is placed before the soldier moves. With the pointer at the centre
// of the screen (x + 17, y + 16) is at the centre; the pointer's offset from
// the centre moves the view by as much, towards where the player aims.
void follow_with_camera(const SoldierRecord& s) {
    float x, y;
    if (!view_following(s, x, y)) return;
    scroll_x = x;
    scroll_y = y;
}

// Held on the bottom edge: a fall ends there, a jump goes on.
void stop_on_bottom_edge(SoldierRecord& s) {
    s.y = map_height - 32.0f;
    if (s.vertical_speed > 0) s.vertical_speed = 0;
}

// The bottom edge of the map is ground: a soldier standing on it is on the
// ground as on any other, and can jump from it.
void hold_inside_world(SoldierRecord& s) {
    if (s.x < 1.0f) s.x = 1.0f;
    if (s.x + 25.0f > map_width) s.x = map_width - 25.0f;
    if (s.y < 1.0f) s.y = 1.0f;
    if (s.y + 32.0f >= map_height) {
        stop_on_bottom_edge(s);
        on_ground = 1;
    }
}

// After the fall, the slide and the climb, so that he is never left, nor
// drawn, below the map.
void keep_above_bottom_edge(SoldierRecord& s) {
    if (s.y + 32.0f >= map_height) stop_on_bottom_edge(s);
}

// Feet that touch without the upper feet line keep the vertical speed as it
// is: a landing soldier sinks on at his landing speed until the upper feet
// line touches, and is then pushed up a pixel per frame until it is free.
void walk_fall_and_jump(SoldierRecord& s) {
    if (!on_ground && !sunk) s.vertical_speed += gravity;
    if (sunk) {
        s.vertical_speed = 0;
        s.y -= 1.0f;
    }
    if (head_blocked) s.vertical_speed = 1;
    if (!left_blocked && request_move == -1) {
        s.x -= 1.0f;
        s.pose = POSE_WALK_LEFT;
    }
    if (!right_blocked && request_move == +1) {
        s.x += 1.0f;
        s.pose = POSE_WALK_RIGHT;
    }
    if (request_jump == 1 && head_blocked == 0 && on_ground == 1) {
        s.vertical_speed -= jump_speed;
        s.pose = POSE_JUMP;
    }
    // Without a parachute the fall has no limit.
    if (s.vertical_speed > max_fall_speed && s.has_parachute > 0) s.vertical_speed = max_fall_speed;
    s.y += s.vertical_speed;
}

// Every ladder whose rectangle strictly holds the body's centre acts, each
// from where the ladders before it left the soldier. Only request_jump 0
// slides down and only 1 climbs; other values (a computer soldier's random
// wish) leave him where he is.
void use_ladders(SoldierRecord& s) {
    reset_list(ladder_list);
    while (const LadderRecord* ladder = next_element(ladder_list)) {
        const float cx = s.x + 12.0f, cy = s.y + 16.0f;
        if (!(cx > ladder->x && cx < ladder->x + ladder->width && cy > ladder->y &&
              cy < ladder->y + ladder->height))
            continue;
        if (request_jump == 0) {
            s.pose = POSE_SLIDE;
            s.vertical_speed = 0;
            s.y += 1.0f;
        } else if (request_jump == 1 && head_blocked == 0) {
            s.vertical_speed = 0;
            s.y -= 1.0f;
            s.pose = POSE_CLIMB;
        }
    }
}

// riding_in empty is on foot, one blank is just jumped out.
void take_seat_pose(SoldierRecord& s) {
    if (!s.riding_in.empty() && s.riding_in != " ") s.pose = POSE_SEATED;
}

// Walking cycles frames 1 to 9 at one per frame, jumping and climbing at half
// that; standing, sitting and sliding keep their frame.
void advance_animation(SoldierRecord& s) {
    if (s.pose == POSE_WALK_RIGHT || s.pose == POSE_WALK_LEFT) {
        s.anim_frame += 1.0f;
    } else if (s.pose == POSE_JUMP || s.pose == POSE_CLIMB) {
        s.anim_frame += 0.5f;
    } else {
        return;
    }
    if (s.anim_frame > 9.0f) s.anim_frame = 1;
}

}  // namespace

bool view_following(const SoldierRecord& s, float& view_x, float& view_y) {
    if (s.name != followed_unit_name || free_camera != 0) return false;
    const float half_width = float(screen_width) / 2.0f;
    const float half_height = float(screen_height) / 2.0f;
    view_x = half_width - (s.x + 17.0f) - (float(mouse_x) - half_width);
    view_y = half_height - (s.y + 16.0f) - (float(mouse_y) - half_height);
    return true;
}

void move_soldier(SoldierRecord& soldier) {
    follow_with_camera(soldier);
    hold_inside_world(soldier);
    walk_fall_and_jump(soldier);
    use_ladders(soldier);
    keep_above_bottom_edge(soldier);
    take_seat_pose(soldier);
    advance_animation(soldier);
}
