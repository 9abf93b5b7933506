// The grenade pass: a curve that bends towards straight down, a dead stop on
// the first ground touched, and after 200 frames an explosion that holes
// every bitmap terrain piece near it.
#include <cmath>

#include "platform/sprites.h"

#include "geometry/geometry.h"

#include "core/images.h"
#include "core/numeric.h"
#include "core/piece_index.h"
#include "core/world.h"

#include "simulation/list_append.h"
#include "simulation/passes.h"
#include "simulation/projectiles/craters.h"
#include "simulation/search_methods.h"
#include "simulation/terrain/effect_contacts.h"
#include "simulation/terrain/triangle_points.h"
#include "simulation/world_margin.h"

namespace {

constexpr float GRENADE_FUSE = 200;
constexpr float GRENADE_BOX = 16;
constexpr float RESTING_FALL = 5;
constexpr float SIDEWAYS_SPEED = 5;
// The explosion's picture is 32 x 32 and centred on the grenade.
constexpr float EXPLOSION_HALF = 16;

bool box_overlaps(const GrenadeRecord& g, const TerrainPieceRecord& p) {
    return g.x < p.x + p.width && g.x + GRENADE_BOX > p.x && g.y < p.y + p.height &&
           g.y + GRENADE_BOX > p.y;
}

bool touches_pixels(const GrenadeRecord& g, const TerrainPieceRecord& p) {
    return pf::sprite_pixel_collision(SPRITE_PROBE_POINT, to_int32(g.x + scroll_x),
                                      to_int32(g.y + scroll_y), piece_image_number(p, 1),
                                      to_int32(p.x + scroll_x), to_int32(p.y + scroll_y)) != 0;
}

bool plain_walk() {
    return search_methods().triangle_points == SearchMethod::Plain;
}

// Every piece that may overlap the grenade's box, in list order: the piece
// grid's candidates, or the whole list the plain way. Each is still tested
// in full, and the list is left where the walk over it leaves it.
template <class Visit>
void visit_pieces_near(const GrenadeRecord& g, const Visit& visit) {
    if (plain_walk()) {
        reset_list(terrain_piece_list);
        while (TerrainPieceRecord* p = next_element(terrain_piece_list)) visit(*p);
        return;
    }
    const auto& pieces = indexed_pieces();
    for (int32_t i : pieces_near_box(g.x, g.y, g.x + GRENADE_BOX, g.y + GRENADE_BOX))
        visit(*pieces[size_t(i)]);
    select_last_element(terrain_piece_list);
}

// Whether the grenade touches ground; water counts as ground. Every piece and
// the triangles are asked.
bool touches_ground(const GrenadeRecord& g) {
    bool contact = false;
    visit_pieces_near(g, [&](const TerrainPieceRecord& p) {
        if (box_overlaps(g, p) && touches_pixels(g, p)) contact = true;
    });
    // A position (or a corner) that no int32 holds lies in no triangle.
    TrianglePoint point;
    point.valid = rounded_int32(g.x, point.x) && rounded_int32(g.y, point.y);
    find_points_in_triangles(&point, 1, TriangleCorners::InInt32, TriangleMaterials::All);
    return contact || point.inside;
}

// Only coming to rest gives a grenade heading 0 with fall 5: a throw's heading
// lies between 90 and 450, and turning leads it towards 180, never to 0.
bool resting(const GrenadeRecord& g) {
    return g.heading == 0 && g.fall == RESTING_FALL;
}

// Two tests one after the other, so 0, 180, 360 and more, and anything below
// 0 keep their heading.
void turn_downwards(GrenadeRecord& g) {
    if (g.heading > 0 && g.heading < 180) g.heading = g.heading + 1;
    if (g.heading > 180 && g.heading < 360) g.heading = g.heading - 1;
}

// False when the grenade's numbers are no longer finite (a heading no throw
// gives); then nothing is stored.
bool fly(GrenadeRecord& g) {
    // A resting grenade whose ground was blown away drops from where it lay,
    // keeping the fall it rested with.
    if (resting(g)) g.heading = 180;
    turn_downwards(g);
    const double radians = geometry_detail::to_radians(g.heading);
    const float up = geometry_detail::keep(std::cos(radians));
    const float right = geometry_detail::keep(std::sin(radians));
    const float y = g.y - up * (g.fall / 20 + 5);
    const float x = g.x + right * SIDEWAYS_SPEED;
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    g.y = y;
    g.x = x;
    g.fall = g.fall + 1;
    return true;
}

void explode(const GrenadeRecord& g) {
    ExplosionRecord& e = *append_element(explosion_list);
    e.x = g.x - EXPLOSION_HALF;
    e.y = g.y - EXPLOSION_HALF;
    e.frame = 0;
    e.angle = g.heading;
}

// Whether or not the grenade touched their pixels.
void hole_pieces_near(const GrenadeRecord& g) {
    visit_pieces_near(g, [&](const TerrainPieceRecord& p) {
        if (box_overlaps(g, p)) cut_crater(p, g.x - p.x, g.y - p.y, GRENADE_CRATER_RADIUS);
    });
}

// False when the grenade ends in this step: it has holed the pieces near it.
bool step_grenade(GrenadeRecord& g) {
    // Not a number where the grenade is: it can touch nothing and hole
    // nothing, so it ends at once.
    if (!std::isfinite(g.x) || !std::isfinite(g.y)) return false;
    if (touches_ground(g)) {
        g.heading = 0;
        g.fall = RESTING_FALL;
    } else if (!fly(g)) {
        return false;
    }
    g.fuse = g.fuse + 1;
    const bool burnt_out = g.fuse > GRENADE_FUSE;
    if (burnt_out) explode(g);
    if (!burnt_out && !outside_world(g.x, g.y)) return true;
    hole_pieces_near(g);
    return false;
}

}  // namespace

void update_grenades() {
    if (simulation_running != 1) return;
    prepare_triangle_points();
    rebuild_piece_index();
    keep_where(grenade_list, step_grenade);
}
