#include "simulation/projectiles/craters.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/drawing.h"

#include "core/images.h"
#include "core/numeric.h"
#include "core/world.h"

#include "simulation/list_append.h"

namespace {

// Ground first: whether it opens decides for all four.
constexpr int CRATER_LAYERS[4] = {1, 2, 4, 3};

constexpr int32_t SMOKE_LIFE_MIN = 25;
constexpr int32_t SMOKE_LIFE_SPREAD = 12;

// The centre rounded to whole pixels; false for a centre that is not a number
// or lies beyond the int range. Such a centre is more than 2^31 - 16384
// pixels from every pixel of any picture, farther than a crater reaches, and
// rounding it into an int would wrap it somewhere inside.
bool crater_centre(float v, int32_t& out) {
    if (!std::isfinite(v)) return false;
    const double rounded = round_half_even(v);
    if (rounded < double(INT32_MIN) || rounded > double(INT32_MAX)) return false;
    out = int32_t(rounded);
    return true;
}

}  // namespace

void cut_crater(const TerrainPieceRecord& piece, float cx, float cy, int32_t radius) {
    int32_t x = 0, y = 0;
    if (!crater_centre(cx, x) || !crater_centre(cy, y)) return;
    for (int i = 0; i < 4; ++i) {
        // The disc is clipped to the picture's own pixels, whatever size the
        // piece's record states.
        if (!pf::start_drawing(pf::sprite_output(piece_image_number(piece, CRATER_LAYERS[i])))) {
            if (i == 0) return;
            continue;
        }
        pf::draw_circle(x, y, radius, COLOUR_KEY_MAGENTA);
        pf::stop_drawing();
    }
}

void add_smoke_puff(float x, float y) {
    SmokeRecord& puff = *append_element(smoke_list);
    puff.x = x;
    puff.y = y;
    puff.life = to_int8(SMOKE_LIFE_MIN + pf::random(SMOKE_LIFE_SPREAD));
}
