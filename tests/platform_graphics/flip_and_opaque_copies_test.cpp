// Opaque pictures are kept in the screen's own pixel format, and the flip
// leaves the back buffer as it was: the frame's sky is what covers it.
#include <gtest/gtest.h>
#include <random>
#include <vector>

#include "platform/display.h"
#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/sprites.h"

#include "tests/support/graphics_fixture.h"

namespace {

using test_support::GraphicsTest;
using test_support::make_sprite;

using OpaqueCopyTest = GraphicsTest;

std::vector<uint32_t> random_colours(int count, uint32_t seed) {
    std::mt19937 rng{seed};
    std::vector<uint32_t> colours;
    for (int i = 0; i < count; ++i) colours.push_back(uint32_t(rng()) & 0xFFFFFF);
    return colours;
}

TEST_F(OpaqueCopyTest, OpaqueBlitShowsEveryPixelExactlyAlsoAfterAChange) {
    const int w = 37, h = 23;
    std::vector<uint32_t> colours = random_colours(w * h, 5);
    make_sprite(3, w, h, colours);
    pf::display_sprite(3, 11, 7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(pf::screen_pixel(11 + x, 7 + y), colours[size_t(y) * w + x])
                << "at " << x << "," << y;
    // A changed part is uploaded anew in the same format.
    ASSERT_TRUE(pf::start_drawing(pf::sprite_output(3)));
    pf::draw_box(5, 4, 9, 6, pf::rgb(1, 2, 250));
    pf::stop_drawing();
    pf::display_sprite(3, 11, 7);
    EXPECT_EQ(pf::screen_pixel(11 + 6, 7 + 5), pf::rgb(1, 2, 250));
    EXPECT_EQ(pf::screen_pixel(11 + 20, 7 + 20), colours[size_t(20) * w + 20]);
    // The keyed copy of the same picture still hides its key colour.
    pf::set_sprite_transparent_colour(3, colours[0]);
    clear_screen(pf::rgb(9, 9, 9));
    pf::display_transparent_sprite(3, 11, 7);
    EXPECT_EQ(pf::screen_pixel(11, 7), pf::rgb(9, 9, 9));
    EXPECT_EQ(pf::screen_pixel(12, 7), colours[1]);
}

TEST_F(OpaqueCopyTest, FlipKeepsTheBackBuffer) {
    const std::vector<uint32_t> colours = random_colours(SCREEN_W * SCREEN_H, 8);
    make_sprite(56, SCREEN_W, SCREEN_H, colours);
    pf::display_sprite(56, 0, 0);
    pf::flip_buffers(1);
    for (int y = 0; y < SCREEN_H; y += 7)
        for (int x = 0; x < SCREEN_W; x += 5)
            ASSERT_EQ(pf::screen_pixel(x, y), colours[size_t(y) * SCREEN_W + x]);
}

}  // namespace
