#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/headless.h"

#include "core/world.h"

#include "rendering/snow_drawing.h"

#include "tests/rendering/scene.h"
#include "tests/support/game_harness.h"

namespace {

// An odd screen, so that the real and the whole halves differ:
// W / 2 = 511.5 against 511, H / 2 = 383.5 against 383.
constexpr int W = 1023, H = 767;
constexpr float SX = -200, SY = -100;
constexpr int TESTED = 7;  // the flake a case moves

class Snow : public ::testing::Test {
  protected:
    void SetUp() override {
        pf::HeadlessConfig config;
        config.desktop_width = W;
        config.desktop_height = H;
        game_ = std::make_unique<GameHarness>(config);
        ASSERT_TRUE(game_->started());
        ASSERT_EQ(snow_enabled, 1);
        scroll_x = SX, scroll_y = SY;
        simulation_running = 0;
        // Every flake in the middle of the view, where none is recycled.
        for (int i = 1; i <= SNOW_LIMIT; ++i) {
            snow_x[i] = float(W / 2) - SX;
            snow_y[i] = float(H / 2) - SY;
            snow_size[i] = int8_t(1 + i % 10);
        }
    }
    std::unique_ptr<GameHarness> game_;
};

struct RecycleCase {
    const char* what;
    float x, y;  // the flake's world position
    bool moves;
    bool across;  // the new position is an x
    int bound;    // of the random offset
    float base;   // the new position is base + sign * offset
    float sign;
};

const float BELOW = float(H) - SY + 383.5f, ABOVE = -SY - 383.5f;
const float RIGHT = float(W) - SX + 511.5f, LEFT = -SX - 511.5f;
const float MIDDLE_X = float(W / 2) - SX, MIDDLE_Y = float(H / 2) - SY;

const RecycleCase CASES[] = {
    {"half a screen below: stays", MIDDLE_X, BELOW, false, false, 0, 0, 0},
    {"beyond: above the view", MIDDLE_X, std::nextafter(BELOW, 1e9f), true, false, H / 2, -SY, -1},
    {"half a screen above: stays", MIDDLE_X, ABOVE, false, false, 0, 0, 0},
    {"beyond: below the view", MIDDLE_X, std::nextafter(ABOVE, -1e9f), true, false, H / 2,
     float(H) - SY, 1},
    {"half a screen right: stays", RIGHT, MIDDLE_Y, false, true, 0, 0, 0},
    {"beyond: left of the view", std::nextafter(RIGHT, 1e9f), MIDDLE_Y, true, true, W / 2, -SX, -1},
    {"half a screen left: stays", LEFT, MIDDLE_Y, false, true, 0, 0, 0},
    {"beyond: right of the view", std::nextafter(LEFT, -1e9f), MIDDLE_Y, true, true, W / 2,
     float(W) - SX, 1},
};

// While the world is stopped the flakes neither fall nor spin, so the only
// random numbers are those of a recycled flake: its new position, then its
// new kind of 1 to 10.
TEST_F(Snow, RecycledAtTheExactHalfScreenBorders) {
    for (const RecycleCase& c : CASES) {
        snow_x[TESTED] = c.x, snow_y[TESTED] = c.y;
        snow_size[TESTED] = 3;
        pf::seed_random(77);
        update_and_draw_snow();
        const int32_t next = pf::random(1000000);

        pf::seed_random(77);
        float expected_x = c.x, expected_y = c.y;
        int expected_kind = 3;
        if (c.moves) {
            const float offset = float(pf::random(c.bound));
            (c.across ? expected_x : expected_y) = c.base + c.sign * offset;
            expected_kind = pf::random(9) + 1;
        }
        EXPECT_EQ(snow_x[TESTED], expected_x) << c.what;
        EXPECT_EQ(snow_y[TESTED], expected_y) << c.what;
        EXPECT_EQ(snow_size[TESTED], expected_kind) << c.what;
        EXPECT_EQ(next, pf::random(1000000)) << c.what << ": other random numbers drawn";
        // The other flakes stay where they are.
        EXPECT_EQ(snow_y[TESTED + 1], MIDDLE_Y);
    }
}

// While the world runs each flake falls by half its kind and draws its spin,
// then a flake that fell past the border is recycled at once.
TEST_F(Snow, FallsByHalfItsKindAndSpinsWhileRunning) {
    simulation_running = 1;
    snow_size[1] = 1;
    snow_size[2] = 10;
    snow_size[3] = 1;  // falls onto the border and stays
    snow_y[3] = BELOW - 0.5f;
    snow_size[4] = 2;  // falls past it
    snow_y[4] = BELOW - 0.5f;
    std::vector<int> kinds;
    for (int i = 1; i <= SNOW_LIMIT; ++i) kinds.push_back(snow_size[i]);
    pf::seed_random(5);
    update_and_draw_snow();
    const int32_t next = pf::random(1000000);

    EXPECT_EQ(snow_y[1], MIDDLE_Y + 0.5f);
    EXPECT_EQ(snow_y[2], MIDDLE_Y + 5.0f);
    EXPECT_EQ(snow_y[3], BELOW);
    EXPECT_EQ(snow_x[1], MIDDLE_X);  // never sideways
    pf::seed_random(5);
    for (int i = 1; i <= SNOW_LIMIT; ++i) {
        pf::random(360);
        if (i == 4) {
            EXPECT_EQ(snow_y[4], -SY - float(pf::random(H / 2)));
            EXPECT_EQ(snow_size[4], pf::random(9) + 1);
        }
    }
    EXPECT_EQ(next, pf::random(1000000));
}

TEST_F(Snow, FlakeIsDrawnAroundItsCentre) {
    const uint32_t white = pf::rgb(250, 250, 250);
    scene::make_texture(141 + 10, 4, 4, white);  // kind 10, drawn 14 x 14
    snow_size[TESTED] = 10;
    snow_x[TESTED] = 300 - SX, snow_y[TESTED] = 300 - SY;
    pf::seed_random(1);
    ASSERT_TRUE(game_->frame());
    // The clamp of the frame keeps the view; centre and six pixels around.
    ASSERT_EQ(scroll_x, SX);
    EXPECT_EQ(pf::screen_pixel(300, 300), white);
    EXPECT_EQ(pf::screen_pixel(296, 304), white);
    EXPECT_NE(pf::screen_pixel(300, 320), white);
}

// Snow off: no flake is drawn or moved, and no random number is used.
TEST_F(Snow, NothingWhileSnowIsOff) {
    snow_enabled = 0;
    simulation_running = 1;
    snow_y[TESTED] = std::nextafter(BELOW, 1e9f);
    pf::seed_random(3);
    update_and_draw_snow();
    const int32_t next = pf::random(1000000);
    pf::seed_random(3);
    EXPECT_EQ(next, pf::random(1000000));
    EXPECT_EQ(snow_y[TESTED], std::nextafter(BELOW, 1e9f));
    EXPECT_EQ(snow_y[1], MIDDLE_Y);
}

}  // namespace
