// Bullets and rockets that end inside a helicopter's hit polygon. A bullet
// takes a random bite of health and is used up; a rocket destroys the
// helicopter at once, without an explosion of its own. Its own team's shots
// pass through, and an empty helicopter (team 0) is never hit.
// In the game's way, during the helicopter pass, the shots are found through
// grids of their positions; the hits, their order and their random draws are
// those of the walks of the whole lists.
#include <algorithm>

#include "platform/clock.h"

#include "geometry/geometry.h"

#include "core/world.h"

#include "simulation/helicopters/helicopter_flight_models.h"
#include "simulation/helicopters/helicopter_hit_pass.h"
#include "simulation/helicopters/helicopter_shape.h"
#include "simulation/helicopters/helicopter_steps.h"
#include "simulation/helicopters/shot_grid.h"
#include "simulation/int8_sums.h"
#include "simulation/list_append.h"
#include "simulation/search_methods.h"
#include "simulation/terrain/effect_contacts.h"

namespace {

// The polygon's bounding box: a point strictly inside the polygon lies
// inside it.
struct Bounds {
    int32_t x0, y0, x1, y1;
};

Bounds polygon_bounds() {
    Bounds b{heli_hit_polygon[0][0], heli_hit_polygon[0][1], heli_hit_polygon[0][0],
             heli_hit_polygon[0][1]};
    for (const auto& v : heli_hit_polygon) {
        b.x0 = std::min(b.x0, v[0]), b.x1 = std::max(b.x1, v[0]);
        b.y0 = std::min(b.y0, v[1]), b.y1 = std::max(b.y1, v[1]);
    }
    return b;
}

bool inside_polygon(int32_t px, int32_t py) {
    const auto& v = heli_hit_polygon;
    return point_in_pentagon(v[0][0], v[0][1], v[1][0], v[1][1], v[2][0], v[2][1], v[3][0], v[3][1],
                             v[4][0], v[4][1], px, py) == 1;
}

// A position that no int32 holds is inside nothing.
bool inside(float x, float y, const Bounds& b, bool boxed) {
    int32_t px = 0, py = 0;
    if (!rounded_int32(x, px) || !rounded_int32(y, py)) return false;
    if (boxed && (px < b.x0 || px > b.x1 || py < b.y0 || py > b.y1)) return false;
    return inside_polygon(px, py);
}

// Whether a shot of this team can hurt the helicopter.
bool enemy(const HelicopterRecord& heli, int8_t shot_team) {
    return heli.team != 0 && heli.team != shot_team;
}

bool in_pass = false;
ShotGrid<BulletRecord> bullet_grid;
ShotGrid<RocketRecord> rocket_grid;

// The shots in the grid's candidates come in list order, as the walk meets
// them, and the walk would leave the last one current.
template <class Shot, class Hit>
void hit_from_grid(const HelicopterRecord& heli, WorldList<Shot>& list, ShotGrid<Shot>& grid,
                   const Bounds& b, Hit hit) {
    if (!grid.valid()) grid.build(list);
    for (int32_t n : grid.in_box(b.x0, b.y0, b.x1, b.y1)) {
        if (!enemy(heli, grid.shot(n).team) || !inside_polygon(grid.x(n), grid.y(n))) continue;
        hit();
        grid.remove(list, n);
    }
    select_last_element(list);
}

}  // namespace

void begin_helicopter_hit_pass() {
    in_pass = true;
    bullet_grid.invalidate();
    rocket_grid.invalidate();
}

void end_helicopter_hit_pass() {
    in_pass = false;
    bullet_grid.invalidate();
    rocket_grid.invalidate();
}

void bullet_added_in_pass() {
    bullet_grid.added(bullet_list);
}

void rocket_added_in_pass() {
    rocket_grid.added(rocket_list);
}

void hit_helicopter(HelicopterRecord& heli) {
    const HelicopterFlightModel* model = flight_model(helicopter_model(heli.model));
    if (!model || !place_hit_polygon(heli, *model)) return;
    const bool boxed = search_methods().helicopters == SearchMethod::Game;
    const Bounds bounds = polygon_bounds();
    if (boxed && in_pass) {
        hit_from_grid(heli, bullet_list, bullet_grid, bounds, [&] {
            heli.health = held_int8(int32_t{heli.health} - pf::random(model->bullet_damage));
        });
        hit_from_grid(heli, rocket_list, rocket_grid, bounds, [&] { heli.health = -1; });
        return;
    }
    reset_list(bullet_list);
    while (BulletRecord* bullet = next_element(bullet_list)) {
        if (!enemy(heli, bullet->team) || !inside(bullet->x, bullet->y, bounds, boxed)) continue;
        heli.health = held_int8(int32_t{heli.health} - pf::random(model->bullet_damage));
        delete_element(bullet_list);
    }
    reset_list(rocket_list);
    while (RocketRecord* rocket = next_element(rocket_list)) {
        if (!enemy(heli, rocket->team) || !inside(rocket->x, rocket->y, bounds, boxed)) continue;
        heli.health = -1;
        delete_element(rocket_list);
    }
}
