/*
 * Turns a model's offsets into world pixels for the current helicopter and writes them into the
 * shared hull and hit-polygon arrays, which the hull, hit and smoke steps read right after placing
 * them. A placement that fails partway keeps the points this call already wrote and leaves the
 * later ones from an earlier call.
 */
#include "simulation/helicopters/helicopter_shape.h"

#include "geometry/geometry.h"

#include "simulation/terrain/effect_contacts.h"

int32_t heli_hull_points[4][2];
int32_t heli_hit_polygon[5][2];

bool place_helicopter_point(const HelicopterRecord& heli, float ox, float oy, bool turned_back,
                            int32_t& x, int32_t& y) {
    float angle = heli.tilt;
    if (heli.facing_left != 0) {
        if (turned_back) {
            angle = heli.tilt - 180.0f;
            oy = -oy;
        } else {
            ox = -ox;
        }
    }
    float px = heli.x + rotate_x(angle, ox, oy);
    float py = heli.y + rotate_y(angle, ox, oy);
    px = px + HELICOPTER_CENTRE;
    py = py + HELICOPTER_CENTRE;
    int32_t rx = 0, ry = 0;
    // Both coordinates are checked before either is written, so a failure leaves x and y as they
    // were.
    if (!rounded_int32(px, rx) || !rounded_int32(py, ry)) return false;
    x = rx;
    y = ry;
    return true;
}

bool place_hull_points(const HelicopterRecord& heli, const HelicopterFlightModel& model) {
    for (int k = 0; k < 4; ++k)
        if (!place_helicopter_point(heli, model.hull[k][0], model.hull[k][1], true,
                                    heli_hull_points[k][0], heli_hull_points[k][1]))
            return false;
    return true;
}

bool place_hit_polygon(const HelicopterRecord& heli, const HelicopterFlightModel& model) {
    for (int k = 0; k < 5; ++k)
        if (!place_helicopter_point(heli, model.hit_polygon[k][0], model.hit_polygon[k][1],
                                    model.hit_polygon_turned_back, heli_hit_polygon[k][0],
                                    heli_hit_polygon[k][1]))
            return false;
    return true;
}
