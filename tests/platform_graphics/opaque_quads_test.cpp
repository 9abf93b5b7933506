// A quad whose picture shows every pixel is drawn at full alpha through the
// picture's opaque copy, which the software renderer copies without blending.
// Scenes drawn that way must equal the same scenes drawn through the keyed
// copies, also after a key-coloured pixel or a new key colour made a picture
// see-through.
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>
#include <zlib.h>

#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/quads.h"
#include "platform/sprites.h"

#include "tests/support/graphics_fixture.h"

namespace {

using test_support::GraphicsTest;
using test_support::make_sprite;

constexpr uint32_t MAGENTA = pf::rgb(255, 0, 255);
constexpr int SIDE = 16;

std::string be32(uint32_t v) {
    return {char(v >> 24), char(v >> 16 & 0xFF), char(v >> 8 & 0xFF), char(v & 0xFF)};
}

std::string chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()));
    return be32(uint32_t(data.size())) + body + be32(uint32_t(crc));
}

// A SIDE x SIDE RGBA PNG whose pixels are half see-through but never keyed.
std::string half_transparent_png() {
    std::string raw;
    for (int y = 0; y < SIDE; ++y) {
        raw += '\0';
        for (int x = 0; x < SIDE; ++x) raw += {char(16 * x), char(200), char(16 * y), char(128)};
    }
    uLongf size = compressBound(uLong(raw.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size,
             reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()));
    packed.resize(size);
    const std::string header = be32(SIDE) + be32(SIDE) + std::string("\x08\x06\0\0\0", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", packed) +
           chunk("IEND", "");
}

class OpaqueCopiesTest : public GraphicsTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        std::mt19937 rng(11);
        // Quad 1's picture holds no key colour; quad 2's holds some; quad 3's
        // is half see-through everywhere.
        for (int q = 1; q <= 2; ++q) {
            std::vector<uint32_t> colours;
            for (int i = 0; i < SIDE * SIDE; ++i)
                colours.push_back(q == 2 && i % 7 == 0 ? MAGENTA : uint32_t(rng()) & 0xFFFFFE);
            make_sprite(q, SIDE, SIDE, colours);
            pf::set_sprite_transparent_colour(q, MAGENTA);
            ASSERT_TRUE(pf::create_quad(q, q));
        }
        const std::string png = half_transparent_png();
        ASSERT_TRUE(pf::catch_sprite(3, reinterpret_cast<const uint8_t*>(png.data()), png.size()));
        pf::set_sprite_transparent_colour(3, MAGENTA);
        ASSERT_TRUE(pf::create_quad(3, 3));
    }

    // Upright, zoomed, turned and free-cornered quads of both pictures at
    // full and partial alpha, with and without bilinear filtering.
    std::vector<uint32_t> compose(int seed, bool opaque_copies) {
        pf::set_quad_opaque_copies(opaque_copies);
        clear_screen(pf::rgb(30, 60, 90));
        std::mt19937 rng{uint32_t(seed)};
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n)(rng); };
        pf::set_quad_filtering(seed % 2);
        pf::begin_quads();
        for (int i = 0; i < 60; ++i) {
            const int q = 1 + pick(2);
            pf::zoom_quad(q, 1 + pick(80), 1 + pick(80));
            if (pick(1)) pf::rotate_quad(q, pick(720) - 360, 0);
            if (pick(3) == 0) {
                float c[8];
                for (int k = 0; k < 8; ++k) c[k] = float(pick(k % 2 ? SCREEN_H : SCREEN_W));
                pf::transform_quad(q, c[0], c[1], 1, c[2], c[3], 1, c[4], c[5], 1, c[6], c[7], 1);
            }
            pf::display_quad(q, float(pick(SCREEN_W) - 20), float(pick(SCREEN_H) - 20),
                             pick(2) ? 255 : 30 + pick(200));
        }
        pf::end_quads();
        std::vector<uint32_t> pixels;
        for (int y = 0; y < SCREEN_H; ++y)
            for (int x = 0; x < SCREEN_W; ++x) pixels.push_back(pf::screen_pixel(x, y));
        return pixels;
    }
};

TEST_P(OpaqueCopiesTest, DrawExactlyAsTheKeyedCopies) {
    const std::vector<uint32_t> keyed = compose(GetParam(), false);
    EXPECT_EQ(compose(GetParam(), true), keyed);
}

TEST_P(OpaqueCopiesTest, AKeyColouredPixelDrawnLaterIsKeyedOut) {
    compose(GetParam(), true);
    for (int i = 0; i < SIDE; ++i) pf::set_sprite_pixel(1, i, (i * 5) % SIDE, MAGENTA);
    const std::vector<uint32_t> keyed = compose(GetParam(), false);
    EXPECT_EQ(compose(GetParam(), true), keyed);
}

TEST_P(OpaqueCopiesTest, ANewKeyColourIsKeyedOut) {
    compose(GetParam(), true);
    pf::set_sprite_transparent_colour(1, pf::sprite_pixel(1, 3, 3));
    const std::vector<uint32_t> keyed = compose(GetParam(), false);
    EXPECT_EQ(compose(GetParam(), true), keyed);
}

INSTANTIATE_TEST_SUITE_P(Scenes, OpaqueCopiesTest, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

}  // namespace
