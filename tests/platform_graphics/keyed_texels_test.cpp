// The keyed texels must keep bilinear filtering from showing the key colour.
// SDL's software renderer samples nearest, so headless pictures cannot show
// a filtering fringe; this samples the texels as a GPU filters them.
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "platform/texels.h"

namespace {

constexpr uint32_t MAGENTA = 0x00FF00FF;
constexpr uint32_t OPAQUE_GREEN = 0xFF00C000;
constexpr uint32_t OPAQUE_MAGENTA = 0xFF000000 | MAGENTA;

// Straight-alpha bilinear sample at texel coordinates (u, v), clamped at the
// edges, blended over black: what a GPU shows.
std::array<double, 3> shown(const std::vector<uint32_t>& texels, int w, int h, double u, double v) {
    double fx = u - 0.5, fy = v - 0.5;
    int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    double ax = fx - x0, ay = fy - y0;
    std::array<double, 4> sum{};
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            int x = std::clamp(x0 + dx, 0, w - 1), y = std::clamp(y0 + dy, 0, h - 1);
            double weight = (dx ? ax : 1 - ax) * (dy ? ay : 1 - ay);
            uint32_t t = texels[size_t(y) * w + x];
            for (int c = 0; c < 4; ++c) sum[c] += weight * double((t >> (8 * c)) & 0xFF);
        }
    double alpha = sum[3] / 255.0;
    return {sum[0] * alpha, sum[1] * alpha, sum[2] * alpha};
}

TEST(KeyedTexels, BilinearSamplesNeverShowTheKeyColour) {
    // A green blob in a magenta frame.
    const int w = 6, h = 5;
    std::vector<uint32_t> pixels(w * h, OPAQUE_MAGENTA);
    for (int y = 1; y < 4; ++y)
        for (int x = 2; x < 5; ++x) pixels[y * w + x] = OPAQUE_GREEN;
    pixels[0] = OPAQUE_GREEN;  // a lone visible corner pixel
    std::vector<uint32_t> texels(w * h);
    pf::make_keyed_texels(pixels.data(), w, h, MAGENTA, 0, 0, w, h, texels.data());

    for (int i = 0; i < w * h; ++i) {
        bool key = pixels[i] == OPAQUE_MAGENTA;
        EXPECT_EQ(texels[i] >> 24, key ? 0u : 255u) << "texel " << i;
        EXPECT_NE(texels[i] & 0xFFFFFF, MAGENTA) << "texel " << i;
    }
    for (double v = 0; v <= h; v += 0.125)
        for (double u = 0; u <= w; u += 0.125) {
            auto [r, g, b] = shown(texels, w, h, u, v);
            ASSERT_LT(r, 1.0) << "texel " << u << "," << v;
            ASSERT_LT(b, 1.0) << "texel " << u << "," << v;
        }
}

TEST(KeyedTexels, ARegionIsTheSameAsThatPartOfTheWhole) {
    const int w = 5, h = 4;
    std::vector<uint32_t> pixels;
    for (int i = 0; i < w * h; ++i)
        pixels.push_back(i % 3 ? 0xFF000000u | (i * 0x0A0B0C) : OPAQUE_MAGENTA);
    std::vector<uint32_t> whole(w * h), part(2 * 3);
    pf::make_keyed_texels(pixels.data(), w, h, MAGENTA, 0, 0, w, h, whole.data());
    pf::make_keyed_texels(pixels.data(), w, h, MAGENTA, 2, 1, 4, 4, part.data());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(part[y * 2 + x], whole[(y + 1) * w + x + 2]);
}

}  // namespace
