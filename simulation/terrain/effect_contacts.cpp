/*
 * Every float here reaches a triangle or pixel test only through rounded_int32, and a failed
 * rounding makes the check answer false; blood drops are appended with their position and motion
 * set.
 */
#include "simulation/terrain/effect_contacts.h"

#include <cmath>

#include "platform/sprites.h"

#include "geometry/geometry.h"

#include "core/images.h"
#include "core/world.h"

#include "simulation/list_append.h"
#include "simulation/terrain/triangle_points.h"

bool finite_position(float x, float y) {
    return std::isfinite(x) && std::isfinite(y);
}

bool rounded_int32(float v, int32_t& out) {
    if (!std::isfinite(v)) return false;
    // In the default rounding mode, nearbyint gives 2 for 2.5 and 4 for 3.5.
    const double r = std::nearbyint(double{v});
    // The limits are compared as doubles, which hold both of them exactly: 2147483648.0 fails and
    // -2147483648.0 passes.
    if (r < double(INT32_MIN) || r > double(INT32_MAX)) return false;
    out = int32_t(r);
    return true;
}

bool piece_image(const TerrainPieceRecord& piece, int band, int32_t& out) {
    return rounded_int32(piece.piece_id + float(band), out);
}

bool inside_any_triangle(float x, float y) {
    TrianglePoint point;
    // A point that cannot be rounded is marked invalid and is never inside, yet the search still
    // runs, so the last triangle is left current either way.
    point.valid = rounded_int32(x, point.x) && rounded_int32(y, point.y);
    find_points_in_triangles(&point, 1, TriangleCorners::InInt32, TriangleMaterials::All);
    return point.inside;
}

bool touches_piece_ground(int32_t image, float x, float y, const TerrainPieceRecord& piece) {
    int32_t ground = 0, ix = 0, iy = 0, gx = 0, gy = 0;
    if (!piece_image(piece, TERRAIN_IMAGE_BAND, ground)) return false;
    if (!rounded_int32(x, ix) || !rounded_int32(y, iy)) return false;
    if (!rounded_int32(piece.x, gx) || !rounded_int32(piece.y, gy)) return false;
    return pf::sprite_pixel_collision(image, ix, iy, ground, gx, gy) == 1;
}

BloodDropRecord& append_blood_drop(float x, float y, float direction, float vertical_speed) {
    BloodDropRecord& drop = *append_element(blood_list);
    drop.x = x;
    drop.y = y;
    drop.direction = direction;
    drop.vertical_speed = vertical_speed;
    return drop;
}
