#include "rendering/ladders.h"

#include <algorithm>
#include <cmath>

#include "core/numeric.h"
#include "core/world.h"

namespace {

constexpr int64_t FIRST_RUNG = 1;
constexpr int64_t RUNG_STEP = 5;

void line(float x1, float y1, float x2, float y2) {
    pf::draw_line_to(to_int32(x1), to_int32(y1), to_int32(x2), to_int32(y2), LADDER_COLOUR);
}

// Rungs at 1, 6, 11, ... pixels below the top while k <= the rounded height.
// A rung is a level line, so one whose row lies off the screen draws nothing:
// a tall ladder only walks the rungs near the screen's rows.
void draw_rungs(float sx, float sy, float width, float height) {
    const int64_t last = to_int32(height);
    if (!std::isfinite(sy)) {
        // Every rung lands on the same row (a non-finite coordinate draws at 0).
        if (last >= FIRST_RUNG) line(sx, sy, sx + width, sy);
        return;
    }
    // Wide enough for the float rounding of sy + k on any ladder.
    const double slack = 2.0 + (std::fabs(double(sy)) + std::fabs(double(last))) * 1e-6;
    const double first_row = -slack - double(sy);
    const double last_row = double(screen_height) + slack - double(sy);
    int64_t k = FIRST_RUNG;
    if (first_row > double(k))
        k += int64_t(std::floor((first_row - double(k)) / RUNG_STEP)) * RUNG_STEP;
    for (; k <= last && double(k) <= last_row; k += RUNG_STEP) {
        const float y = sy + float(k);
        line(sx, y, sx + width, y);
    }
}

}  // namespace

// Whether the drawing could be opened is not tested.
void draw_ladders() {
    pf::start_drawing(pf::screen_output());
    reset_list(ladder_list);
    while (LadderRecord* ladder = next_element(ladder_list)) {
        const float sx = ladder->x + scroll_x, sy = ladder->y + scroll_y;
        const float right = sx + ladder->width, bottom = sy + ladder->height;
        line(sx, sy, right, sy);
        line(sx, sy, sx, bottom);
        line(right, sy, right, bottom);
        line(sx, bottom, right, bottom);
        draw_rungs(sx, sy, ladder->width, ladder->height);
    }
    pf::stop_drawing();
}
