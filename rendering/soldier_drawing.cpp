/*
 * Draws the soldiers in the main quad batch and works out their aim. draw_soldiers culls each
 * soldier against a margin of a whole screen, skips those hidden from the viewer, and then draws
 * him in layers from back to front: legs by pose, an optional parachute, torso, head, headgear,
 * backpack and weapon. The head, headgear and weapon all take the angle from soldier_aim, rounded
 * to whole degrees. The screen positions add the view's scroll to the world position before
 * rounding.
 */
#include <cmath>

#include "platform/clock.h"
#include "platform/quads.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/numeric.h"
#include "core/records.h"
#include "core/world.h"

#include "rendering/soldier_aim.h"
#include "rendering/units_drawing.h"
#include "rendering/visibility.h"

namespace {

constexpr double DEGREES_PER_RADIAN = 180.0 / 3.14159265358979323846;

int screen_x(float world_x) {
    return to_int32(world_x + scroll_x);
}
int screen_y(float world_y) {
    return to_int32(world_y + scroll_y);
}

// The legs' image by pose; frame-numbered poses add the rounded frame.
int legs_image(const SoldierRecord& s) {
    // The float frame is added to the base before rounding: base 100 with anim_frame 2.6 gives
    // image 103.
    const auto framed = [&](int base) { return to_int32(float(base) + s.anim_frame); };
    if (s.pose == POSE_STAND) return SPRITE_LEGS_STAND;
    if (s.pose == POSE_WALK_RIGHT) return framed(SPRITE_LEGS_RUN_RIGHT_BASE);
    if (s.pose == POSE_WALK_LEFT) return framed(SPRITE_LEGS_RUN_LEFT_BASE);
    if (s.pose == POSE_SEATED) return SPRITE_LEGS_SIT;
    if (s.pose == POSE_JUMP) return framed(SPRITE_LEGS_JUMP_BASE);
    if (s.pose == POSE_CLIMB) return framed(SPRITE_CLIMB_BASE);
    if (s.pose == POSE_SLIDE) return SPRITE_LEGS_SLIDE;
    // For any other pose no legs are drawn, because the caller only displays images 0 and up.
    return -1;
}

bool hidden_from_viewer(const SoldierRecord& s) {
    // The followed unit is always shown.
    if (s.name == followed_unit_name) return false;
    // The four corners of the soldier's box are each joined to the viewer; never hidden while no
    // viewer is found.
    const SightPoint corners[4] = {{s.x, s.y + SOLDIER_HEIGHT},
                                   {s.x + (SOLDIER_WIDTH - 1), s.y},
                                   {s.x + (SOLDIER_WIDTH - 1), s.y + SOLDIER_HEIGHT},
                                   {s.x, s.y}};
    return hidden_by_triangles(corners);
}

void draw_quad_at(int quad, float world_x, float world_y, int angle) {
    pf::rotate_quad(quad, angle, 0);
    pf::display_quad(quad, float(screen_x(world_x)), float(screen_y(world_y)), 255);
}

void draw_soldier(const SoldierRecord& s) {
    const int legs = legs_image(s);
    if (legs >= 0) pf::display_transparent_sprite(legs, screen_x(s.x), screen_y(s.y));

    // The parachute is turned by pf::random(2) - 1 degrees, which is chosen anew on every frame.
    if (s.vertical_speed >= max_fall_speed && s.has_parachute > 0)
        draw_quad_at(SPRITE_PARACHUTE, s.x - 18, s.y - 33, pf::random(2) - 1);

    const SoldierAim aim = soldier_aim(s);
    const bool right = aim.facing_right;
    const double angle = aim.angle;
    const int turned = to_int32(angle);
    // Each of these pairs holds the right-facing and the left-facing image; for torso and head,
    // the left-facing image is 4 after the right-facing one.
    const auto pick = [right](FacingPair pair) { return right ? pair.right : pair.left; };

    // The torso is displayed without a rotate of its own.
    pf::display_quad(right ? SPRITE_TORSO : SPRITE_TORSO + 4, float(screen_x(s.x + 5)),
                     float(screen_y(s.y + 7)), 255);
    draw_quad_at(right ? SPRITE_HEAD : SPRITE_HEAD + 4, s.x + 4, s.y - 3, turned);
    // This range check keeps the index inside the sprite table; the same holds for the backpack
    // and the weapon.
    if (s.helmet > HEADGEAR_NONE && s.helmet <= HEADGEAR_LAST)
        draw_quad_at(pick(HEADGEAR_SPRITES[s.helmet]), s.x + 5, s.y - 3, turned);
    if (s.backpack > BACKPACK_NONE && s.backpack <= BACKPACK_LAST)
        pf::display_transparent_sprite(pick(BACKPACK_SPRITES[s.backpack]), screen_x(s.x),
                                       screen_y(s.y));
    // The grenade is not drawn in the hand.
    if (s.weapon > WEAPON_NONE && s.weapon < WEAPON_GRENADE) {
        if (s.weapon == WEAPON_BAZOOKA) {
            // Hangs down towards the front while it is readied.
            const float unready = float(s.weapon_ready) - 100.0f;
            const int bazooka = to_int32(right ? angle + unready : angle - unready);
            draw_quad_at(pick(WEAPON_SPRITES[s.weapon]), s.x - 3, s.y - 3 - unready / 25.0f,
                         bazooka);
        } else {
            draw_quad_at(pick(WEAPON_SPRITES[s.weapon]), s.x - 3, s.y - 3, turned);
        }
    }
}

}  // namespace

// A soldier standing exactly at his destination faces right; an aim point at
// his reference point gives a NaN angle, which turns the layers to 0.
SoldierAim soldier_aim(const SoldierRecord& s) {
    if (s.has_target == 1) {
        // The offsets run from the soldier's point (x + 12, y + 16) to the aim point; a negative
        // dx means the aim lies to his right.
        const int dx = to_int32(s.x + 12 - s.aim_x);
        const int dy = to_int32(s.y + 16 - s.aim_y);
        const bool right = dx < 0;
        // An aim 30 right and 30 above gives dx -30 and dy 30, so the angle is -45; the same aim
        // to the left gives dx 30, so the angle is 45 - 180 = -135.
        const double angle = std::atan(double(dy) / double(dx)) * DEGREES_PER_RADIAN;
        return {right, right ? angle : angle - 180.0};
    }
    // With no target, he faces right unless he stands right of his destination.
    const bool right = !(s.x > s.destination_x);
    return {right, right ? 360.0 : 180.0};
}

void draw_soldiers() {
    for (const SoldierRecord& s : soldier_list) {
        if (!in_view_margin(s.x, s.y, float(screen_width), float(screen_height))) continue;
        if (hidden_from_viewer(s)) continue;
        draw_soldier(s);
    }
}
