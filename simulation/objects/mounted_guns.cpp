// Mounted machine guns settle on the ground: a gun that nothing holds falls a
// pixel per frame, and one that stands on a single foot turns a degree per
// frame about its centre until the other foot comes down. The terrain is
// looked at afresh every frame, so a crater under a settled gun sets it going
// again. Firing belongs to the soldier who stands at the gun.
#include "platform/sprites.h"

#include "geometry/geometry.h"

#include "core/images.h"
#include "core/world.h"

#include "simulation/passes.h"
#include "simulation/terrain/effect_contacts.h"
#include "simulation/terrain/triangle_points.h"

namespace {

constexpr float GUN_HALF = 32;  // the box is 64 x 64
constexpr float PROBE_SIZE = 3;
constexpr float TILT_STEP = 1;

// A probe point whose place no int32 holds (a gun read from a file with a
// position or tilt that is not a finite number) touches nothing.
struct Probe {
    bool valid = false;
    int32_t x = 0, y = 0;
};

Probe make_probe(float x, float y) {
    Probe p;
    p.valid = rounded_int32(x, p.x) && rounded_int32(y, p.y);
    return p;
}

// The lower corners of the box turned with the mount about its centre: at
// tilt 0 foot 1 is the lower right corner and foot 2 the lower left.
Probe foot(const MountedGunRecord& gun, float angle) {
    return make_probe(gun.x + GUN_HALF + rotate_x(angle, GUN_HALF, GUN_HALF),
                      gun.y + GUN_HALF + rotate_y(angle, GUN_HALF, GUN_HALF));
}

bool probe_on_piece(const Probe& p, const TerrainPieceRecord& piece) {
    if (!p.valid) return false;
    const double px = p.x, py = p.y;
    if (!(px < piece.x + piece.width && px + PROBE_SIZE > piece.x && py < piece.y + piece.height &&
          py + PROBE_SIZE > piece.y))
        return false;
    int32_t ground = 0, gx = 0, gy = 0;
    if (!piece_image(piece, TERRAIN_IMAGE_BAND, ground) || !rounded_int32(piece.x, gx) ||
        !rounded_int32(piece.y, gy))
        return false;
    return pf::sprite_pixel_collision(SPRITE_PROBE_POINT, p.x, p.y, ground, gx, gy) == 1;
}

// Probes and what they touch: the two feet and the upper left corner.
enum { FOOT1, FOOT2, ORIGIN };

void touch_pieces(const Probe (&probes)[3], bool (&touches)[3]) {
    reset_list(terrain_piece_list);
    while (TerrainPieceRecord* piece = next_element(terrain_piece_list))
        for (int i = 0; i < 3; ++i)
            if (probe_on_piece(probes[i], *piece)) touches[i] = true;
}

// Water does not hold a gun; every other material does, 0 and those above 10
// included.
void touch_triangles(const Probe (&probes)[3], bool (&touches)[3]) {
    TrianglePoint points[3];
    for (int i = 0; i < 3; ++i)
        points[i].x = probes[i].x, points[i].y = probes[i].y, points[i].valid = probes[i].valid;
    find_points_in_triangles(points, 3, TriangleCorners::InInt32, TriangleMaterials::Solid);
    for (int i = 0; i < 3; ++i)
        if (points[i].inside) touches[i] = true;
}

void settle(MountedGunRecord& gun) {
    // The upper left corner itself is not turned with the mount.
    const Probe probes[3] = {foot(gun, gun.tilt), foot(gun, gun.tilt + 90),
                             make_probe(gun.x, gun.y)};
    bool touches[3] = {};
    touch_pieces(probes, touches);
    touch_triangles(probes, touches);

    if (!touches[FOOT1] && !touches[FOOT2] && !touches[ORIGIN]) gun.y = gun.y + 1;
    // Each turn lowers the foot that hangs in the air.
    if (touches[FOOT1] && !touches[FOOT2]) gun.tilt = gun.tilt - TILT_STEP;
    if (touches[FOOT2] && !touches[FOOT1]) gun.tilt = gun.tilt + TILT_STEP;
}

}  // namespace

void update_mounted_guns() {
    if (simulation_running != 1) return;
    prepare_triangle_points();
    reset_list(mounted_gun_list);
    while (MountedGunRecord* gun = next_element(mounted_gun_list)) settle(*gun);
}
