/*
 * Copies the snowflake arrays out of the world and checks them against a copy taken before a load.
 * The gtest expectations name the flake at fault.
 */
#include "tests/support/snow_check.h"

#include <gtest/gtest.h>

#include "core/world.h"

namespace snowcheck {

Snow snow_now() {
    Snow s;
    // Reads indices 1 to 1000, so index 0 is left out of every copy and comparison.
    for (int i = 1; i <= 1000; ++i) {
        s.x.push_back(snow_x[i]);
        s.y.push_back(snow_y[i]);
        s.size.push_back(snow_size[i]);
    }
    return s;
}

void expect_snow_around_view(const Snow& before, int max_kind, bool some_above_6) {
    const Snow now = snow_now();
    EXPECT_NE(now.x, before.x);
    const float w = float(screen_width), h = float(screen_height);
    int above_6 = 0;
    for (size_t i = 0; i < now.x.size(); ++i) {
        // The bounds move against the scroll: with an 800 pixel wide screen and scroll_x of -2000,
        // x must lie between 1600 and 3200.
        EXPECT_GE(now.x[i], -w / 2 - scroll_x) << "flake " << i;
        EXPECT_LE(now.x[i], 1.5f * w - scroll_x) << "flake " << i;
        EXPECT_GE(now.y[i], -h / 2 - scroll_y) << "flake " << i;
        EXPECT_LE(now.y[i], 1.5f * h - scroll_y) << "flake " << i;
        EXPECT_GE(now.size[i], 1) << "flake " << i;
        EXPECT_LE(now.size[i], max_kind) << "flake " << i;
        above_6 += now.size[i] > 6;
    }
    EXPECT_EQ(above_6 > 0, some_above_6);
}

void expect_same_snow(const Snow& before) {
    const Snow now = snow_now();
    // Only x and size are compared; y is not.
    EXPECT_EQ(now.x, before.x);
    EXPECT_EQ(now.size, before.size);
}

}  // namespace snowcheck
