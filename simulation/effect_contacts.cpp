/*
 * Shared helpers of the effect passes: rounding world floats to whole pixels, finding a terrain
 * piece's image by band, testing a point against the triangles or a piece's ground pixels, and
 * appending a blood drop. A value that cannot be rounded makes each test answer false.
 */
#include "simulation/effect_contacts.h"

#include <cmath>

#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "geometry/geometry.h"

#include "simulation/list_append.h"

bool finite_position(float x, float y) {
    return std::isfinite(x) && std::isfinite(y);
}

bool rounded_int32(float v, int32_t& out) {
    if (!std::isfinite(v)) return false;
    // Under the default rounding mode, ties go to even: 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(double{v});
    // Out-of-range values are refused before the cast, which could not hold them.
    if (r < double(INT32_MIN) || r > double(INT32_MAX)) return false;
    out = int32_t(r);
    return true;
}

bool piece_image(const TerrainPieceRecord& piece, int band, int32_t& out) {
    // The band is passed already scaled, as in 3 * TERRAIN_IMAGE_BAND for the front image.
    return rounded_int32(piece.piece_id + float(band), out);
}

bool inside_any_triangle(float x, float y) {
    int32_t px = 0, py = 0;
    const bool point = rounded_int32(x, px) && rounded_int32(y, py);
    bool inside = false;
    reset_list(triangle_list);
    while (TriangleRecord* t = next_element(triangle_list)) {
        // The walk always reaches the end, even once answered, so the triangle list is left past
        // its last element.
        if (!point || inside) continue;
        int32_t x1, y1, x2, y2, x3, y3;
        // A triangle with a corner that cannot be rounded is skipped, not treated as containing
        // the point.
        if (!rounded_int32(t->x1, x1) || !rounded_int32(t->y1, y1) || !rounded_int32(t->x2, x2) ||
            !rounded_int32(t->y2, y2) || !rounded_int32(t->x3, x3) || !rounded_int32(t->y3, y3))
            continue;
        if (point_in_triangle(x1, y1, x2, y2, x3, y3, px, py)) inside = true;
    }
    return inside;
}

bool touches_piece_ground(int32_t image, float x, float y, const TerrainPieceRecord& piece) {
    int32_t ground = 0, ix = 0, iy = 0, gx = 0, gy = 0;
    if (!piece_image(piece, TERRAIN_IMAGE_BAND, ground)) return false;
    if (!rounded_int32(x, ix) || !rounded_int32(y, iy)) return false;
    if (!rounded_int32(piece.x, gx) || !rounded_int32(piece.y, gy)) return false;
    // Only a result of exactly 1 counts as touching.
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
