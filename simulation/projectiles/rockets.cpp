// The rocket pass: thrust along the axis up to the top speed, a smoke trail,
// craters in the bitmap terrain, explosions on triangles and pickups, and a
// silent end beyond the world's margin. Hits on units are the units' passes.
#include <cmath>

#include "platform/clock.h"
#include "platform/sprites.h"

#include "geometry/geometry.h"

#include "core/images.h"
#include "core/numeric.h"
#include "core/world.h"

#include "simulation/list_append.h"
#include "simulation/passes.h"
#include "simulation/projectiles/craters.h"
#include "simulation/terrain/effect_contacts.h"
#include "simulation/terrain/triangle_points.h"
#include "simulation/world_margin.h"

namespace {

// The push of a frame is the unit axis over 10: 0.1 pixels per frame.
constexpr float ROCKET_THRUST_DIVISOR = 10;
constexpr float ROCKET_TOP_SPEED = 10;
constexpr float ROCKET_BOX = 16;
constexpr int32_t SMOKE_CHANCE = 5;
constexpr float PICKUP_REACH = 16;

bool finite(float v) {
    return std::isfinite(v);
}

// Thrust and move. A rocket whose numbers are not finite (an angle or a speed
// no launch gives) has no place in the world: false, and nothing is stored,
// so no NaN or infinity reaches a position, a puff or a rounding.
bool fly(RocketRecord& r) {
    const double radians = geometry_detail::to_radians(r.angle);
    float tx = geometry_detail::keep(std::cos(radians));
    float ty = geometry_detail::keep(std::sin(radians));
    if (r.flies_right != 1) tx = -tx, ty = -ty;
    float vx = r.vx, vy = r.vy;
    // Tested before the push, so the speed may end up to one push above the top.
    if (point_distance(vx, vy, 0, 0) < ROCKET_TOP_SPEED) {
        vy = vy + ty / ROCKET_THRUST_DIVISOR;
        vx = vx + tx / ROCKET_THRUST_DIVISOR;
    }
    const float y = r.y + vy;
    const float x = r.x + vx;
    if (!finite(vx) || !finite(vy) || !finite(x) || !finite(y)) return false;
    r.vx = vx, r.vy = vy, r.x = x, r.y = y;
    return true;
}

// 0 to 5 puffs: each further one only while a new draw reaches its number.
void trail_smoke(const RocketRecord& r) {
    for (int32_t k = 1; pf::random(SMOKE_CHANCE) >= k; ++k) add_smoke_puff(r.x + 10, r.y + 15);
}

bool box_overlaps(const RocketRecord& r, const TerrainPieceRecord& p) {
    return r.x < p.x + p.width && r.x + ROCKET_BOX > p.x && r.y < p.y + p.height &&
           r.y + ROCKET_BOX > p.y;
}

// The probe and the ground image placed on the screen, each rounded.
bool touches_pixels(const RocketRecord& r, const TerrainPieceRecord& p) {
    return pf::sprite_pixel_collision(SPRITE_PROBE_ROCKET, to_int32(r.x + 4 + scroll_x),
                                      to_int32(r.y + 5 + scroll_y), piece_image_number(p, 1),
                                      to_int32(p.x + scroll_x), to_int32(p.y + scroll_y)) != 0;
}

// Every piece touched is holed, centred 8 pixels right of and below the
// rocket; true when there was one.
bool hit_terrain_pieces(const RocketRecord& r) {
    bool hit = false;
    reset_list(terrain_piece_list);
    while (TerrainPieceRecord* p = next_element(terrain_piece_list)) {
        if (!box_overlaps(r, *p) || !touches_pixels(r, *p)) continue;
        cut_crater(*p, r.x - p->x + 8, r.y - p->y + 8, ROCKET_CRATER_RADIUS);
        hit = true;
    }
    return hit;
}

// Water too; triangles are not holed. A point (or a corner) that no int32
// holds lies in no triangle: wrapped, a rocket far out on a wide map would
// meet the ground that lies 2^32 pixels back.
bool hit_triangles(const RocketRecord& r) {
    const float ox[4] = {2, 7, 13, 7}, oy[4] = {7, 13, 7, 2};
    TrianglePoint points[4];
    for (int i = 0; i < 4; ++i)
        points[i].valid =
            rounded_int32(r.x + ox[i], points[i].x) && rounded_int32(r.y + oy[i], points[i].y);
    find_points_in_triangles(points, 4, TriangleCorners::InInt32, TriangleMaterials::All);
    bool hit = false;
    for (const TrianglePoint& p : points)
        if (p.inside) hit = true;
    return hit;
}

// Every pickup in reach is destroyed; true when there was one.
bool hit_pickups(const RocketRecord& r) {
    bool hit = false;
    reset_list(pickup_list);
    while (PickupRecord* p = next_element(pickup_list)) {
        if (!(point_distance(p->x, p->y, r.x + 4, r.y + 4) < PICKUP_REACH)) continue;
        delete_element(pickup_list);
        hit = true;
    }
    return hit;
}

void explode(const RocketRecord& r) {
    ExplosionRecord& e = *append_element(explosion_list);
    e.x = r.x;
    e.y = r.y;
    e.frame = 0;
    e.angle = r.flies_right == 1 ? r.angle - 90 : r.angle + 90;
}

// False when the rocket is to be deleted.
bool step_rocket(RocketRecord& r) {
    if (!fly(r)) return false;
    trail_smoke(r);
    // Each of the three is asked whatever the others found.
    bool hit = hit_terrain_pieces(r);
    if (hit_triangles(r)) hit = true;
    if (hit_pickups(r)) hit = true;
    if (hit) explode(r);
    return !hit && !outside_world(r.x, r.y);
}

}  // namespace

void update_rockets() {
    if (simulation_running != 1) return;
    prepare_triangle_points();
    keep_where(rocket_list, step_rocket);
}
