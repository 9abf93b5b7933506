/*
 * Pixel-rule tests for the drawing primitives. The helper drawn_on prepares a black target, runs a
 * drawing and returns the set of coordinates left non-black, so equality checks pin down exact
 * pixels. The tests cover line endpoints (draw_line_to includes both ends, sized draw_line
 * excludes its end), box and disc fills, clipping with huge and extreme coordinates, identical
 * results on the screen and on a screen-sized sprite, and drawing without a valid target.
 */
#include "platform/drawing.h"

#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <utility>

#include "platform/sprites.h"

#include "tests/support/graphics_fixture.h"

namespace {

using test_support::GraphicsTest;
using Pixels = std::set<std::pair<int, int>>;

constexpr uint32_t RED = pf::rgb(255, 0, 0);
constexpr int CANVAS = 60;  // a sprite as large as the screen

// Adds the pixel-collecting helpers on top of GraphicsTest.
class DrawingTest : public GraphicsTest {
  protected:
    // The pixels that differ from black after running draw on the target.
    Pixels drawn_on(int target, const std::function<void()>& draw) {
        // The screen is cleared to 0; a sprite target is created afresh in slot CANVAS on every
        // call, so the test relies on create_sprite succeeding over an existing slot and on a new
        // sprite reading 0.
        if (target == pf::screen_output()) {
            clear_screen(0);
        } else {
            EXPECT_TRUE(pf::create_sprite(CANVAS, SCREEN_W, SCREEN_H));
        }
        EXPECT_TRUE(pf::start_drawing(target));
        draw();
        pf::stop_drawing();
        Pixels pixels;
        // Only SCREEN_W x SCREEN_H is scanned, which is the whole screen and the whole CANVAS
        // sprite.
        for (int y = 0; y < SCREEN_H; ++y)
            for (int x = 0; x < SCREEN_W; ++x) {
                uint32_t c = target == pf::screen_output() ? pf::screen_pixel(x, y)
                                                           : pf::sprite_pixel(CANVAS, x, y);
                // Colour 0 counts as undrawn, so drawing in black would be invisible to these
                // checks.
                if (c != 0) pixels.insert({x, y});
            }
        return pixels;
    }

    Pixels on_screen(const std::function<void()>& draw) {
        return drawn_on(pf::screen_output(), draw);
    }
};

TEST_F(DrawingTest, LineToIncludesBothEndsDrawLineExcludesTheEnd) {
    // From x 10 to 14 both ends are drawn, giving 5 pixels; the reversed line gives the same
    // count.
    EXPECT_EQ(on_screen([] { pf::draw_line_to(10, 5, 14, 5, RED); }),
              (Pixels{{10, 5}, {11, 5}, {12, 5}, {13, 5}, {14, 5}}));
    EXPECT_EQ(on_screen([] { pf::draw_line_to(14, 5, 10, 5, RED); }).size(), 5u);
    EXPECT_EQ(on_screen([] { pf::draw_line_to(3, 3, 3, 3, RED); }), (Pixels{{3, 3}}));
    EXPECT_EQ(on_screen([] { pf::draw_line_to(0, 0, 3, 3, RED); }),
              (Pixels{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
    // draw_line takes a start and a size: width 4 covers x 10..13 and excludes 14, height -3 runs
    // upward over y 5, 4, 3, and size 0 draws nothing.
    EXPECT_EQ(on_screen([] { pf::draw_line(10, 5, 4, 0, RED); }),
              (Pixels{{10, 5}, {11, 5}, {12, 5}, {13, 5}}));
    EXPECT_EQ(on_screen([] { pf::draw_line(10, 5, 0, -3, RED); }),
              (Pixels{{10, 5}, {10, 4}, {10, 3}}));
    EXPECT_EQ(on_screen([] { pf::draw_line(10, 5, 0, 0, RED); }), Pixels{});
    // A sky row: height 0 across the whole width.
    EXPECT_EQ(on_screen([] { pf::draw_line(0, 7, SCREEN_W, 0, RED); }).size(), size_t(SCREEN_W));
    // A slanted line has one pixel per step along its longer axis.
    Pixels slanted = on_screen([] { pf::draw_line_to(2, 2, 12, 6, RED); });
    // dx = 10 is the longer axis, so the line has 10 + 1 = 11 pixels.
    EXPECT_EQ(slanted.size(), 11u);
    EXPECT_TRUE(slanted.count({2, 2}) && slanted.count({12, 6}));
}

TEST_F(DrawingTest, BoxAndDiscPixels) {
    // draw_box fills width x height from its corner, here 3 x 2 = 6 pixels; a zero or negative
    // size draws nothing.
    Pixels box = on_screen([] { pf::draw_box(5, 6, 3, 2, RED); });
    EXPECT_EQ(box, (Pixels{{5, 6}, {6, 6}, {7, 6}, {5, 7}, {6, 7}, {7, 7}}));
    EXPECT_TRUE(on_screen([] { pf::draw_box(5, 6, 0, 2, RED); }).empty());
    EXPECT_TRUE(on_screen([] { pf::draw_box(5, 6, 3, -2, RED); }).empty());

    // Radius 0 gives the centre pixel alone; a negative radius gives nothing.
    EXPECT_EQ(on_screen([] { pf::draw_circle(20, 20, 0, RED); }), (Pixels{{20, 20}}));
    EXPECT_TRUE(on_screen([] { pf::draw_circle(20, 20, -1, RED); }).empty());
    Pixels disc = on_screen([] { pf::draw_circle(20, 20, 2, RED); });
    // Radius 2: row dy 0 has dx -2..2 (5 pixels), rows dy ±1 have dx -1..1 (3 each), rows dy ±2
    // have dx 0 (1 each), so 5 + 6 + 2 = 13; (22, 21) gives 4 + 1 = 5 > 4 and is out.
    EXPECT_EQ(disc.size(), 13u);  // dx * dx + dy * dy <= 4
    EXPECT_TRUE(disc.count({22, 20}) && disc.count({20, 18}) && disc.count({21, 21}));
    EXPECT_FALSE(disc.count({22, 21}));
    Pixels big = on_screen([] { pf::draw_circle(50, 50, 10, RED); });
    for (auto [x, y] : big) EXPECT_LE((x - 50) * (x - 50) + (y - 50) * (y - 50), 100);
    // (57, 57) is inside since 49 + 49 = 98 <= 100.
    EXPECT_TRUE(big.count({60, 50}) && big.count({50, 40}) && big.count({57, 57}));
}

TEST_F(DrawingTest, EverythingIsClipped) {
    // The box covers -5..1 on each axis; clipped, only 0..1 remains, so 2 x 2 = 4 pixels.
    EXPECT_EQ(on_screen([] { pf::draw_box(-5, -5, 7, 7, RED); }).size(), 4u);
    // INT_MIN + INT_MAX = -1 and the end is excluded, so the box ends at -2, wholly off screen,
    // without its size overflowing into a visible range.
    EXPECT_EQ(on_screen([] { pf::draw_box(INT_MIN, INT_MIN, INT_MAX, INT_MAX, RED); }).size(), 0u);
    // Starting at 0, a size of INT_MAX covers the whole screen.
    EXPECT_EQ(on_screen([] { pf::draw_box(0, 0, INT_MAX, INT_MAX, RED); }).size(),
              size_t(SCREEN_W * SCREEN_H));
    // A radius of INT_MAX, whose square does not fit in an int, must still fill the whole screen.
    EXPECT_EQ(on_screen([] { pf::draw_circle(0, 0, INT_MAX, RED); }).size(),
              size_t(SCREEN_W * SCREEN_H));
    EXPECT_EQ(on_screen([] {
                  pf::plot(-1, 0, RED);
                  pf::plot(SCREEN_W, 0, RED);
              }).size(),
              0u);
    // A line from far outside crosses the screen with the pixels of its rule.
    Pixels far = on_screen([] { pf::draw_line_to(-1000000000, 10, 1000000000, 10, RED); });
    // A horizontal line from far outside leaves one pixel in each screen column.
    EXPECT_EQ(far.size(), size_t(SCREEN_W));
    Pixels steep = on_screen([] { pf::draw_line_to(INT_MIN, INT_MIN, INT_MAX, INT_MAX, RED); });
    EXPECT_FALSE(steep.empty());
    // The full-range diagonal keeps each visible pixel within one step of x == y.
    for (auto [x, y] : steep) EXPECT_LE(std::abs(x - y), 1);
}

// The back buffer and a sprite follow one set of pixel rules.
TEST_F(DrawingTest, ScreenAndSpriteGetTheSamePixels) {
    // Each drawing mixes on-screen parts with parts that run past the edges, so clipping is
    // compared too.
    const std::vector<std::pair<const char*, std::function<void()>>> drawings = {
        {"slanted lines",
         [] {
             pf::draw_line_to(3, 4, 150, 37, RED);
             pf::draw_line_to(150, 100, 7, 9, RED);
             pf::draw_line_to(40, 2, 47, 118, RED);
             pf::draw_line_to(-30, -20, 200, 150, RED);
         }},
        {"lines by size",
         [] {
             pf::draw_line(5, 5, 33, 17, RED);
             pf::draw_line(100, 100, -60, -13, RED);
             pf::draw_line(159, 0, -200, 119, RED);
         }},
        {"boxes",
         [] {
             pf::draw_box(3, 3, 10, 4, RED);
             pf::draw_box(150, 110, 40, 40, RED);
             pf::draw_box(-3, 50, 5, 5, RED);
         }},
        {"discs",
         [] {
             pf::draw_circle(30, 30, 7, RED);
             pf::draw_circle(158, 60, 13, RED);
             pf::draw_circle(80, -3, 5, RED);
             pf::draw_circle(100, 100, 1, RED);
         }},
        {"points",
         [] {
             for (int i = -5; i < 200; i += 7) pf::plot(i, i / 2, RED);
         }},
    };
    // Every drawing must leave something on the screen and exactly the same pixels on the CANVAS
    // sprite.
    for (const auto& [what, draw] : drawings) {
        Pixels screen = drawn_on(pf::screen_output(), draw);
        Pixels sprite = drawn_on(pf::sprite_output(CANVAS), draw);
        EXPECT_FALSE(screen.empty()) << what;
        EXPECT_EQ(screen, sprite) << what;
    }
}

TEST_F(DrawingTest, NoTargetNoDrawing) {
    clear_screen(0);
    // Drawing before any start_drawing changes nothing; neither do the failed starts for a missing
    // sprite, DRAW_TARGET_NONE or a negative id.
    pf::draw_box(0, 0, 10, 10, RED);  // before start_drawing
    EXPECT_FALSE(pf::start_drawing(pf::sprite_output(404)));
    pf::draw_box(0, 0, 10, 10, RED);
    EXPECT_FALSE(pf::start_drawing(pf::DRAW_TARGET_NONE));
    EXPECT_FALSE(pf::start_drawing(pf::sprite_output(-3)));
    ASSERT_TRUE(pf::start_drawing(pf::screen_output()));
    pf::stop_drawing();
    // After stop_drawing a plot has no target and lands nowhere.
    pf::plot(1, 1, RED);
    EXPECT_EQ(pf::screen_pixel(0, 0), 0u);
    EXPECT_EQ(pf::screen_pixel(1, 1), 0u);
    // A sprite freed while it is the target takes nothing more.
    ASSERT_TRUE(pf::create_sprite(5, 4, 4));
    ASSERT_TRUE(pf::start_drawing(pf::sprite_output(5)));
    // The target is freed mid-drawing; the draw and stop that follow must not bring the sprite
    // back.
    pf::free_sprite(5);
    pf::draw_box(0, 0, 4, 4, RED);
    pf::stop_drawing();
    EXPECT_FALSE(pf::sprite_exists(5));
}

}  // namespace
