// Grenades, mounted guns, guided missiles, explosions and rockets: textured
// quads inside the world's main batch, each turned to its record's angle in
// whole degrees and drawn opaque at its rounded screen position.
#include "platform/quads.h"

#include "core/images.h"
#include "core/numeric.h"
#include "core/world.h"

#include "rendering/effects_drawing.h"
#include "rendering/screen_position.h"
#include "rendering/visibility.h"

namespace {

constexpr int SPRITE_ROCKET_FLYING_RIGHT = SPRITE_ROCKET + 2;

void draw_turned(int quad, float world_x, float world_y, float angle) {
    pf::rotate_quad(quad, to_int32(angle), 0);
    pf::display_quad(quad, float(on_screen_x(world_x)), float(on_screen_y(world_y)), 255);
}

void draw_zoomed(int quad, int size, float world_x, float world_y, float angle) {
    pf::zoom_quad(quad, size, size);
    draw_turned(quad, world_x, world_y, angle);
}

// Rockets are looked at from four points around the viewer, a soldier's box
// or a helicopter's; for any other viewer nothing hides them. The points are
// summed in 64 bits and wrapped into the int32 the sight lines take, as the
// targeting's sight points are: a viewer at the int limits must not overflow.
int32_t around_viewer(int32_t viewer, int32_t offset) {
    return wrap_int<int32_t>(int64_t{viewer} + offset);
}

bool rocket_hidden(const RocketRecord& r) {
    int32_t half_w = 0, half_h = 0;
    if (viewer_kind == "kolo") {
        half_w = 12, half_h = 16;
    } else if (viewer_kind == "helikopter") {
        half_w = HELICOPTER_CENTRE, half_h = HELICOPTER_CENTRE;
    } else {
        return false;
    }
    const int32_t left = around_viewer(viewer_x, -half_w), right = around_viewer(viewer_x, half_w);
    const int32_t top = around_viewer(viewer_y, -half_h), bottom = around_viewer(viewer_y, half_h);
    const float tx = r.x + 8, ty = r.y + 8;
    const SightLine lines[4] = {sight_line(left, top, tx, ty), sight_line(right, top, tx, ty),
                                sight_line(left, bottom, tx, ty),
                                sight_line(right, bottom, tx, ty)};
    return hidden_by_triangles(lines);
}

}  // namespace

// Always drawn, wherever they are: the batch clips what is off the screen.
void draw_grenades() {
    walk_list(grenade_list, [](const GrenadeRecord& g) {
        draw_zoomed(SPRITE_GRENADE, 8, g.x - 4, g.y - 4, g.heading);
    });
}

// The barrel turns with the last shot, the mount over it with the ground.
void draw_mounted_guns() {
    walk_list(mounted_gun_list, [](const MountedGunRecord& g) {
        draw_zoomed(SPRITE_MOUNTED_GUN, 64, g.x, g.y, g.gun_angle);
        draw_zoomed(SPRITE_MOUNTED_GUN_MOUNT, 64, g.x, g.y, g.tilt);
    });
}

void draw_guided_missiles() {
    walk_list(guided_missile_list, [](const GuidedMissileRecord& m) {
        if (!in_view_margin(m.x, m.y, GUIDED_MISSILE_MARGIN)) return;
        draw_zoomed(SPRITE_GUIDED_MISSILE, 32, m.x - 16, m.y - 16, m.heading);
    });
}

// Frame 0 (an explosion made after this frame's explosion pass) shows image
// 30, the bazooka's back-blast, for that one frame.
void draw_explosions() {
    walk_list(explosion_list, [](const ExplosionRecord& e) {
        if (!box_in_view(e.x, e.y, 64, 64)) return;
        draw_turned(SPRITE_EXPLOSION_BASE + e.frame, e.x, e.y, e.angle);
    });
}

// The rocket's picture points its nose along the thrust: against the axis
// for flies_right 0, along it for 1.
void draw_rockets() {
    walk_list(rocket_list, [](const RocketRecord& r) {
        if (!in_view_margin(r.x, r.y, EFFECT_MARGIN)) return;
        if (rocket_hidden(r)) return;
        const int quad = r.flies_right == 1 ? SPRITE_ROCKET_FLYING_RIGHT : SPRITE_ROCKET;
        draw_turned(quad, r.x + 4, r.y + 5, r.angle);
    });
}
