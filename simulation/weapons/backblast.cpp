#include "platform/quads.h"

#include "core/images.h"
#include "core/numeric.h"
#include "core/world.h"

#include "simulation/weapons/shots.h"
#include "simulation/weapons/soldier_launchers.h"

namespace {

constexpr int SPRITE_BACKBLAST_LEFT = SPRITE_BACKBLAST - 1;

}  // namespace

void draw_backblast(const SoldierRecord& s) {
    const int32_t dx = to_int32(s.x + 4.0f - s.aim_x);
    const int32_t dy = to_int32(s.y - 3.0f - s.aim_y);
    // The flash points back from the muzzle: the right-hand image for a shot
    // to the right.
    const int image = dx < 0 ? SPRITE_BACKBLAST : SPRITE_BACKBLAST_LEFT;
    const float angle = arc_tangent_degrees(dy, dx);
    pf::begin_quads();
    pf::rotate_quad(image, to_int32(angle), 0);
    pf::display_quad(image, float(to_int32(s.x + scroll_x - 19.0f)),
                     float(to_int32(s.y + scroll_y - 19.0f)));
    pf::end_quads();
}
