/*
 * Tests quads: textured four-cornered shapes made from a sprite with create_quad and queued
 * between begin_quads and end_quads. Each test builds a sprite and shapes its quad by zoom,
 * rotation or explicit corners. It then draws the quad on a cleared screen and reads pixels back.
 * Coverage counts and the texture quarter seen at chosen points show where each texel landed.
 * Other checks cover winding, alpha, the key colour under filtering, order against blits and
 * plots, and sprite changes inside a batch. Bad numbers, non-finite positions and off-screen
 * placement are checked as well.
 */
#include "platform/quads.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "platform/drawing.h"
#include "platform/sprites.h"

#include "tests/support/graphics_fixture.h"

namespace {

using test_support::GraphicsTest;
using test_support::make_sprite;

constexpr uint32_t RED = pf::rgb(255, 0, 0);
constexpr uint32_t GREEN = pf::rgb(0, 255, 0);
constexpr uint32_t BLUE = pf::rgb(0, 0, 255);
constexpr uint32_t YELLOW = pf::rgb(255, 255, 0);
constexpr uint32_t WHITE = pf::rgb(255, 255, 255);
constexpr uint32_t MAGENTA = pf::rgb(255, 0, 255);
constexpr uint32_t GREY = pf::rgb(90, 90, 90);
constexpr int Q = 7;

// These helpers read single bytes of a packed colour: red the low byte, green the next and blue
// the third. Blended results are checked through them.
int red(uint32_t c) {
    return int(c & 0xFF);
}
int green(uint32_t c) {
    return int((c >> 8) & 0xFF);
}
int blue(uint32_t c) {
    return int((c >> 16) & 0xFF);
}

class QuadTest : public GraphicsTest {
  protected:
    // 8 x 8 in quarters: red top-left, green top-right, blue bottom-right,
    // yellow bottom-left; made into quad Q.
    void make_quartered(int n = Q) {
        // The fill is row-major, with y<4 choosing the top half and x<4 the left half; so texel
        // (5,6) is blue.
        std::vector<uint32_t> colours;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                colours.push_back(y < 4 ? (x < 4 ? RED : GREEN) : (x < 4 ? YELLOW : BLUE));
        make_sprite(n, 8, 8, colours);
        // Magenta is the key and no quarter uses it, so all 64 texels are drawn.
        pf::set_sprite_transparent_colour(n, MAGENTA);
        ASSERT_TRUE(pf::create_quad(n, n));
    }

    // Wraps a single quad in its own batch so the screen can be read straight after the call.
    void draw(int q, float x, float y, int alpha = 255) {
        pf::begin_quads();
        pf::display_quad(q, x, y, alpha);
        pf::end_quads();
    }

    // Counts pixels that differ from the background; a 40 x 30 quad touching nothing else gives
    // 1200.
    int count_changed(uint32_t background) {
        int count = 0;
        for (int y = 0; y < SCREEN_H; ++y)
            for (int x = 0; x < SCREEN_W; ++x) count += pf::screen_pixel(x, y) != background;
        return count;
    }

    std::vector<uint32_t> picture() {
        std::vector<uint32_t> pixels;
        for (int y = 0; y < SCREEN_H; ++y)
            for (int x = 0; x < SCREEN_W; ++x) pixels.push_back(pf::screen_pixel(x, y));
        return pixels;
    }
};

// Unzoomed, the quad has its sprite's 8 x 8 size, so at (20,30) it covers x 20-27 and y 30-37. The
// probes at 19, 28, 29 and 38 each sit just outside one edge.
TEST_F(QuadTest, UprightQuadCoversItsRectangleOnce) {
    make_quartered();
    clear_screen(GREY);
    draw(Q, 20, 30);
    EXPECT_EQ(pf::screen_pixel(21, 31), RED);
    EXPECT_EQ(pf::screen_pixel(26, 31), GREEN);
    EXPECT_EQ(pf::screen_pixel(26, 36), BLUE);
    EXPECT_EQ(pf::screen_pixel(21, 36), YELLOW);
    EXPECT_EQ(pf::screen_pixel(19, 33), GREY);
    EXPECT_EQ(pf::screen_pixel(28, 33), GREY);
    EXPECT_EQ(pf::screen_pixel(23, 29), GREY);
    EXPECT_EQ(pf::screen_pixel(23, 38), GREY);
    // 64 is 8 x 8, so no pixel is missing inside the rectangle and none is drawn outside it.
    EXPECT_EQ(count_changed(GREY), 64);
}

// White at alpha 128 over black reads about 128. A pixel blended twice would reach about 128 +
// 127*128/255, roughly 192, and fail the equality below.
TEST_F(QuadTest, HalfTransparentQuadIsNotDrawnTwiceAlongTheDiagonal) {
    make_sprite(Q, 8, 8, std::vector<uint32_t>(64, WHITE));
    ASSERT_TRUE(pf::create_quad(Q, Q));
    pf::zoom_quad(Q, 40, 30);
    clear_screen(0);
    draw(Q, 10, 10, 128);
    std::vector<uint32_t> seen = picture();
    uint32_t inside = pf::screen_pixel(11, 11);
    EXPECT_NEAR(red(inside), 128, 2);
    int covered = 0;
    for (uint32_t c : seen) {
        if (c == 0) continue;
        EXPECT_EQ(c, inside);  // one blend everywhere, none doubled
        ++covered;
    }
    // 40 x 30 is 1200 pixels, exactly the zoomed size.
    EXPECT_EQ(covered, 40 * 30);
}

TEST_F(QuadTest, CounterClockwiseCornersAreNotDrawn) {
    make_quartered();
    struct Case {
        const char* what;
        float x[4], y[4];
        int expected_pixels;
    };
    // In screen coordinates the clockwise corners run top-left, top-right, bottom-right,
    // bottom-left. Mirroring one axis reverses the winding, so nothing is drawn. Mirroring both
    // axes is a half turn, which stays clockwise and fills 16 x 16 = 256 pixels.
    const Case cases[] = {
        {"clockwise", {0, 16, 16, 0}, {0, 0, 16, 16}, 256},
        {"mirrored left to right", {16, 0, 0, 16}, {0, 0, 16, 16}, 0},
        {"mirrored top to bottom", {0, 16, 16, 0}, {16, 16, 0, 0}, 0},
        {"turned half round", {16, 0, 0, 16}, {16, 16, 0, 0}, 256},
    };
    for (const Case& c : cases) {
        clear_screen(GREY);
        pf::transform_quad(Q, c.x[0], c.y[0], 1, c.x[1], c.y[1], 1, c.x[2], c.y[2], 1, c.x[3],
                           c.y[3], 1);
        draw(Q, 40, 40);
        EXPECT_EQ(count_changed(GREY), c.expected_pixels) << c.what;
    }
}

TEST_F(QuadTest, CollapsedQuadShowsTheHalfItsWindingSelects) {
    make_quartered();
    pf::zoom_quad(Q, 8, 8);
    auto triangle = [&](float x1, float y1, float x2, float y2, float x3, float y3) {
        clear_screen(GREY);
        // The third corner repeats the first, so the four corners collapse to the triangle x1,y1 /
        // x2,y2 / x3,y3.
        pf::transform_quad(Q, x1, y1, 1, x2, y2, 1, x1, y1, 1, x3, y3, 1);
        draw(Q, 0, 0);
    };
    // Clockwise corners: the upper-left half, top-left texel at the first corner.
    triangle(20, 20, 60, 20, 20, 60);
    // (22,22) is near the first corner, (55,22) near the second and (22,55) near the last. (50,50)
    // lies beyond the edge from (60,20) to (20,60), where x+y is 80, so it is outside.
    EXPECT_EQ(pf::screen_pixel(22, 22), RED);
    EXPECT_EQ(pf::screen_pixel(55, 22), GREEN);
    EXPECT_EQ(pf::screen_pixel(22, 55), YELLOW);
    EXPECT_EQ(pf::screen_pixel(50, 50), GREY);
    // Counter-clockwise: the lower-right half, bottom-right texel at the first corner.
    triangle(20, 20, 20, 60, 60, 20);
    EXPECT_EQ(pf::screen_pixel(22, 22), BLUE);
    // (50,50) is on the far side of the edge from (20,60) to (60,20), so it is again outside the
    // triangle.
    EXPECT_EQ(pf::screen_pixel(50, 50), GREY);
    // Corners on one line show nothing.
    triangle(20, 20, 40, 40, 60, 60);
    // All three corners lie on y = x, so the area is zero and not one pixel changes.
    EXPECT_EQ(count_changed(GREY), 0);
}

TEST_F(QuadTest, NeighbouringTrianglesInOneBatchKeepTheirOwnMapping) {
    make_quartered();
    clear_screen(GREY);
    // Two clockwise terrain triangles that together make a square; each has
    // the texture's top-left texel at its first corner.
    pf::begin_quads();
    pf::transform_quad(Q, 20, 20, 1, 60, 20, 1, 20, 20, 1, 20, 60, 1);
    pf::display_quad(Q, 0, 0, 255);
    // The second triangle is the first turned half round the square's centre. It starts at
    // (60,60), its second corner is (20,60) and its last is (60,20), so its top-left texel shows
    // at the bottom-right.
    pf::transform_quad(Q, 60, 60, 1, 20, 60, 1, 60, 60, 1, 60, 20, 1);
    pf::display_quad(Q, 0, 0, 255);
    pf::end_quads();
    EXPECT_EQ(pf::screen_pixel(22, 22), RED);
    EXPECT_EQ(pf::screen_pixel(57, 57), RED);
    EXPECT_EQ(pf::screen_pixel(55, 23), GREEN);   // first, near its second corner
    EXPECT_EQ(pf::screen_pixel(23, 55), YELLOW);  // first, near its last corner
    EXPECT_EQ(pf::screen_pixel(25, 58), GREEN);   // second, near its second corner
    // This point is near (60,20), the second triangle's last corner, so the bottom-left texel,
    // yellow, shows there.
    EXPECT_EQ(pf::screen_pixel(58, 25), YELLOW);
}

// Zoomed to 40 x 40 and placed at (50,50), the quad spans 50-89 on each axis. A clockwise quarter
// turn about the centre (70,70) moves each quarter one place round: red top-left to top-right,
// green to bottom-right, and so on.
TEST_F(QuadTest, PositiveAnglesTurnClockwiseAboutTheCentre) {
    make_quartered();
    pf::zoom_quad(Q, 40, 40);
    pf::rotate_quad(Q, 90, 0);
    clear_screen(GREY);
    draw(Q, 50, 50);
    EXPECT_EQ(pf::screen_pixel(85, 55), RED);  // top-left quarter now top-right
    EXPECT_EQ(pf::screen_pixel(85, 85), GREEN);
    EXPECT_EQ(pf::screen_pixel(55, 85), BLUE);
    EXPECT_EQ(pf::screen_pixel(55, 55), YELLOW);
    // A quarter turn of a square keeps its footprint, so still 1600 pixels change.
    EXPECT_EQ(count_changed(GREY), 40 * 40);
}

TEST_F(QuadTest, RelativeAnglesAccumulateAndAbsoluteClearsThem) {
    make_quartered();
    // Each run resets the zoom and the angle, applies the turns as (degrees, relative) pairs, and
    // returns the whole screen for comparison.
    auto picture_after = [&](std::initializer_list<std::pair<int, int>> turns) {
        pf::zoom_quad(Q, 50, 30);
        pf::rotate_quad(Q, 0, 0);  // upright, accumulated angle 0
        for (auto [degrees, relative] : turns) pf::rotate_quad(Q, degrees, relative);
        clear_screen(GREY);
        draw(Q, 50, 40);
        return picture();
    };
    const auto absolute_60 = picture_after({{60, 0}});
    const auto absolute_30 = picture_after({{30, 0}});
    // If the two angles drew the same picture, the comparisons below would prove nothing.
    ASSERT_NE(absolute_60, absolute_30);
    EXPECT_EQ(picture_after({{30, 1}, {30, 1}}), absolute_60);
    // 400 plus -340 is 60, so relative turns add as given, whether they pass a full turn or are
    // negative.
    EXPECT_EQ(picture_after({{400, 1}, {-340, 1}}), absolute_60);
    // Absolute turns by its angle and forgets the sum: 60 then +30 is 30.
    EXPECT_EQ(picture_after({{45, 1}, {60, 0}, {30, 1}}), absolute_30);
    // Zooming keeps the sum (a snowflake spins on while it is resized).
    pf::rotate_quad(Q, 0, 0);
    pf::rotate_quad(Q, 30, 1);
    pf::zoom_quad(Q, 50, 30);
    pf::rotate_quad(Q, 30, 1);
    clear_screen(GREY);
    draw(Q, 50, 40);
    EXPECT_EQ(picture(), absolute_60);
}

TEST_F(QuadTest, AlphaSetsTheOpacity) {
    make_quartered();
    pf::zoom_quad(Q, 20, 20);
    clear_screen(0);
    // Alpha 0 and a negative alpha must both leave the black screen unchanged.
    draw(Q, 10, 10, 0);
    draw(Q, 10, 10, -5);
    EXPECT_EQ(count_changed(0), 0);
    draw(Q, 10, 10, 255);
    EXPECT_EQ(pf::screen_pixel(12, 12), RED);
    clear_screen(0);
    draw(Q, 10, 10, 100);
    // Red at alpha 100 over black gives 255*100/255, about 100, allowing for rounding.
    EXPECT_NEAR(red(pf::screen_pixel(12, 12)), 100, 2);
    clear_screen(0);
    draw(Q, 10, 10, 1000);  // above 255 is opaque
    EXPECT_EQ(pf::screen_pixel(12, 12), RED);
}

// The sprite is 4 x 4, with columns 0-1 in the key colour and columns 2-3 white (i % 4 < 2). It is
// zoomed to 64 x 64 with filtering on.
TEST_F(QuadTest, KeyColourIsTransparentAndLeavesNoFringeWhenFiltered) {
    // Left half key, right half white.
    std::vector<uint32_t> colours;
    for (int i = 0; i < 16; ++i) colours.push_back(i % 4 < 2 ? MAGENTA : WHITE);
    make_sprite(Q, 4, 4, colours);
    pf::set_sprite_transparent_colour(Q, MAGENTA);
    ASSERT_TRUE(pf::create_quad(Q, Q));
    pf::set_quad_filtering(1);
    pf::zoom_quad(Q, 64, 64);
    clear_screen(0);
    draw(Q, 10, 10);
    EXPECT_EQ(pf::screen_pixel(12, 40), 0u);
    EXPECT_EQ(pf::screen_pixel(70, 40), WHITE);
    // Had magenta leaked into the filtered edge, red and blue would rise above green there. Every
    // pixel must stay a grey between black and white, with its channels within 8 of each other.
    for (int y = 10; y < 74; ++y)
        for (int x = 10; x < 74; ++x) {
            uint32_t c = pf::screen_pixel(x, y);
            ASSERT_LE(std::abs(red(c) - green(c)), 8) << "at " << x << "," << y;
            ASSERT_LE(std::abs(blue(c) - green(c)), 8) << "at " << x << "," << y;
        }
}

TEST_F(QuadTest, DrawingOrderHoldsAcrossBlitsAndDrawingInsideABatch) {
    make_quartered();
    pf::zoom_quad(Q, 20, 20);
    make_sprite(50, 4, 4, std::vector<uint32_t>(16, WHITE));
    clear_screen(GREY);
    pf::begin_quads();
    pf::display_quad(Q, 10, 10);
    pf::display_sprite(50, 12, 12);  // over the first quad
    pf::display_quad(Q, 14, 14);     // over the sprite
    // The quads queued before this plain drawing must already be on screen when it plots, and the
    // quad queued after must land on top of it.
    pf::start_drawing(pf::screen_output());
    pf::plot(16, 16, 0);  // over both quads
    pf::stop_drawing();
    pf::display_quad(Q, 30, 30);
    pf::end_quads();
    // Read in drawing order: (12,12) and (13,13) show sprite 50 over the first quad. (14,14) shows
    // the second quad's red corner over the sprite, and (16,16) the plotted pixel. (31,31) shows
    // the last quad's red over the second quad's blue.
    EXPECT_EQ(pf::screen_pixel(12, 12), WHITE);
    EXPECT_EQ(pf::screen_pixel(13, 13), WHITE);
    EXPECT_EQ(pf::screen_pixel(14, 14), RED);
    EXPECT_EQ(pf::screen_pixel(16, 16), 0u);
    EXPECT_EQ(pf::screen_pixel(31, 31), RED);
}

TEST_F(QuadTest, TextureFollowsChangesOfTheSpriteEvenWithinABatch) {
    make_quartered();
    clear_screen(GREY);
    pf::begin_quads();
    pf::display_quad(Q, 10, 10);
    ASSERT_TRUE(pf::start_drawing(pf::sprite_output(Q)));
    // A box over the whole 8 x 8 turns the texture white between the two displays.
    pf::draw_box(0, 0, 8, 8, WHITE);
    pf::stop_drawing();
    pf::display_quad(Q, 30, 10);
    pf::end_quads();
    EXPECT_EQ(pf::screen_pixel(11, 11), RED);  // queued before the change
    EXPECT_EQ(pf::screen_pixel(31, 11), WHITE);
    // A sprite loaded anew under the number keeps its quad.
    make_sprite(Q, 8, 8, std::vector<uint32_t>(64, BLUE));
    draw(Q, 50, 10);
    EXPECT_EQ(pf::screen_pixel(51, 11), BLUE);
}

TEST_F(QuadTest, MissingQuadsAndBadCornersDrawNothing) {
    clear_screen(GREY);
    // With no sprite 3, create fails, and the draw, rotate, zoom and transform calls on the
    // missing quad that follow must all be ignored.
    EXPECT_FALSE(pf::create_quad(3, 3));  // no sprite 3
    EXPECT_FALSE(pf::quad_exists(3));
    draw(3, 0, 0);
    pf::rotate_quad(3, 10, 1);
    pf::zoom_quad(3, 10, 10);
    pf::transform_quad(3, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0);
    make_quartered();
    EXPECT_TRUE(pf::quad_exists(Q));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN, infinite and huge positions, and huge corners with 0 as each corner's third value, must
    // all draw nothing.
    draw(Q, nan, 0);
    draw(Q, 0, inf);
    draw(Q, 3e30f, -3e30f);
    pf::transform_quad(Q, 0, 0, 0, 1e30f, 0, 0, 1e30f, 1e30f, 0, 0, 1e30f, 0);
    draw(Q, 0, 0);
    EXPECT_EQ(count_changed(GREY), 0);
    // Freeing the sprite removes its quad too, so the later rotate and draw on that number do
    // nothing.
    pf::free_sprite(Q);
    EXPECT_FALSE(pf::quad_exists(Q));
    pf::rotate_quad(Q, 0, 0);
    draw(Q, 10, 10);
    EXPECT_EQ(count_changed(GREY), 0);
}

TEST_F(QuadTest, QuadOffTheScreenIsClipped) {
    make_quartered();
    pf::zoom_quad(Q, 40, 40);
    clear_screen(GREY);
    // At (-20,-20) the 40 x 40 quad spans -20 to 19, so only its bottom-right 20 x 20, the blue
    // quarter, reaches the screen.
    draw(Q, -20, -20);
    EXPECT_EQ(pf::screen_pixel(10, 10), BLUE);
    EXPECT_EQ(count_changed(GREY), 20 * 20);
    clear_screen(GREY);
    // Placed 10 pixels from the far corner, only the top-left 10 x 10 of its red quarter is
    // visible.
    draw(Q, SCREEN_W - 10, SCREEN_H - 10);
    EXPECT_EQ(pf::screen_pixel(SCREEN_W - 5, SCREEN_H - 5), RED);
    EXPECT_EQ(count_changed(GREY), 10 * 10);
}

}  // namespace
