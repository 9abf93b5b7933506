#include "rendering/snow_drawing.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/quads.h"

#include "core/images.h"
#include "core/numeric.h"
#include "core/snow.h"
#include "core/world.h"

namespace {

constexpr int SPIN_RANGE = 360;
constexpr int KIND_RANGE = 9;  // new kinds 1 to 10

int8_t new_kind() {
    return to_int8(pf::random(KIND_RANGE) + 1);
}

// A flake more than half a screen outside the view on one side reappears
// within half a screen beyond the opposite side, with a new kind. The tests
// use real halves, the random bounds whole ones.
void recycle(int i) {
    const float w = float(screen_width), h = float(screen_height);
    if (snow_y[i] > h - scroll_y + h / 2) {
        snow_y[i] = -scroll_y - float(pf::random(screen_height / 2));
        snow_size[i] = new_kind();
    }
    if (snow_y[i] < -scroll_y - h / 2) {
        snow_y[i] = h - scroll_y + float(pf::random(screen_height / 2));
        snow_size[i] = new_kind();
    }
    if (snow_x[i] > w - scroll_x + w / 2) {
        snow_x[i] = -scroll_x - float(pf::random(screen_width / 2));
        snow_size[i] = new_kind();
    }
    if (snow_x[i] < -scroll_x - w / 2) {
        snow_x[i] = w - scroll_x + float(pf::random(screen_width / 2));
        snow_size[i] = new_kind();
    }
}

// Flakes never move sideways and are recycled only into the bands beside
// the view, so after the view jumped by more than a screen since the last
// frame (another unit followed, a load) none would ever come back into it:
// they are spread around the new view instead. Smaller moves keep them.
void spread_after_view_jump() {
    const bool jumped = std::fabs(scroll_x - snow_view_x) > float(screen_width) ||
                        std::fabs(scroll_y - snow_view_y) > float(screen_height);
    if (jumped) spread_snow_around_view();
}

}  // namespace

void update_and_draw_snow() {
    // The flakes exist only when snow was on at start-up.
    if (snow_enabled != 1 || snow_x.size() <= SNOW_LIMIT) return;
    spread_after_view_jump();
    snow_view_x = scroll_x;
    snow_view_y = scroll_y;
    pf::begin_quads();
    for (int i = 1; i <= SNOW_LIMIT; ++i) {
        const int s = snow_size[i];
        int spin = 0;
        if (simulation_running == 1) {
            snow_y[i] = snow_y[i] + float(s) / 2;
            spin = pf::random(SPIN_RANGE);
        }
        // Each kind's quad keeps its angle: it spins a little every time one
        // of its flakes is drawn, and stands still while the world is stopped.
        const int quad = SPRITE_SNOWFLAKE_BASE + s;
        pf::zoom_quad(quad, s + 4, s + 4);
        pf::rotate_quad(quad, spin, 1);
        // The flake's centre is at its position.
        const float half = float(s) / 2;
        pf::display_quad(quad, float(round_half_even(snow_x[i] + scroll_x - half - 2)),
                         float(round_half_even(snow_y[i] + scroll_y - half - 2)));
        recycle(i);
    }
    pf::end_quads();
}
