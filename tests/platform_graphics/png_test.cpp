/*
 * Round-trips sprites through PNG and compares them pixel by pixel. A sprite is encoded to bytes
 * or saved to a file, then read back with load_sprite or catch_sprite. The checks cover the header
 * fields of the encoded stream and that the saved file holds the same bytes as the in-memory form.
 * They also check that the colour behind a key is stored as a plain colour. Finally, an empty
 * sprite number or a folder that does not exist must write nothing.
 */
#include <gtest/gtest.h>

#include "platform/drawing.h"
#include "platform/sprites.h"

#include "core/texts.h"

#include "tests/support/graphics_fixture.h"

namespace {

using test_support::GraphicsTest;
using test_support::make_sprite;

// Every channel takes many values, so a swapped or dropped channel shows.
std::vector<uint32_t> sample_colours(int w, int h) {
    std::vector<uint32_t> colours;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) colours.push_back(pf::rgb(x * 37 + y, y * 53 + 7, x * y + 200));
    return colours;
}

void expect_pixels(int n, int w, int h, const std::vector<uint32_t>& colours) {
    ASSERT_EQ(pf::sprite_width(n), w);
    ASSERT_EQ(pf::sprite_height(n), h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(pf::sprite_pixel(n, x, y), colours[size_t(y) * w + x])
                << "at " << x << "," << y;
}

using PngTest = GraphicsTest;

TEST_F(PngTest, SavedFileLoadsBackWithTheSamePixels) {
    const int w = 7, h = 5;
    std::vector<uint32_t> colours = sample_colours(w, h);
    make_sprite(1, w, h, colours);
    pf::enable_png_encoder();
    ASSERT_TRUE(pf::save_sprite_png(1, std::string("kawałek.png"_pl)));
    ASSERT_TRUE(pf::load_sprite(2, std::string("kawałek.png"_pl), pf::SPRITE_MODE_PLAIN));
    expect_pixels(2, w, h, colours);
}

TEST_F(PngTest, EncodedBytesCatchBackWithTheSamePixels) {
    const int w = 9, h = 4;
    std::vector<uint32_t> colours = sample_colours(w, h);
    make_sprite(3, w, h, colours);
    std::vector<uint8_t> bytes = pf::encode_sprite_png(3);
    ASSERT_GT(bytes.size(), 8u);
    // Byte 0 is skipped; bytes 1 to 3 of the PNG signature spell the letters P, N, G.
    EXPECT_EQ(bytes[1], 'P');
    EXPECT_EQ(bytes[2], 'N');
    EXPECT_EQ(bytes[3], 'G');
    // IHDR: 8 bits per channel, colour type 2 (RGB, no alpha), not interlaced.
    ASSERT_GT(bytes.size(), 29u);
    // After the 8-byte signature come the IHDR length and type, then width and height, each 4
    // bytes. That puts bit depth at offset 24, colour type at 25 and interlace at 28.
    EXPECT_EQ(bytes[24], 8);
    EXPECT_EQ(bytes[25], 2);
    EXPECT_EQ(bytes[28], 0);
    // The file and the memory form are the same bytes.
    ASSERT_TRUE(pf::save_sprite_png(3, "a.png"));
    std::string file = test_support::read_host_file(host_file("a.png"));
    EXPECT_EQ(file, std::string(bytes.begin(), bytes.end()));

    ASSERT_TRUE(pf::catch_sprite(4, bytes.data(), bytes.size()));
    expect_pixels(4, w, h, colours);
    // catch_sprite replaces an existing sprite.
    make_sprite(5, 1, 1, {0});
    ASSERT_TRUE(pf::catch_sprite(5, bytes.data(), bytes.size()));
    expect_pixels(5, w, h, colours);
}

TEST_F(PngTest, TheColourBehindTheKeyIsSavedAsIs) {
    const uint32_t magenta = pf::rgb(255, 0, 255);
    make_sprite(6, 2, 1, {magenta, pf::rgb(1, 2, 3)});
    pf::set_sprite_transparent_colour(6, magenta);
    std::vector<uint8_t> bytes = pf::encode_sprite_png(6);
    ASSERT_TRUE(pf::catch_sprite(7, bytes.data(), bytes.size()));
    // The key is not applied when encoding, so the magenta pixel comes back as magenta.
    EXPECT_EQ(pf::sprite_pixel(7, 0, 0), magenta);
    EXPECT_EQ(pf::sprite_pixel(7, 1, 0), pf::rgb(1, 2, 3));
}

TEST_F(PngTest, NothingIsWrittenForAnEmptyNumberOrAMissingFolder) {
    // Sprite 99 was never made, so the save fails and no file appears.
    EXPECT_FALSE(pf::save_sprite_png(99, "pusty.png"));
    EXPECT_TRUE(test_support::read_host_file(host_file("pusty.png")).empty());
    EXPECT_TRUE(pf::encode_sprite_png(99).empty());
    make_sprite(1, 1, 1, {0});
    // The path names a folder that does not exist, so the save fails even though sprite 1 exists.
    EXPECT_FALSE(pf::save_sprite_png(1, "brak\\folderu\\a.png"));
}

}  // namespace
