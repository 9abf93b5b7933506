/*
 * Tests the numbered sprite store. Sprites are created, filled or loaded under any int number,
 * read and written pixel by pixel, drawn as opaque or keyed blits, and freed one at a time or by
 * range. The tests cover clipping at each screen edge and at extreme positions. They check that
 * pixel and key changes show at the next draw, and that empty numbers and out-of-range coordinates
 * are ignored. Impossible sizes must be refused, and a failed load must leave an existing sprite
 * unchanged.
 */
#include "platform/sprites.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <vector>

#include "platform/drawing.h"
#include "platform/headless.h"

#include "tests/support/graphics_fixture.h"

namespace {

using test_support::GraphicsTest;
using test_support::make_sprite;

constexpr uint32_t MAGENTA = pf::rgb(255, 0, 255);
constexpr uint32_t RED = pf::rgb(255, 0, 0);
constexpr uint32_t GREEN = pf::rgb(0, 255, 0);
constexpr uint32_t BLUE = pf::rgb(0, 0, 255);
constexpr uint32_t GREY = pf::rgb(90, 90, 90);
constexpr uint32_t BLACK = 0;

// 2 x 2: red, magenta / black, green.
void make_keyed_sample(int n) {
    // In row-major order: (0,0) red, (1,0) magenta, (0,1) black, (1,1) green. The sample holds
    // both black, the default key, and magenta, the key set later.
    make_sprite(n, 2, 2, {RED, MAGENTA, BLACK, GREEN});
}

using SpriteTest = GraphicsTest;

TEST_F(SpriteTest, OpaqueBlitShowsEveryPixelKeyedBlitHidesTheKeyColour) {
    make_keyed_sample(5);
    clear_screen(GREY);
    // display_sprite copies every pixel, magenta included.
    pf::display_sprite(5, 10, 10);
    EXPECT_EQ(pf::screen_pixel(10, 10), RED);
    EXPECT_EQ(pf::screen_pixel(11, 10), MAGENTA);
    EXPECT_EQ(pf::screen_pixel(10, 11), BLACK);
    EXPECT_EQ(pf::screen_pixel(11, 11), GREEN);
    EXPECT_EQ(pf::screen_pixel(12, 10), GREY);

    // Black is the key until another is set.
    pf::display_transparent_sprite(5, 20, 10);
    EXPECT_EQ(pf::screen_pixel(21, 10), MAGENTA);
    // (20,11) is black, the default key, so the grey background shows through.
    EXPECT_EQ(pf::screen_pixel(20, 11), GREY);

    // A new key after the sprite was drawn once must reach the GPU copy.
    pf::set_sprite_transparent_colour(5, MAGENTA);
    EXPECT_EQ(pf::sprite_transparent_colour(5), MAGENTA);
    pf::display_transparent_sprite(5, 30, 10);
    // With magenta now the key, the magenta at (31,10) is hidden while the black at (30,11) is
    // drawn.
    EXPECT_EQ(pf::screen_pixel(30, 10), RED);
    EXPECT_EQ(pf::screen_pixel(31, 10), GREY);
    EXPECT_EQ(pf::screen_pixel(30, 11), BLACK);
    EXPECT_EQ(pf::screen_pixel(31, 11), GREEN);
}

TEST_F(SpriteTest, BlitsAreClippedAtEveryEdge) {
    std::vector<uint32_t> colours;
    // Each pixel gets its own red value (0, 10, ..., 150), so a probe shows which pixel landed
    // there.
    for (int i = 0; i < 16; ++i) colours.push_back(pf::rgb(10 * i, 0, 1));
    make_sprite(3, 4, 4, colours);
    clear_screen(GREY);
    // At (-2,-3) only the last two pixels of the bottom row, indices 3*4+2 and 3*4+3, reach screen
    // row 0.
    pf::display_sprite(3, -2, -3);
    EXPECT_EQ(pf::screen_pixel(0, 0), colours[3 * 4 + 2]);
    EXPECT_EQ(pf::screen_pixel(1, 0), colours[3 * 4 + 3]);
    EXPECT_EQ(pf::screen_pixel(2, 0), GREY);
    EXPECT_EQ(pf::screen_pixel(0, 1), GREY);
    // At the last screen pixel only the sprite's first pixel fits.
    pf::display_sprite(3, SCREEN_W - 1, SCREEN_H - 1);
    EXPECT_EQ(pf::screen_pixel(SCREEN_W - 1, SCREEN_H - 1), colours[0]);
    // Far away positions draw nothing and break nothing.
    for (int x : {INT_MIN, INT_MIN + 1, -5, SCREEN_W, INT_MAX - 1, INT_MAX}) {
        // Near INT_MAX, the position plus the width of 4 lies beyond the int range; these blits
        // must still draw nothing.
        pf::display_sprite(3, x, INT_MAX);
        pf::display_transparent_sprite(3, x, INT_MIN);
    }
    EXPECT_EQ(pf::screen_pixel(5, 5), GREY);
}

TEST_F(SpriteTest, ChangedPixelsShowAtTheNextDraw) {
    make_sprite(8, 3, 3, std::vector<uint32_t>(9, BLUE));
    clear_screen(GREY);
    pf::display_sprite(8, 0, 0);
    pf::display_transparent_sprite(8, 10, 0);
    // Pixels change two ways, directly and by plotting with the sprite as the drawing target. Both
    // must show in opaque and keyed blits that were already drawn once.
    pf::set_sprite_pixel(8, 1, 1, RED);
    ASSERT_TRUE(pf::start_drawing(pf::sprite_output(8)));
    pf::plot(2, 2, GREEN);
    pf::stop_drawing();
    pf::display_sprite(8, 0, 0);
    pf::display_transparent_sprite(8, 10, 0);
    for (int x : {0, 10}) {
        EXPECT_EQ(pf::screen_pixel(x + 1, 1), RED);
        EXPECT_EQ(pf::screen_pixel(x + 2, 2), GREEN);
        EXPECT_EQ(pf::screen_pixel(x, 0), BLUE);
    }
}

TEST_F(SpriteTest, EmptyNumbersDoNothing) {
    clear_screen(GREY);
    // None of these numbers was created, the int limits included. Every getter reads 0, and every
    // setter, blit and free is ignored.
    for (int n : {-1, 0, 77, 65535, 65536, INT_MAX, INT_MIN}) {
        EXPECT_FALSE(pf::sprite_exists(n));
        EXPECT_EQ(pf::sprite_width(n), 0);
        EXPECT_EQ(pf::sprite_height(n), 0);
        EXPECT_EQ(pf::sprite_pixel(n, 0, 0), 0u);
        pf::set_sprite_pixel(n, 0, 0, RED);
        pf::set_sprite_transparent_colour(n, RED);
        pf::display_sprite(n, 0, 0);
        pf::display_transparent_sprite(n, 0, 0);
        pf::free_sprite(n);
        EXPECT_FALSE(pf::sprite_exists(n));
    }
    EXPECT_EQ(pf::screen_pixel(0, 0), GREY);
}

TEST_F(SpriteTest, AnyNumberHoldsASprite) {
    for (int n : {-7, 0, 65535, 65536, INT_MAX}) {
        // Negative numbers and numbers above 65535 hold sprites just like small ones; a new sprite
        // starts black.
        ASSERT_TRUE(pf::create_sprite(n, 3, 2)) << "image " << n;
        EXPECT_EQ(pf::sprite_width(n), 3);
        EXPECT_EQ(pf::sprite_height(n), 2);
        EXPECT_EQ(pf::sprite_pixel(n, 2, 1), BLACK);
        pf::set_sprite_pixel(n, 2, 1, RED);
        EXPECT_EQ(pf::sprite_pixel(n, 2, 1), RED);
    }
    // Freeing 65536 touches only that number; INT_MAX stays.
    pf::free_sprite(65536);
    EXPECT_FALSE(pf::sprite_exists(65536));
    EXPECT_TRUE(pf::sprite_exists(INT_MAX));
}

TEST_F(SpriteTest, FreeingARangeTakesExactlyItsNumbersDenseOrNot) {
    const int numbers[] = {INT_MIN, -7, 0, 1000, 1001, 3000, 5000, 5001, 65535, 65536, INT_MAX};
    struct Case {
        int first, last;
        std::vector<int> kept;
    };
    // Each case recreates all eleven sprites, frees first to last inclusive, and lists the
    // survivors. For example, 1001 to 5000 takes 1001, 3000 and 5000. A reversed range, or one
    // holding no sprite, frees nothing.
    const Case cases[] = {
        {1001, 5000, {INT_MIN, -7, 0, 1000, 5001, 65535, 65536, INT_MAX}},
        {-7, 65536, {INT_MIN, INT_MAX}},
        {INT_MIN, INT_MAX, {}},
        {5000, 1001, {INT_MIN, -7, 0, 1000, 1001, 3000, 5000, 5001, 65535, 65536, INT_MAX}},
        {70000, 80000, {INT_MIN, -7, 0, 1000, 1001, 3000, 5000, 5001, 65535, 65536, INT_MAX}},
    };
    for (const Case& c : cases) {
        for (int n : numbers) ASSERT_TRUE(pf::create_sprite(n, 1, 1));
        pf::free_sprites(c.first, c.last);
        for (int n : numbers) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), n) != c.kept.end();
            EXPECT_EQ(pf::sprite_exists(n), kept)
                << "image " << n << " after " << c.first << " to " << c.last;
        }
    }
}

TEST_F(SpriteTest, PixelAccessOutsideTheImageIsIgnored) {
    make_sprite(4, 2, 2, {RED, RED, RED, RED});
    // These are negative, one-past-the-end and INT_MAX coordinates. Reads give 0 and writes are
    // dropped, so all four pixels stay red.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {INT_MAX, INT_MAX}}) {
        EXPECT_EQ(pf::sprite_pixel(4, x, y), 0u);
        pf::set_sprite_pixel(4, x, y, GREEN);
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(pf::sprite_pixel(4, i % 2, i / 2), RED);
}

TEST_F(SpriteTest, CreateRefusesImpossibleSizes) {
    // Zero, negative, 100000-long and 16384 x 16384 sizes are all refused, and none leaves a
    // sprite behind. A 1 x 1 size then succeeds under the same number.
    for (auto [w, h] : {std::pair{0, 4},
                        {4, 0},
                        {-1, 4},
                        {4, -1},
                        {100000, 1},
                        {1, 100000},
                        {16384, 16384},
                        {INT_MAX, INT_MAX}}) {
        EXPECT_FALSE(pf::create_sprite(9, w, h)) << "size " << w << " x " << h;
        EXPECT_FALSE(pf::sprite_exists(9));
    }
    EXPECT_TRUE(pf::create_sprite(9, 1, 1));
}

TEST_F(SpriteTest, MissingOrUnreadableImagesMakeNoSprite) {
    EXPECT_FALSE(pf::load_sprite(1, "nie_ma\\takiego.bmp", pf::SPRITE_MODE_PLAIN));
    EXPECT_FALSE(pf::sprite_exists(1));
    const uint8_t junk[] = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    // Twelve bytes of text are not a recognised image, and a null pointer with length zero is
    // refused as well.
    EXPECT_FALSE(pf::catch_sprite(2, junk, sizeof junk));
    EXPECT_FALSE(pf::catch_sprite(2, nullptr, 0));
    EXPECT_FALSE(pf::sprite_exists(2));

    // A failed load keeps the sprite that was there.
    make_sprite(3, 1, 1, {GREEN});
    EXPECT_FALSE(pf::load_sprite(3, "brak.png", pf::SPRITE_MODE_PLAIN));
    EXPECT_FALSE(pf::catch_sprite(3, junk, sizeof junk));
    EXPECT_EQ(pf::sprite_pixel(3, 0, 0), GREEN);
}

TEST_F(SpriteTest, LoadsABmpFileByItsGameName) {
    std::vector<uint32_t> colours = {RED, GREEN, BLUE, MAGENTA, BLACK, GREY};
    // The file is written to the host folder under the name the game uses and loaded in texture
    // mode; its pixels come back in row-major order.
    ASSERT_TRUE(test_support::write_host_file(host_file("obraz.bmp"),
                                              test_support::bmp_bytes(3, 2, colours)));
    ASSERT_TRUE(pf::load_sprite(12, "obraz.bmp", pf::SPRITE_MODE_TEXTURE));
    ASSERT_EQ(pf::sprite_width(12), 3);
    ASSERT_EQ(pf::sprite_height(12), 2);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(pf::sprite_pixel(12, i % 3, i / 3), colours[i]) << "pixel " << i;
    // A load replaces the sprite, key included.
    pf::set_sprite_transparent_colour(12, MAGENTA);
    // Reloading resets the key set above to the default, black.
    ASSERT_TRUE(pf::load_sprite(12, "obraz.bmp", pf::SPRITE_MODE_PLAIN));
    EXPECT_EQ(pf::sprite_transparent_colour(12), BLACK);
}

}  // namespace
