// The hull's ground contact. Each terrain piece and each solid triangle is
// judged on its own: probes that touch different ones never add up to a
// contact. A contact stops the fall and the sideways flight and levels the
// hull; the points are not placed again, so every later piece and triangle is
// tested with the same points (and the contacts are the same whichever of
// them is found first).
#include <algorithm>

#include "platform/sprites.h"

#include "geometry/geometry.h"

#include "core/images.h"
#include "core/numeric.h"
#include "core/triangle_index.h"
#include "core/world.h"

#include "simulation/helicopters/helicopter_flight_models.h"
#include "simulation/helicopters/helicopter_shape.h"
#include "simulation/helicopters/helicopter_steps.h"
#include "simulation/list_append.h"
#include "simulation/search_methods.h"
#include "simulation/terrain/effect_contacts.h"

namespace {

bool meets_rule(HullContactRule rule, const bool (&probe)[4]) {
    if (rule == HullContactRule::AnyPoint) return probe[0] || probe[1] || probe[2] || probe[3];
    return (probe[0] && probe[1]) || (probe[0] && probe[2]) || (probe[1] && probe[2]) || probe[3];
}

void land(HelicopterRecord& heli) {
    if (heli.vertical_speed > 0) heli.vertical_speed = 0;
    heli.horizontal_speed = 0;
    heli.tilt = 0;
}

bool box_overlaps_piece(const HelicopterRecord& heli, const TerrainPieceRecord& piece) {
    return heli.x < piece.x + piece.width && heli.x + HELICOPTER_BOX > piece.x &&
           heli.y < piece.y + piece.height && heli.y + HELICOPTER_BOX > piece.y;
}

// The point probe image at each hull point against the piece's ground
// image, in world coordinates.
bool touches_piece(HullContactRule rule, const TerrainPieceRecord& piece) {
    int32_t ground = 0, gx = 0, gy = 0;
    if (!piece_image(piece, TERRAIN_IMAGE_BAND, ground)) return false;
    if (!rounded_int32(piece.x, gx) || !rounded_int32(piece.y, gy)) return false;
    bool probe[4];
    for (int k = 0; k < 4; ++k)
        probe[k] = pf::sprite_pixel_collision(SPRITE_PROBE_POINT, heli_hull_points[k][0],
                                              heli_hull_points[k][1], ground, gx, gy) == 1;
    return meets_rule(rule, probe);
}

bool solid(int8_t material) {
    return !is_water(material);
}

// Corners rounded as the triangle grid rounds them.
bool touches_triangle(HullContactRule rule, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                      int32_t x3, int32_t y3) {
    bool probe[4];
    for (int k = 0; k < 4; ++k)
        probe[k] = point_in_triangle(x1, y1, x2, y2, x3, y3, heli_hull_points[k][0],
                                     heli_hull_points[k][1]) == 1;
    return meets_rule(rule, probe);
}

bool touches_triangles_plain(HullContactRule rule) {
    bool contact = false;
    reset_list(triangle_list);
    while (TriangleRecord* t = next_element(triangle_list)) {
        if (!solid(t->material)) continue;
        if (touches_triangle(rule, to_int32(t->x1), to_int32(t->y1), to_int32(t->x2),
                             to_int32(t->y2), to_int32(t->x3), to_int32(t->y3)))
            contact = true;
    }
    return contact;
}

// A point strictly inside a triangle lies inside its bounding box, so the
// triangles whose box holds none of the hull points cannot touch.
bool touches_triangles_indexed(HullContactRule rule) {
    int64_t x0 = heli_hull_points[0][0], y0 = heli_hull_points[0][1];
    int64_t x1 = x0, y1 = y0;
    for (const auto& p : heli_hull_points) {
        x0 = std::min<int64_t>(x0, p[0]), x1 = std::max<int64_t>(x1, p[0]);
        y0 = std::min<int64_t>(y0, p[1]), y1 = std::max<int64_t>(y1, p[1]);
    }
    bool contact = false;
    const auto& all = indexed_triangles();
    for (int32_t i : triangles_in_box(x0, y0, x1, y1)) {
        const IndexedTriangle& t = all[size_t(i)];
        if (!solid(t.record->material)) continue;
        if (touches_triangle(rule, t.x1, t.y1, t.x2, t.y2, t.x3, t.y3)) {
            contact = true;
            break;
        }
    }
    // The plain walk over every triangle would leave the last one current.
    select_last_element(triangle_list);
    return contact;
}

// The triangles do not change during the helicopter pass, so the grid is
// brought up to date once, at the walk's first helicopter; a step called on
// a helicopter that is not the list's current element checks it every time.
void prepare_triangle_grid(const HelicopterRecord& heli) {
    if (helicopter_list.current() != &heli || helicopter_list.index() == 0)
        rebuild_triangle_index();
}

}  // namespace

void collide_helicopter_hull(HelicopterRecord& heli) {
    const HelicopterFlightModel* model = flight_model(helicopter_model(heli.model));
    if (!model) return;
    if (!place_hull_points(heli, *model)) return;
    reset_list(terrain_piece_list);
    while (TerrainPieceRecord* piece = next_element(terrain_piece_list))
        if (box_overlaps_piece(heli, *piece) && touches_piece(model->contact, *piece)) land(heli);
    bool contact = false;
    if (search_methods().helicopters == SearchMethod::Plain) {
        contact = touches_triangles_plain(model->contact);
    } else {
        prepare_triangle_grid(heli);
        contact = touches_triangles_indexed(model->contact);
    }
    if (contact) land(heli);
}
