// Packages lying in the world: each falls, shaking sideways, until a corner
// is inside a solid triangle or its image touches a terrain piece's ground,
// and is removed once empty or out of the world. Whether it is held is
// worked out anew in every frame, so a crater under a resting package lets it
// fall again.
#include <cmath>

#include "platform/clock.h"
#include "platform/sprites.h"

#include "geometry/point_in_shape.h"

#include "core/images.h"
#include "core/numeric.h"
#include "core/world.h"

#include "simulation/passes.h"
#include "simulation/terrain/effect_contacts.h"
#include "simulation/terrain/triangle_points.h"
#include "simulation/world_margin.h"

namespace {

constexpr float PACKAGE_SIZE = 16;

// The package's image is also its shape against the ground. A kind other than
// the two (only a file can give one) is taken as a medkit.
int package_image(const PickupRecord& p) {
    return p.kind == PICKUP_ROCKETS ? SPRITE_ROCKET_PACK : SPRITE_MEDKIT;
}

// Water does not hold a package. The triangles are left as a whole walk
// leaves them. A corner (of the package or of a triangle) that no int32
// holds lies in no triangle: wrapped, a package far out on a wide map would
// rest on the ground that lies 2^32 pixels back.
bool held_by_triangles(const PickupRecord& p) {
    const float corner_x[4] = {p.x, p.x + PACKAGE_SIZE, p.x, p.x + PACKAGE_SIZE};
    const float corner_y[4] = {p.y, p.y, p.y + PACKAGE_SIZE, p.y + PACKAGE_SIZE};
    TrianglePoint corners[4];
    for (int k = 0; k < 4; ++k)
        corners[k].valid =
            rounded_int32(corner_x[k], corners[k].x) && rounded_int32(corner_y[k], corners[k].y);
    find_points_in_triangles(corners, 4, TriangleCorners::InInt32, TriangleMaterials::Solid);
    bool held = false;
    for (const TrianglePoint& c : corners) held = held || c.inside;
    return held;
}

// Only pieces whose box overlaps the package's are compared pixel by pixel,
// and none once the package is held.
bool held_by_pieces(const PickupRecord& p, bool held) {
    const int image = package_image(p);
    reset_list(terrain_piece_list);
    while (const TerrainPieceRecord* piece = next_element(terrain_piece_list)) {
        if (held) continue;
        if (!(p.x < piece->x + piece->width && p.x + PACKAGE_SIZE > piece->x &&
              p.y < piece->y + piece->height && p.y + PACKAGE_SIZE > piece->y))
            continue;
        const int ground = to_int32(piece->piece_id + float(TERRAIN_IMAGE_BAND));
        held = pf::sprite_pixel_collision(image, to_int32(p.x), to_int32(p.y), ground,
                                          to_int32(piece->x), to_int32(piece->y)) != 0;
    }
    return held;
}

// -5 to +5 sideways and 0 to 2 down, so where a package lands varies.
void fall(PickupRecord& p) {
    const int32_t jitter = pf::random(10) - 5;
    p.x += float(jitter);
    p.y += float(pf::random(2));
}

// A package at a position that is not a number is held by nothing and is
// removed at the end of its step.
void step_package(PickupRecord& p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        fall(p);
        return;
    }
    const bool held = held_by_pieces(p, held_by_triangles(p));
    if (!held) fall(p);
}

}  // namespace

void update_pickups() {
    if (simulation_running != 1) return;
    prepare_triangle_points();
    reset_list(pickup_list);
    while (PickupRecord* p = next_element(pickup_list)) {
        step_package(*p);
        if (p->amount <= 0 || outside_world(p->x, p->y)) delete_element(pickup_list);
    }
}
