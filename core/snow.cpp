/*
 * Places the snowflakes in world coordinates, a random screen offset minus the scroll, around the
 * current view, and records that view in snow_view_x and snow_view_y. seed_snow_at_start_up
 * creates the arrays, so it must run before either spread function.
 */
#include "core/snow.h"

#include "platform/clock.h"

#include "core/numeric.h"
#include "core/world.h"

float snow_view_x = 0, snow_view_y = 0;

namespace {

void remember_view() {
    snow_view_x = scroll_x;
    snow_view_y = scroll_y;
}

}  // namespace

void seed_snow_at_start_up() {
    snow_x.create(SNOW_LIMIT);
    snow_y.create(SNOW_LIMIT);
    snow_size.create(SNOW_LIMIT);
    // Flakes run from 1 to SNOW_LIMIT; these functions never place slot 0.
    for (int i = 1; i <= SNOW_LIMIT; ++i) {
        snow_x[i] = float(pf::random(2 * screen_width) - screen_width) - scroll_x;
        snow_y[i] = float(pf::random(2 * screen_height) - screen_height) - scroll_y;
        // A kind of 1 to 10 is drawn and replaced at once, so the first flakes
        // are the small kinds 1 to 6 until they wrap.
        snow_size[i] = to_int8(1 + pf::random(9));
        snow_size[i] = to_int8(1 + pf::random(5));
    }
    remember_view();
}

void spread_snow_around_view() {
    for (int i = 1; i <= SNOW_LIMIT; ++i) {
        // With screen_width 800 the offset runs from -400 to about 1200 before -scroll_x is
        // applied.
        snow_x[i] = float(pf::random(2 * screen_width)) - float(screen_width) / 2.0f - scroll_x;
        snow_y[i] = float(pf::random(2 * screen_height)) - float(screen_height) / 2.0f - scroll_y;
        snow_size[i] = to_int8(1 + pf::random(9));
    }
    remember_view();
}

void spread_snow_after_quick_load() {
    for (int i = 1; i <= SNOW_LIMIT; ++i) {
        snow_x[i] = float(pf::random(2 * screen_width)) - float(screen_width) / 2.0f - scroll_x;
        snow_y[i] = float(pf::random(2 * screen_height)) - float(screen_height) / 2.0f - scroll_y;
        snow_size[i] = to_int8(1 + pf::random(9));
        snow_size[i] = to_int8(1 + pf::random(5));
    }
    remember_view();
}
