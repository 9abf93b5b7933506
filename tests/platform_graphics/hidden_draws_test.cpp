// Draws that later opaque draws of the same run hide, and draws that come
// again exactly, are left out; the picture stays exactly as it was. Random
// scenes of opaque, colour-keyed and translucent sprites and quads, filled
// boxes and screen-covering triangles with far corners, many drawn again at
// the same place, are composed with and without the culling and compared.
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

struct SpriteShape {
    int width, height;
    bool holes;
};
// Small and screen-sized, whole and with keyed-out pixels.
constexpr SpriteShape SHAPES[] = {{24, 24, false}, {32, 20, true}, {200, 150, false},
                                  {16, 16, true},  {8, 40, false}, {170, 130, true}};
constexpr int SPRITES = 6;

class HiddenDrawsTest : public GraphicsTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        std::mt19937 rng(11);
        for (int n = 1; n <= SPRITES; ++n) {
            const SpriteShape& shape = SHAPES[n - 1];
            std::vector<uint32_t> colours;
            for (int y = 0; y < shape.height; ++y)
                for (int x = 0; x < shape.width; ++x)
                    colours.push_back(
                        shape.holes && (x + 2 * y) % 7 < 2 ? MAGENTA : uint32_t(rng()) & 0xFFFFFF);
            make_sprite(n, shape.width, shape.height, colours);
            pf::set_sprite_transparent_colour(n, MAGENTA);
            ASSERT_TRUE(pf::create_quad(n, n));
        }
    }

    struct Op {
        int kind = 0, sprite = 1, x = 0, y = 0, w = 0, h = 0, angle = 0, alpha = 255;
        float corner[8] = {};
        uint32_t colour = 0;
    };

    // A random scene: each draw is new or, one time in three, one of the
    // last few drawn again exactly.
    std::vector<Op> scene(int seed) {
        std::mt19937 rng{uint32_t(seed)};
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        std::vector<Op> ops;
        for (int i = 0; i < 400; ++i) {
            if (ops.size() > 4 && pick(0, 2) == 0) {
                ops.push_back(ops[ops.size() - 1 - size_t(pick(0, 4))]);
                continue;
            }
            Op op;
            op.kind = pick(0, 9);
            op.sprite = pick(1, SPRITES);
            op.x = pick(-60, SCREEN_W + 20);
            op.y = pick(-60, SCREEN_H + 20);
            op.w = pick(1, 120), op.h = pick(1, 100);
            op.angle = pick(0, 3) == 0 ? pick(0, 3) * 90 : pick(-360, 360);
            op.alpha = pick(0, 2) == 0 ? pick(20, 254) : 255;
            op.colour = uint32_t(rng()) & 0xFFFFFF;
            // Corners far around the screen (a covering triangle pair) or near it.
            const float reach = pick(0, 1) ? float(pick(200, 10000000)) : float(pick(20, 150));
            const float cx = float(SCREEN_W) / 2, cy = float(SCREEN_H) / 2;
            const float xs[4] = {cx - reach, cx + reach, cx + reach, cx - reach};
            const float ys[4] = {cy - reach, cy - reach, cy + reach, cy + reach};
            for (int k = 0; k < 4; ++k) {
                op.corner[2 * k] = xs[k] + float(pick(-30, 30));
                op.corner[2 * k + 1] = ys[k] + float(pick(-30, 30));
            }
            ops.push_back(op);
        }
        return ops;
    }

    void draw(const Op& op) {
        switch (op.kind) {
            case 0:
            case 1:
                pf::display_sprite(op.sprite, op.x, op.y);
                break;
            case 2:
            case 3:
                pf::display_transparent_sprite(op.sprite, op.x, op.y);
                break;
            case 4:
                pf::zoom_quad(op.sprite, op.w, op.h);
                pf::display_quad(op.sprite, float(op.x), float(op.y), op.alpha);
                break;
            case 5:
                pf::zoom_quad(op.sprite, op.w, op.h);
                pf::rotate_quad(op.sprite, op.angle, 0);
                pf::display_quad(op.sprite, float(op.x), float(op.y), op.alpha);
                break;
            case 6:
            case 7: {
                const float* c = op.corner;
                pf::transform_quad(op.sprite, c[0], c[1], 1, c[2], c[3], 1, c[4], c[5], 1, c[6],
                                   c[7], 1);
                pf::display_quad(op.sprite, 0, 0, op.alpha);
                break;
            }
            case 8:
                pf::start_drawing(pf::screen_output());
                pf::draw_box(op.x, op.y, op.w, op.h, op.colour);
                pf::stop_drawing();
                break;
            default:
                pf::start_drawing(pf::screen_output());
                pf::draw_line_to(op.x, op.y, op.x + op.w, op.y + op.h, op.colour);
                pf::stop_drawing();
                break;
        }
    }

    std::vector<uint32_t> compose(const std::vector<Op>& ops, bool culling, bool bilinear) {
        pf::set_draw_culling(culling);
        pf::set_quad_filtering(bilinear);
        clear_screen(pf::rgb(30, 60, 90));
        pf::begin_quads();
        for (const Op& op : ops) draw(op);
        pf::end_quads();
        std::vector<uint32_t> pixels;
        for (int y = 0; y < SCREEN_H; ++y)
            for (int x = 0; x < SCREEN_W; ++x) pixels.push_back(pf::screen_pixel(x, y));
        return pixels;
    }
};

TEST_P(HiddenDrawsTest, LeavesThePictureExactlyAsItWas) {
    const std::vector<Op> ops = scene(GetParam());
    const bool bilinear = GetParam() % 3 == 0;
    const std::vector<uint32_t> plain = compose(ops, false, bilinear);
    const int64_t before = pf::culled_draws();
    const std::vector<uint32_t> culled = compose(ops, true, bilinear);
    ASSERT_EQ(culled, plain);
    // The scenes are made so that much of them is hidden.
    EXPECT_GT(pf::culled_draws() - before, 40);
}

INSTANTIATE_TEST_SUITE_P(Scenes, HiddenDrawsTest, ::testing::Range(1, 13),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

// A crowd of one picture at one place, a translucent quad over each: only
// the last copy is drawn, and the translucent ones stay.
TEST_F(HiddenDrawsTest, ACopyDrawnAgainAtThePlaceIsDrawnOnce) {
    std::vector<Op> ops;
    for (int i = 0; i < 50; ++i) {
        Op keyed;
        keyed.kind = 2, keyed.sprite = 2, keyed.x = 40, keyed.y = 30;
        Op glass;
        glass.kind = 4, glass.sprite = 1, glass.x = 30 + i, glass.y = 20, glass.w = 60,
        glass.h = 40, glass.alpha = 60;
        ops.push_back(keyed);
        ops.push_back(glass);
    }
    const std::vector<uint32_t> plain = compose(ops, false, false);
    const int64_t before = pf::culled_draws();
    const std::vector<uint32_t> culled = compose(ops, true, false);
    ASSERT_EQ(culled, plain);
    EXPECT_EQ(pf::culled_draws() - before, 49);
}

// A screen-covering opaque quad hides everything before it, whatever it was.
TEST_F(HiddenDrawsTest, ACoveringOpaqueQuadHidesAllBeforeIt) {
    std::vector<Op> ops = scene(99);
    Op cover;
    cover.kind = 6, cover.sprite = 1;
    const float reach = 100000;
    const float xs[4] = {-reach, reach, reach, -reach}, ys[4] = {-reach, -reach, reach, reach};
    for (int k = 0; k < 4; ++k) cover.corner[2 * k] = xs[k], cover.corner[2 * k + 1] = ys[k];
    ops.push_back(cover);
    const std::vector<uint32_t> plain = compose(ops, false, false);
    const int64_t before = pf::culled_draws();
    const std::vector<uint32_t> culled = compose(ops, true, false);
    ASSERT_EQ(culled, plain);
    // Every draw before it (a few scene steps draw more than one each).
    EXPECT_GE(pf::culled_draws() - before, int64_t(ops.size()) - 1);
}

}  // namespace
