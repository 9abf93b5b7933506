// Guided missiles fly at a steady 15 pixels per frame and turn half a degree
// per frame towards the nearest enemy helicopter. Every enemy helicopter that
// one comes within 50 pixels of is destroyed; a missile trails smoke, blows a
// crater into the bitmap terrain it touches, explodes on triangles and
// pickups, and vanishes beyond the world's margin.
#include <cmath>
#include <vector>

#include "platform/clock.h"
#include "platform/sprites.h"

#include "geometry/geometry.h"

#include "core/images.h"
#include "core/numeric.h"
#include "core/world.h"

#include "simulation/list_append.h"
#include "simulation/passes.h"
#include "simulation/projectiles/craters.h"
#include "simulation/projectiles/missile_target.h"
#include "simulation/terrain/effect_contacts.h"
#include "simulation/terrain/triangle_points.h"
#include "simulation/world_margin.h"

namespace {

constexpr float GUIDED_MISSILE_SPEED = 15;
constexpr float GUIDED_MISSILE_TURN = 0.5f;
constexpr float GUIDED_MISSILE_KILL_RADIUS = 50;
constexpr float PIECE_REACH = 16;
constexpr float CRATER_OFFSET = 8;
constexpr float PICKUP_REACH = 16;
constexpr float PICKUP_POINT_OFFSET = 4;
constexpr int32_t SMOKE_CHANCE = 5;
// Headings past these count as near north on the other side of it.
constexpr int32_t NORTH_WEST = 275, NORTH_EAST = 90;

// This missile's distance of every helicopter, however many there are;
// helicopter_distance keeps the first 1001 of them. Kept between missiles
// only for its room.
std::vector<float> enemy_distances;

// What the scan of the helicopters found for one missile.
struct HelicopterScan {
    int32_t enemies = 0;
    int32_t pick = 0;     // the helicopter steered for, by list index
    bool killed = false;  // an enemy came within the kill radius
};

bool finite(float v) {
    return std::isfinite(v);
}

// A missile whose numbers are not finite (read so from a file, or carried
// beyond the float range) is nowhere in the world: false, and nothing is
// stored, so no NaN or infinity reaches a position, a puff or a rounding.
bool fly(GuidedMissileRecord& m) {
    if (!finite(m.x) || !finite(m.y) || !finite(m.heading)) return false;
    const float x = m.x + GUIDED_MISSILE_SPEED * heading_dx(m.heading);
    const float y = m.y + GUIDED_MISSILE_SPEED * heading_dy(m.heading);
    if (!finite(x) || !finite(y)) return false;
    m.x = x;
    m.y = y;
    return true;
}

// Helicopters of the missile's own team and of team 0 are no targets.
bool enemy(const GuidedMissileRecord& m, const HelicopterRecord& h) {
    return h.team != m.team && h.team != 0;
}

// The scan goes on after a kill, so every enemy in reach is destroyed.
HelicopterScan scan_helicopters(const GuidedMissileRecord& m) {
    HelicopterScan scan;
    enemy_distances.clear();
    int64_t i = 0;
    reset_list(helicopter_list);
    while (HelicopterRecord* h = next_element(helicopter_list)) {
        float entry = 0;
        if (enemy(m, *h)) {
            entry = point_distance(m.x, m.y, h->x + HELICOPTER_CENTRE, h->y + HELICOPTER_CENTRE);
            scan.enemies += 1;
            if (entry < GUIDED_MISSILE_KILL_RADIUS) {
                h->health = -1;
                scan.killed = true;
            }
        }
        if (helicopter_distance.valid(i)) helicopter_distance[i] = entry;
        enemy_distances.push_back(entry);
        ++i;
    }
    // With no entry of a whole pixel or more the pick stays at the first
    // helicopter.
    if (scan.enemies > 0) {
        const int32_t pick = nearest_whole_distance(enemy_distances);
        if (pick >= 0) scan.pick = pick;
    }
    return scan;
}

// The two values rounded to whole pixels and their distance; for values that
// an int32 holds this is abs_difference of the rounded values.
float rounded_gap(float a, float b) {
    return float(std::fabs(round_half_even(a) - round_half_even(b)));
}

// A rounded difference over an unrounded distance can pass 1 by a rounding
// amount when the target lies nearly straight along an axis; there the angle
// is 90 degrees.
float asin_degrees(float gap, float distance) {
    float ratio = gap / distance;
    if (ratio > 1) ratio = 1;
    return geometry_detail::keep(geometry_detail::to_degrees(std::asin(double{ratio})));
}

// The bearing by quadrant, over the rounded gaps along each axis and the
// distance. Straight along an axis it is the value that both neighbouring
// quadrants give there. 0 to 90 above-right, 90 to 180 below-right, 180 to
// 270 below-left and 270 to 360 above-left. The target on the missile itself
// (dx and dy both 0) gives none: false.
bool take_bearing(float dx, float dy, float gap_x, float gap_y, float distance, int32_t& heading) {
    float angle = 0;
    if (dy > 0 && dx > 0) {
        angle = asin_degrees(gap_y, distance) + 90;
    } else if (dy < 0 && dx > 0) {
        angle = asin_degrees(gap_x, distance);
    } else if (dy > 0 && dx < 0) {
        angle = -asin_degrees(gap_y, distance) - 90;
    } else if (dy < 0 && dx < 0) {
        angle = -asin_degrees(gap_x, distance);
    } else if (dx == 0 && dy < 0) {
        angle = 0;
    } else if (dx == 0 && dy > 0) {
        angle = 180;
    } else if (dy == 0 && dx > 0) {
        angle = 90;
    } else if (dy == 0 && dx < 0) {
        angle = -90;
    } else {
        return false;
    }
    heading = to_int32(dx < 0 ? angle + 360 : angle);
    return true;
}

void steer(GuidedMissileRecord& m, const HelicopterScan& scan) {
    if (scan.enemies <= 0) return;
    const HelicopterRecord* target = select_element(helicopter_list, scan.pick);
    if (!target) return;
    const float tx = target->x + HELICOPTER_CENTRE, ty = target->y + HELICOPTER_CENTRE;
    const float dx = tx - m.x, dy = ty - m.y;
    const float distance = point_distance(m.x, m.y, tx, ty);
    // A target read from a file at no finite place gives no bearing.
    if (!finite(dx) || !finite(dy) || !finite(distance)) return;
    int32_t wanted = 0;
    const bool bearing =
        take_bearing(dx, dy, rounded_gap(tx, m.x), rounded_gap(ty, m.y), distance, wanted);

    // Across north the wanted heading is taken on the heading's side of it.
    if (m.heading > float(NORTH_WEST) && wanted < NORTH_EAST) wanted += 360;
    if (m.heading < float(NORTH_EAST) && wanted > NORTH_WEST) wanted -= 360;
    if (m.heading > 360) m.heading = 0;
    if (m.heading < 0) m.heading = 360;
    // Two tests one after the other: within half a degree of the wanted
    // heading the missile may step back and forth inside the frame. With no
    // bearing dy is 0 as well, so the missile holds its heading.
    if (dy == 0 || !bearing) return;
    if (float(wanted) < m.heading) m.heading = m.heading - GUIDED_MISSILE_TURN;
    if (float(wanted) > m.heading) m.heading = m.heading + GUIDED_MISSILE_TURN;
}

// One to six puffs: the first always, each further one while a new draw
// reaches its number.
void trail_smoke(const GuidedMissileRecord& m) {
    for (int32_t k = 1; pf::random(SMOKE_CHANCE) + 1 >= k; ++k) add_smoke_puff(m.x, m.y);
}

bool box_overlaps(const GuidedMissileRecord& m, const TerrainPieceRecord& p) {
    return m.x - PIECE_REACH < p.x + p.width && m.x + PIECE_REACH > p.x &&
           m.y - PIECE_REACH < p.y + p.height && m.y + PIECE_REACH > p.y;
}

// The probe and the ground image placed on the screen, each rounded.
bool touches_pixels(const GuidedMissileRecord& m, const TerrainPieceRecord& p) {
    int32_t mx = 0, my = 0, px = 0, py = 0, ground = 0;
    if (!rounded_int32(m.x + scroll_x, mx) || !rounded_int32(m.y + scroll_y, my) ||
        !rounded_int32(p.x + scroll_x, px) || !rounded_int32(p.y + scroll_y, py) ||
        !piece_image(p, TERRAIN_IMAGE_BAND, ground))
        return false;
    return pf::sprite_pixel_collision(SPRITE_PROBE_ROCKET, mx, my, ground, px, py) != 0;
}

// Every piece touched is holed; true when there was one.
bool hit_terrain_pieces(const GuidedMissileRecord& m) {
    bool hit = false;
    reset_list(terrain_piece_list);
    while (TerrainPieceRecord* p = next_element(terrain_piece_list)) {
        if (!box_overlaps(m, *p) || !touches_pixels(m, *p)) continue;
        cut_crater(*p, m.x - p->x + CRATER_OFFSET, m.y - p->y + CRATER_OFFSET,
                   ROCKET_CRATER_RADIUS);
        hit = true;
    }
    return hit;
}

// Every material, water too.
bool hit_triangles(const GuidedMissileRecord& m) {
    const float ox[4] = {2, 7, 13, 7}, oy[4] = {7, 13, 7, 2};
    TrianglePoint points[4];
    for (int i = 0; i < 4; ++i)
        points[i].valid =
            rounded_int32(m.x + ox[i], points[i].x) && rounded_int32(m.y + oy[i], points[i].y);
    find_points_in_triangles(points, 4, TriangleCorners::InInt32, TriangleMaterials::All);
    bool hit = false;
    for (const TrianglePoint& p : points)
        if (p.inside) hit = true;
    return hit;
}

// Every pickup in reach is destroyed; true when there was one.
bool hit_pickups(const GuidedMissileRecord& m) {
    bool hit = false;
    reset_list(pickup_list);
    while (PickupRecord* p = next_element(pickup_list)) {
        if (!(point_distance(p->x, p->y, m.x + PICKUP_POINT_OFFSET, m.y + PICKUP_POINT_OFFSET) <
              PICKUP_REACH))
            continue;
        delete_element(pickup_list);
        hit = true;
    }
    return hit;
}

void explode(const GuidedMissileRecord& m) {
    ExplosionRecord& e = *append_element(explosion_list);
    e.x = m.x;
    e.y = m.y;
    e.frame = 0;
    e.angle = m.heading;
}

// False when the missile is to be deleted.
bool step_missile(GuidedMissileRecord& m) {
    if (!fly(m)) return false;
    const HelicopterScan scan = scan_helicopters(m);
    steer(m, scan);
    trail_smoke(m);
    // Each of the three is asked whatever the others found.
    bool hit = scan.killed;
    if (hit_terrain_pieces(m)) hit = true;
    if (hit_triangles(m)) hit = true;
    if (hit_pickups(m)) hit = true;
    if (hit) explode(m);
    // Beyond the margin it just vanishes.
    return !hit && !outside_world(m.x, m.y);
}

}  // namespace

void update_guided_missiles() {
    if (simulation_running != 1) return;
    prepare_triangle_points();
    keep_where(guided_missile_list, step_missile);
}
