// Stand-ins for the crater and the smoke puff until the rocket pass brings
// them; the guided missiles need both now. They do what the rocket pass's
// will do, so the missiles' own tests hold either way. This file goes when
// the rocket pass's craters arrive.
#include "platform/clock.h"
#include "platform/drawing.h"

#include "core/images.h"
#include "core/world.h"

#include "simulation/craters.h"
#include "simulation/effect_contacts.h"

namespace {

// Ground first: whether it opens decides for all four.
constexpr int CRATER_BANDS[4] = {1, 2, 4, 3};

}  // namespace

void cut_crater(const TerrainPieceRecord& piece, float cx, float cy, int32_t radius) {
    int32_t x = 0, y = 0;
    if (!rounded_int32(cx, x) || !rounded_int32(cy, y)) return;
    for (int i = 0; i < 4; ++i) {
        int32_t image = 0;
        const bool opened = piece_image(piece, CRATER_BANDS[i] * TERRAIN_IMAGE_BAND, image) &&
                            pf::start_drawing(pf::sprite_output(image));
        if (!opened) {
            if (i == 0) return;
            continue;
        }
        pf::draw_circle(x, y, radius, COLOUR_KEY_MAGENTA);
        pf::stop_drawing();
    }
}

void add_smoke_puff(float x, float y) {
    select_element(smoke_list, int64_t{count_list(smoke_list)} - 1);
    SmokeRecord& puff = *add_element(smoke_list);
    puff.x = x;
    puff.y = y;
    puff.life = int8_t(25 + pf::random(12));
}
