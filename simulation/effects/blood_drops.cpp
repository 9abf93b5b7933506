// Blood drops: they swirl and fall until they land on the ground pixels of a
// terrain piece, which keeps a red stain in its front image, enter a
// triangle, or leave the world.
#include <cmath>

#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "geometry/float_rules.h"

#include "simulation/passes.h"
#include "simulation/terrain/effect_contacts.h"
#include "simulation/terrain/triangle_points.h"
#include "simulation/world_margin.h"

namespace {

constexpr float DROP_STEP = 5;
constexpr float DROP_PULL = 0.5f;  // added to the vertical speed per frame
constexpr float SWIRL = 10;

// Five pixels along (-cos d, -sin d), then the growing pull downwards, and
// the turn. A move that gives no finite position (a direction or speed read
// from a file as NaN or infinity) leaves the drop where it was: false.
bool move_drop(BloodDropRecord& drop) {
    using geometry_detail::keep;
    using geometry_detail::product;
    const float d = drop.direction;
    const double radians = geometry_detail::to_radians(d);
    float y = keep(double{drop.y} - product(DROP_STEP, std::sin(radians)));
    const float x = keep(double{drop.x} - product(DROP_STEP, std::cos(radians)));
    y = y + drop.vertical_speed;
    if (!finite_position(x, y)) return false;
    drop.x = x;
    drop.y = y;
    drop.vertical_speed = drop.vertical_speed + DROP_PULL;
    drop.direction = d < 90 || d > 270 ? d - SWIRL : d + SWIRL;
    return true;
}

// One pixel of a new red into the piece's front image where the drop is.
// The pixel must lie inside that image, which need not have the size the
// piece's record gives, nor that of the ground image.
void stain(const TerrainPieceRecord& piece, float x, float y) {
    int32_t front = 0;
    if (!piece_image(piece, 3 * TERRAIN_IMAGE_BAND, front)) return;
    if (!pf::start_drawing(pf::sprite_output(front))) return;
    const uint32_t colour = pf::rgb(155 + pf::random(100), 2, 2);
    int32_t sx = 0, sy = 0;
    if (rounded_int32(x - piece.x, sx) && rounded_int32(y - piece.y, sy) && sx >= 0 && sy >= 0 &&
        sx < pf::sprite_width(front) && sy < pf::sprite_height(front))
        pf::plot(sx, sy, colour);
    pf::stop_drawing();
}

// Every piece under the drop is stained; true when there was one.
bool stain_pieces(float x, float y) {
    bool landed = false;
    reset_list(terrain_piece_list);
    while (TerrainPieceRecord* piece = next_element(terrain_piece_list)) {
        if (!(x < piece->x + piece->width && x + 1 > piece->x && y < piece->y + piece->height &&
              y + 1 > piece->y))
            continue;
        if (!touches_piece_ground(SPRITE_PROBE_BLOOD, x, y, *piece)) continue;
        stain(*piece, x, y);
        landed = true;
    }
    return landed;
}

// False when the drop is gone: it could not move, it landed, it left the
// world or it entered a triangle.
bool step_drop(BloodDropRecord& drop) {
    if (!move_drop(drop)) return false;
    bool gone = stain_pieces(drop.x, drop.y);
    if (outside_world(drop.x, drop.y)) gone = true;
    if (inside_any_triangle(drop.x, drop.y)) gone = true;
    return !gone;
}

}  // namespace

void update_blood() {
    if (blood_enabled != 1 || simulation_running != 1) return;
    prepare_triangle_points();
    keep_where(blood_list, step_drop);
}
