// The bullet pass: every bullet flies on by its speed, slows a little, and is
// gone at the first thing it meets: the world's edge, a triangle (water
// too), the ground of a terrain piece, or a soldier of another team, whom it
// wounds. What a wound leads to is the next soldier pass's business.
#include "simulation/projectiles/bullet_pass.h"

#include <cmath>

#include "core/numeric.h"
#include "core/world.h"

#include "simulation/list_append.h"
#include "simulation/passes.h"
#include "simulation/projectiles/bullet_targets.h"
#include "simulation/projectiles/bullet_terrain.h"
#include "simulation/search_methods.h"
#include "simulation/world_margin.h"

namespace {

// Pixels per frame taken from each speed component, each on its own.
constexpr double BULLET_DRAG = 0.01;

float slowed(float v) {
    if (v < 0) v = float(v + BULLET_DRAG);
    if (v > 0) v = float(v - BULLET_DRAG);
    return v;
}

// A bullet whose position or speed is not a finite number (a record can hold
// one, a map cannot place it) would fly on as one for ever, inside no edge;
// it is taken away before it reaches a position or a whole-pixel rounding.
bool moves_to_a_place(const BulletRecord& b) {
    return std::isfinite(b.y + b.vy) && std::isfinite(b.x + b.vx);
}

// Steps 1 to 8 of one bullet, for a bullet with a place to move to; true when
// it has met something and is gone.
bool fly(BulletRecord& b) {
    BulletMove m;
    m.old_x = to_int32(b.x);
    m.old_y = to_int32(b.y);
    b.y = b.y + b.vy;
    b.x = b.x + b.vx;
    m.new_x = to_int32(b.x);
    m.new_y = to_int32(b.y);
    m.x = b.x;
    m.y = b.y;
    b.vy = slowed(b.vy);
    b.vx = slowed(b.vx);

    bool gone = outside_world(b.x, b.y);
    if (search_methods().bullets == SearchMethod::Plain) {
        if (bullet_meets_triangles_plain(m)) gone = true;
        if (bullet_meets_pieces_plain(m)) gone = true;
        if (wound_soldiers_at_plain(m.new_x, m.new_y, b.team)) gone = true;
        return gone;
    }
    // The terrain only ever marks the bullet: once marked, nothing to ask.
    if (!gone && bullet_meets_triangles(m)) gone = true;
    if (!gone && bullet_meets_pieces(m)) gone = true;
    if (wound_soldiers_at(m.new_x, m.new_y, b.team)) gone = true;
    return gone;
}

// The plain walks of the terrain and the soldiers leave the last element of
// each list current.
void leave_lists_as_walked() {
    select_last_element(triangle_list);
    select_last_element(terrain_piece_list);
    select_last_element(soldier_list);
}

}  // namespace

int64_t bullet_triangle_searches() {
    return triangle_searches_made();
}

void update_bullets() {
    const bool indexed =
        search_methods().bullets == SearchMethod::Game && count_list(bullet_list) > 0;
    if (indexed) {
        prepare_bullet_terrain();
        prepare_bullet_targets();
    }
    bool walked = false;
    keep_where(bullet_list, [&walked](BulletRecord& b) {
        if (!moves_to_a_place(b)) return false;
        walked = true;
        return !fly(b);
    });
    if (indexed) {
        finish_bullet_terrain();
        if (walked) leave_lists_as_walked();
    }
}
