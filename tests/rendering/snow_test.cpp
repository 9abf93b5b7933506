#include "core/snow.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/quads.h"

#include "core/images.h"
#include "core/scan_codes.h"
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

// The flakes' positions and kinds, copied out of the game's arrays.
struct Flakes {
    std::vector<float> x, y;
    std::vector<int> kind;
};

Flakes current_flakes() {
    Flakes f;
    for (int i = 1; i <= SNOW_LIMIT; ++i) {
        f.x.push_back(snow_x[i]);
        f.y.push_back(snow_y[i]);
        f.kind.push_back(snow_size[i]);
    }
    return f;
}

// The first flake that differs, for readable failures; empty when none does.
std::string first_difference(const Flakes& a, const Flakes& b) {
    for (size_t i = 0; i < a.x.size(); ++i) {
        if (a.x[i] != b.x[i] || a.y[i] != b.y[i] || a.kind[i] != b.kind[i])
            return "flake " + std::to_string(i + 1) + ": (" + std::to_string(a.x[i]) + ", " +
                   std::to_string(a.y[i]) + ") kind " + std::to_string(a.kind[i]) + " against (" +
                   std::to_string(b.x[i]) + ", " + std::to_string(b.y[i]) + ") kind " +
                   std::to_string(b.kind[i]);
    }
    return "";
}

void put_flakes(const Flakes& f) {
    for (int i = 1; i <= SNOW_LIMIT; ++i) {
        snow_x[i] = f.x[size_t(i - 1)];
        snow_y[i] = f.y[size_t(i - 1)];
        snow_size[i] = int8_t(f.kind[size_t(i - 1)]);
    }
}

// The snow of one frame as it always was, without the spreading after a
// jump: fall and spin while running, then recycle into the bands around the
// view. Drawing takes no random numbers.
void plain_snow_frame(Flakes& f) {
    const float w = float(W), h = float(H);
    for (size_t i = 0; i < f.x.size(); ++i) {
        if (simulation_running == 1) {
            f.y[i] = f.y[i] + float(f.kind[i]) / 2;
            pf::random(360);
        }
        if (f.y[i] > h - scroll_y + h / 2) {
            f.y[i] = -scroll_y - float(pf::random(H / 2));
            f.kind[i] = pf::random(9) + 1;
        }
        if (f.y[i] < -scroll_y - h / 2) {
            f.y[i] = h - scroll_y + float(pf::random(H / 2));
            f.kind[i] = pf::random(9) + 1;
        }
        if (f.x[i] > w - scroll_x + w / 2) {
            f.x[i] = -scroll_x - float(pf::random(W / 2));
            f.kind[i] = pf::random(9) + 1;
        }
        if (f.x[i] < -scroll_x - w / 2) {
            f.x[i] = w - scroll_x + float(pf::random(W / 2));
            f.kind[i] = pf::random(9) + 1;
        }
    }
}

int flakes_in_view() {
    int n = 0;
    for (int i = 1; i <= SNOW_LIMIT; ++i) {
        const float sx = snow_x[i] + scroll_x, sy = snow_y[i] + scroll_y;
        n += sx >= 0 && sx < float(W) && sy >= 0 && sy < float(H);
    }
    return n;
}

// A view that moves by up to a screen per frame, exactly a screen included,
// across and down at once, keeps the snow's own rules: the same positions,
// kinds and random numbers as without the spreading after a jump.
TEST_F(Snow, MovesOfUpToAScreenKeepThePlainSnowExactly) {
    spread_snow_around_view();
    std::mt19937 rng(11);
    const float steps[] = {0, 1, 30, 0.5f, 200, 511.5f, 1, -30};
    for (int frame = 0; frame < 400; ++frame) {
        simulation_running = frame % 50 < 40 ? 1 : 0;
        float dx = steps[rng() % 8] * (rng() % 2 ? 1.0f : -1.0f);
        float dy = steps[rng() % 8] * (rng() % 2 ? 1.0f : -1.0f);
        if (frame % 23 == 0) dx = float(W), dy = -float(H);  // exactly a screen
        if (frame % 31 == 0) dx = -float(W) + 0.5f;
        scroll_x += dx, scroll_y += dy;
        Flakes expected = current_flakes();
        pf::seed_random(frame);
        update_and_draw_snow();
        const int32_t next = pf::random(1000000);
        pf::seed_random(frame);
        plain_snow_frame(expected);
        ASSERT_EQ(first_difference(current_flakes(), expected), "") << "frame " << frame;
        ASSERT_EQ(next, pf::random(1000000)) << "frame " << frame;
    }
}

// A small screen, so that the whole picture is read back quickly.
constexpr int SMALL_W = 321, SMALL_H = 241;

class SnowGroups : public ::testing::Test {
  protected:
    void SetUp() override {
        pf::HeadlessConfig config;
        config.desktop_width = SMALL_W;
        config.desktop_height = SMALL_H;
        game_ = std::make_unique<GameHarness>(config);
        ASSERT_TRUE(game_->started());
        ASSERT_EQ(snow_enabled, 1);
        // Kinds of their own colours, half of each see-through for some, so
        // that every change of order or turn shows.
        for (int k = 1; k <= 10; ++k)
            scene::make_half_texture(SPRITE_SNOWFLAKE_BASE + k, 8,
                                     k % 2 ? pf::rgb(255, 0, 255) : pf::rgb(25 * k, 250, 0),
                                     pf::rgb(0, 20 * k, 255 - 20 * k));
    }
    std::unique_ptr<GameHarness> game_;
};

// The whole composed picture, row by row.
std::vector<uint32_t> screen_picture() {
    std::vector<uint32_t> pixels;
    pixels.reserve(size_t(SMALL_W) * SMALL_H);
    for (int y = 0; y < SMALL_H; ++y)
        for (int x = 0; x < SMALL_W; ++x) pixels.push_back(pf::screen_pixel(x, y));
    return pixels;
}

// The quads of the kinds a flake can have (from any int8, the game's other
// pictures below and above the snowflakes included): their angles, and
// the same state set again.
constexpr int FIRST_QUAD = SPRITE_SNOWFLAKE_BASE - 128, LAST_QUAD = SPRITE_SNOWFLAKE_BASE + 127;
std::vector<int> quad_angles() {
    std::vector<int> angles;
    for (int q = FIRST_QUAD; q <= LAST_QUAD; ++q) angles.push_back(pf::quad_angle(q));
    return angles;
}
void put_quad_angles(const std::vector<int>& angles) {
    for (int q = FIRST_QUAD; q <= LAST_QUAD; ++q) {
        pf::rotate_quad(q, 0, 0);
        pf::rotate_quad(q, angles[size_t(q - FIRST_QUAD)], 1);
    }
}

// On random snow (crowds and lone flakes, every kind of 1 to 10 and a few
// stray ones, views moving and still, the world running and stopped), the
// grouped drawing gives the picture, flakes, random numbers and quad angles
// of the drawing flake by flake.
TEST_F(SnowGroups, GroupedDrawingEqualsFlakeByFlake) {
    std::mt19937 rng(29);
    auto uniform = [&rng](int lo, int hi) { return lo + int(rng() % uint32_t(hi - lo + 1)); };
    const uint32_t backdrop = pf::rgb(20, 40, 90);
    for (int trial = 0; trial < 16; ++trial) {
        scroll_x = float(uniform(-3000, 3000)), scroll_y = float(uniform(-2000, 2000));
        snow_view_x = scroll_x, snow_view_y = scroll_y;
        const int crowd_x = uniform(0, SMALL_W), crowd_y = uniform(0, SMALL_H),
                  spread = uniform(5, 150);
        for (int i = 1; i <= SNOW_LIMIT; ++i) {
            const bool crowded = rng() % 3 != 0;
            const int sx = crowded ? crowd_x + uniform(-spread, spread)
                                   : uniform(-SMALL_W / 2, SMALL_W + SMALL_W / 2);
            const int sy = crowded ? crowd_y + uniform(-spread, spread)
                                   : uniform(-SMALL_H / 2, SMALL_H + SMALL_H / 2);
            snow_x[i] = float(sx) - scroll_x + float(uniform(0, 3)) / 4;
            snow_y[i] = float(sy) - scroll_y;
            snow_size[i] =
                int8_t(trial % 4 == 3 && rng() % 50 == 0 ? uniform(-128, 127) : uniform(1, 10));
        }
        for (int q = FIRST_QUAD; q <= LAST_QUAD; ++q) pf::zoom_quad(q, 7, 7);
        std::vector<int> angles;
        for (int q = FIRST_QUAD; q <= LAST_QUAD; ++q) angles.push_back(uniform(0, 359));
        for (int frame = 0; frame < 3; ++frame) {
            simulation_running = (trial + frame) % 3 == 0 ? 0 : 1;
            scroll_y += float(uniform(-3, 3));
            const Flakes before = current_flakes();
            put_quad_angles(angles);
            std::vector<uint32_t> pictures[2];
            Flakes after[2];
            std::vector<int> angles_after[2];
            int32_t next[2];
            for (int way = 0; way < 2; ++way) {
                put_flakes(before);
                put_quad_angles(angles);
                snow_view_x = scroll_x, snow_view_y = scroll_y;
                snow_drawn_flake_by_flake = way == 1;
                ASSERT_TRUE(pf::start_drawing(pf::screen_output()));
                pf::draw_box(0, 0, SMALL_W, SMALL_H, backdrop);
                pf::stop_drawing();
                pf::seed_random(100 * trial + frame);
                update_and_draw_snow();
                next[way] = pf::random(1000000);
                pictures[way] = screen_picture();
                after[way] = current_flakes();
                angles_after[way] = quad_angles();
            }
            snow_drawn_flake_by_flake = false;
            ASSERT_EQ(first_difference(after[0], after[1]), "") << "trial " << trial;
            ASSERT_EQ(next[0], next[1]) << "trial " << trial;
            ASSERT_EQ(angles_after[0], angles_after[1]) << "trial " << trial;
            ASSERT_TRUE(pictures[0] == pictures[1]) << "trial " << trial << " frame " << frame;
            angles = angles_after[0];
        }
    }
}

struct JumpCase {
    const char* name;
    float dx, dy;
};

void PrintTo(const JumpCase& c, std::ostream* out) {
    *out << c.name;
}

class SnowAfterAJump : public Snow, public ::testing::WithParamInterface<JumpCase> {};

// More than a screen in one frame: the flakes are spread anew around the new
// view, as when the editor is switched off, before the frame's own snow step.
TEST_P(SnowAfterAJump, SpreadsTheFlakesAroundTheNewView) {
    const JumpCase& c = GetParam();
    update_and_draw_snow();  // a frame at the old view, every flake in its middle
    scroll_x += c.dx, scroll_y += c.dy;
    ASSERT_EQ(flakes_in_view(), 0);
    simulation_running = 1;
    const Flakes before = current_flakes();
    pf::seed_random(21);
    update_and_draw_snow();
    const int32_t next = pf::random(1000000);
    const Flakes after = current_flakes();

    put_flakes(before);
    pf::seed_random(21);
    spread_snow_around_view();
    Flakes expected = current_flakes();
    plain_snow_frame(expected);
    EXPECT_EQ(first_difference(after, expected), "");
    EXPECT_EQ(next, pf::random(1000000));
    put_flakes(after);
    EXPECT_GT(flakes_in_view(), SNOW_LIMIT / 6);
}

const JumpCase JUMPS[] = {
    {"JustOverAScreenRight", -float(W) - 0.5f, 0}, {"JustOverAScreenLeft", float(W) + 0.5f, 0},
    {"JustOverAScreenDown", 0, -float(H) - 0.5f},  {"JustOverAScreenUp", 0, float(H) + 0.5f},
    {"FarAcrossAndDown", -30000, -5000},           {"FarLeft", 1.0e6f, 0},
};
INSTANTIATE_TEST_SUITE_P(Jumps, SnowAfterAJump, ::testing::ValuesIn(JUMPS),
                         [](const ::testing::TestParamInfo<JumpCase>& info) {
                             return std::string(info.param.name);
                         });

// Through the real game: the camera follows one soldier, then F7 follows the
// player far away and F5 goes back; in the frame after each jump the view
// has its snow, and keeps it.
TEST_F(Snow, FollowKeysThatJumpFarLeaveSnowInTheView) {
    free_camera = 0;
    simulation_running = 1;
    map_width = 40000;
    map_height = 2000;
    clear_list(soldier_list);
    const auto add = [](float x, const char* name) {
        SoldierRecord* s = add_element(soldier_list);
        s->x = x;
        s->y = map_height - 32;  // standing on the map's bottom edge
        s->name = name;
        s->health = 100;
        s->important = 1;
        s->route_step = -1;
    };
    add(500, "Drugi");
    add(30000, player_name.c_str());
    followed_unit_name = "Drugi";
    ASSERT_EQ(game_->frames(3), 3);
    const float near_x = scroll_x;
    EXPECT_GT(flakes_in_view(), SNOW_LIMIT / 6);

    game_->tap(KEY_F7);
    ASSERT_TRUE(game_->frame());
    ASSERT_LT(scroll_x, near_x - 20000);  // the view went to the player
    EXPECT_GT(flakes_in_view(), SNOW_LIMIT / 6);
    ASSERT_EQ(game_->frames(100), 100);
    EXPECT_GT(flakes_in_view(), SNOW_LIMIT / 6);

    for (int tries = 0; tries < 50 && followed_unit_name != "Drugi"; ++tries) game_->tap(KEY_F5);
    ASSERT_EQ(followed_unit_name, "Drugi");
    ASSERT_TRUE(game_->frame());
    EXPECT_EQ(scroll_x, near_x);
    EXPECT_GT(flakes_in_view(), SNOW_LIMIT / 6);
}

}  // namespace
