// The three empty helicopters, each of another model, and the two mounted
// guns. The huey waits at the landing zone for the player; the cobra stands
// on top of the cave outcrop and the Schweizer on the bunker's roof, places
// the computer soldiers' routes never pass (a computer soldier who walks up
// to an empty helicopter takes its pilot seat).
#include <algorithm>
#include <functional>

#include "geometry/geometry.h"

#include "core/world.h"

#include "tools/demo_map/demo_map.h"
#include "tools/demo_map/places.h"

namespace demo {

namespace {

struct Offset {
    float x, y;
};

// Per model: the hull points where it touches the ground (offsets from the
// box centre when facing right), whether one of them suffices to stand, and
// the gun mount (angle added to the tilt, radius, base for each facing).
struct Model {
    const char* name;
    Offset hull[4];
    bool any_point_stands;
    float mount_angle, mount_radius, mount_base_right, mount_base_left;
};
const Model COBRA{"cobra", {{64, 26}, {35, 26}, {1, 26}, {99, 21}}, false, 103, 85, 110, 110};
const Model HUEY{"huey", {{13, 21}, {53, 21}, {79, 21}, {98, 9}}, false, 90, 55, 110, 110};
const Model SCHWEIZER{"Schweizer", {{-26, 24}, {23, 23}, {18, -2}, {-35, -2}}, true, 123, 20, 110,
                      112};

constexpr float BOX_HALF = 128;
constexpr int8_t FULL_HEALTH = 100;
constexpr int8_t ROCKETS = 40;
constexpr int8_t GUIDED_MISSILES = 8;

// The world y of the ground under a point, searching down from above.
using Surface = std::function<float(float x)>;

// The centre height at which a helicopter falling onto the surface first
// stands: one pixel into the ground with two of its skid points P0 to P2, or
// with P3 alone (with any point for the Schweizer).
float resting_centre_y(const Model& m, bool facing_left, float centre_x, const Surface& surface) {
    float c[4];
    for (int k = 0; k < 4; ++k) {
        const float x = centre_x + (facing_left ? -m.hull[k].x : m.hull[k].x);
        c[k] = surface(x) + 1 - m.hull[k].y;
    }
    if (m.any_point_stands) return *std::min_element(c, c + 4);
    float skids[3] = {c[0], c[1], c[2]};
    std::sort(skids, skids + 3);
    return std::min(skids[1], c[3]);
}

void add_helicopter(const Model& m, bool facing_left, float centre_x, const Surface& surface) {
    HelicopterRecord* h = add_element(helicopter_list);
    h->x = centre_x - BOX_HALF;
    h->y = resting_centre_y(m, facing_left, centre_x, surface) - BOX_HALF;
    h->health = FULL_HEALTH;
    h->rockets = ROCKETS;
    h->guided_missiles = GUIDED_MISSILES;
    h->pilot_name = "Pusty";
    h->has_pilot = 0;
    h->team = 0;
    h->facing_left = facing_left ? 1 : 0;
    h->model = m.name;
    // The gun where the flight step puts it, pointing along the hull as it
    // does without a target, so the first picture is already right.
    const float angle = facing_left ? -m.mount_angle : m.mount_angle;
    const float base = facing_left ? m.mount_base_left : m.mount_base_right;
    h->gun_x = h->x + m.mount_radius * heading_dx(h->tilt + angle) + base;
    h->gun_y = h->y + m.mount_radius * heading_dy(h->tilt + angle) + base;
    h->gun_angle = facing_left ? h->tilt - 90 : h->tilt + 90;
}

}  // namespace

void add_helicopters(const Ground& ground, const Pieces& p) {
    // The landing zone: the huey in front of the ruin, nose to the east.
    add_helicopter(HUEY, false, HUEY_X + BOX_HALF, [&](float x) { return ground_top(ground, x); });
    // The cave's grassy top, on its flat crown, nose to the west.
    add_helicopter(COBRA, true, p.cave.x + 208,
                   [&](float x) { return piece_surface(p.cave, x, p.cave.y); });
    // The bunker's roof, between the gun nest and the sandbags.
    add_helicopter(SCHWEIZER, true, p.bunker.x + 190,
                   [&](float x) { return piece_surface(p.bunker, x, p.bunker.y); });
}

void add_mounted_guns(const Pieces& p) {
    // A gun stands when its lower corners are in the ground; each starts one
    // pixel in, tilt 0, barrel at 0 as the editor leaves it.
    auto gun = [](float x, float ground_y) {
        MountedGunRecord* g = add_element(mounted_gun_list);
        g->x = x;
        g->y = ground_y + 1 - 64;
    };
    // Ours, behind the sandbags east of the squad.
    gun(OUR_GUN_X, GROUND);
    // Theirs, on the bunker's roof.
    const float roof_x = p.bunker.x + 60;
    gun(roof_x, std::min(piece_surface(p.bunker, roof_x, p.bunker.y),
                         piece_surface(p.bunker, roof_x + 64, p.bunker.y)));
}

}  // namespace demo
