// Quads and triangles wholly off the screen never reach the renderer, and
// leaving them out changes no pixel: random scenes composed with and without
// the drop are compared exactly.
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/quads.h"
#include "platform/sprites.h"

#include "tests/support/graphics_fixture.h"

namespace {

using test_support::GraphicsTest;
using test_support::make_sprite;

constexpr uint32_t MAGENTA = pf::rgb(255, 0, 255);

class OffScreenDropTest : public GraphicsTest, public ::testing::WithParamInterface<int> {
  protected:
    // Sprites 1..4 have sides 4 << q, that is 8, 16, 32 and 64, with every 11th pixel in the key
    // colour; each gets the quad of the same number.
    void SetUp() override {
        GraphicsTest::SetUp();
        // The fixed seed gives the same textures every time SetUp runs.
        std::mt19937 rng(7);
        for (int q = 1; q <= 4; ++q) {
            const int side = 4 << q;
            std::vector<uint32_t> colours;
            for (int i = 0; i < side * side; ++i)
                colours.push_back(i % 11 == 0 ? MAGENTA : uint32_t(rng()) & 0xFFFFFF);
            make_sprite(q, side, side, colours);
            pf::set_sprite_transparent_colour(q, MAGENTA);
            ASSERT_TRUE(pf::create_quad(q, q));
        }
    }

    // A scene of upright, zoomed, turned and collapsed (terrain) quads spread
    // over three screens each way, in several batches and textures.
    std::vector<uint32_t> compose(int seed, bool drop, int64_t& handed) {
        // The drop flag is the only thing that differs between the two runs; the same seed replays
        // the same operations.
        pf::set_quad_off_screen_drop(drop);
        // The first run leaves quads turned, so without this reset the second run would start from
        // a different state and the pixels would differ.
        for (int q = 1; q <= 4; ++q) pf::rotate_quad(q, 0, 0);  // no turn carried over
        clear_screen(pf::rgb(30, 60, 90));
        std::mt19937 rng{uint32_t(seed)};
        auto across = [&] {
            // Positions span -3W..4W, and the screen covers only one seventh of that range, so
            // most quads land off it.
            return std::uniform_real_distribution<float>(-3 * SCREEN_W, 4 * SCREEN_W)(rng);
        };
        auto down = [&] {
            return std::uniform_real_distribution<float>(-3 * SCREEN_H, 4 * SCREEN_H)(rng);
        };
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n)(rng); };
        // The triangle counter is cumulative, so this run's share is read as a difference.
        const int64_t before = pf::quad_triangles_submitted();
        // Odd seeds use bilinear filtering, even seeds do not.
        pf::set_quad_filtering(seed % 2);
        for (int batch = 0; batch < 3; ++batch) {
            pf::begin_quads();
            for (int i = 0; i < 300; ++i) {
                const int q = 1 + pick(3);
                // Half the draws are opaque; the other half use alpha 40..240.
                const int alpha = pick(1) ? 255 : 40 + pick(200);
                // Cases 0 and 1 set zoom or turn and fall through to display_quad at a random
                // place; cases 2 and 3 set the corners directly and draw at 0, 0. In case 2 the
                // first and third corners coincide, collapsing the quad.
                switch (pick(3)) {
                    case 0:
                        pf::zoom_quad(q, 1 + pick(90), 1 + pick(90));
                        break;
                    case 1:
                        pf::zoom_quad(q, 1 + pick(60), 1 + pick(60));
                        pf::rotate_quad(q, pick(720) - 360, pick(1));
                        break;
                    case 2: {
                        const float x = across(), y = down();
                        pf::transform_quad(
                            q, x, y, 1, x + float(pick(200) - 100), y + float(pick(200) - 100), 1,
                            x, y, 1, x + float(pick(200) - 100), y + float(pick(200) - 100), 1);
                        pf::display_quad(q, 0, 0, alpha);
                        continue;
                    }
                    default: {
                        float c[8];
                        for (int k = 0; k < 8; ++k) c[k] = k % 2 ? down() : across();
                        pf::transform_quad(q, c[0], c[1], 1, c[2], c[3], 1, c[4], c[5], 1, c[6],
                                           c[7], 1);
                        pf::display_quad(q, 0, 0, alpha);
                        continue;
                    }
                }
                pf::display_quad(q, across(), down(), alpha);
            }
            pf::end_quads();
            // Other drawing between the batches.
            pf::start_drawing(pf::screen_output());
            // A box between batches mixes other drawing with the batch boundaries.
            pf::draw_box(pick(SCREEN_W), pick(SCREEN_H), 10, 10, pf::rgb(200, 0, 0));
            pf::stop_drawing();
        }
        handed = pf::quad_triangles_submitted() - before;
        std::vector<uint32_t> pixels;
        for (int y = 0; y < SCREEN_H; ++y)
            for (int x = 0; x < SCREEN_W; ++x) pixels.push_back(pf::screen_pixel(x, y));
        return pixels;
    }
};

TEST_P(OffScreenDropTest, LeavesThePictureExactlyAsItWas) {
    int64_t all = 0, kept = 0;
    const std::vector<uint32_t> plain = compose(GetParam(), false, all);
    const std::vector<uint32_t> dropped = compose(GetParam(), true, kept);
    // Dropping must change no pixel. kept * 3 < all requires more than two thirds of the triangles
    // to be dropped, and kept > 0 shows some were still drawn.
    ASSERT_EQ(dropped, plain);
    // Most of the scene lies off the screen.
    EXPECT_LT(kept * 3, all);
    EXPECT_GT(kept, 0);
}

// Six seeds, named Seed1 to Seed6.
INSTANTIATE_TEST_SUITE_P(Scenes, OffScreenDropTest, ::testing::Values(1, 2, 3, 4, 5, 6),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

}  // namespace
