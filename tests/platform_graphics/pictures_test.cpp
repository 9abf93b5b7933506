/*
 * Checks the picture store, which loads a bitmap under a game number and hands out an integer
 * handle. The handle is used to measure and draw the picture. Drawing ignores any key colour and
 * is clipped at the screen edge. Loading the same number again issues a new handle and leaves the
 * old one reading as empty. A missing file, or a handle that names nothing, gives zero sizes and
 * leaves the screen untouched.
 */
#include <gtest/gtest.h>

#include "platform/drawing.h"

#include "tests/support/graphics_fixture.h"

namespace {

using test_support::GraphicsTest;

constexpr uint32_t MAGENTA = pf::rgb(255, 0, 255);
constexpr uint32_t RED = pf::rgb(255, 0, 0);
constexpr uint32_t GREY = pf::rgb(90, 90, 90);

using PictureTest = GraphicsTest;

TEST_F(PictureTest, LoadedPicturesAreMeasuredAndDrawnOpaque) {
    ASSERT_TRUE(test_support::write_host_file(
        host_file("kask.bmp"), test_support::bmp_bytes(3, 2, {RED, MAGENTA, 0, RED, RED, RED})));
    // Before any load the number has no handle, and that is reported as 0.
    EXPECT_EQ(pf::image_handle(12), 0);
    ASSERT_TRUE(pf::load_image(12, "kask.bmp"));
    int handle = pf::image_handle(12);
    ASSERT_NE(handle, 0);
    EXPECT_EQ(pf::image_width(handle), 3);
    EXPECT_EQ(pf::image_height(handle), 2);
    clear_screen(GREY);
    pf::draw_image(handle, 10, 20);
    EXPECT_EQ(pf::screen_pixel(10, 20), RED);
    EXPECT_EQ(pf::screen_pixel(11, 20), MAGENTA);  // no key
    // The zero pixel from the file is drawn as it is, so neither black nor magenta is keyed out.
    EXPECT_EQ(pf::screen_pixel(12, 20), 0u);
    EXPECT_EQ(pf::screen_pixel(13, 20), GREY);
    // Drawn at (-2,-1), the bottom-right pixel of the 3 x 2 picture, which is red, lands on the
    // screen corner (0,0).
    pf::draw_image(handle, -2, -1);
    EXPECT_EQ(pf::screen_pixel(0, 0), RED);

    // Loading anew gives a new handle; the old one names nothing.
    ASSERT_TRUE(pf::load_image(12, "kask.bmp"));
    int again = pf::image_handle(12);
    EXPECT_NE(again, handle);
    EXPECT_EQ(pf::image_width(handle), 0);
    EXPECT_EQ(pf::image_width(again), 3);
}

TEST_F(PictureTest, MissingPicturesAndBadHandlesGiveNothing) {
    EXPECT_FALSE(pf::load_image(20, "brak.bmp"));
    EXPECT_EQ(pf::image_handle(20), 0);
    clear_screen(GREY);
    // The load above failed, so none of these handles names a picture, and drawing with any of
    // them must leave the grey screen as it was.
    for (int handle : {0, -1, 1, 999}) {
        EXPECT_EQ(pf::image_width(handle), 0);
        EXPECT_EQ(pf::image_height(handle), 0);
        pf::draw_image(handle, 0, 0);
    }
    EXPECT_EQ(pf::screen_pixel(0, 0), GREY);
}

}  // namespace
