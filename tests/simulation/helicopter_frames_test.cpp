// The helicopter's body in real frames of the running game: the player's
// keys through the frame loop, a fall onto the ground, the world stopped.
#include <gtest/gtest.h>

#include "core/world.h"

#include "simulation/helicopters/helicopter_keys.h"

#include "tests/simulation/helicopter_world.h"
#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

namespace {

class HelicopterFrames : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_helicopter_world();
        mouse_button = 0;
    }
    HelicopterRecord& player_helicopter(const char* model) {
        HelicopterRecord& h = add_flying_helicopter(1000, 800, model, 1);
        h.pilot_name = player_name;
        return h;
    }
    GameHarness game;
};

TEST_F(HelicopterFrames, WHeldClimbsAndATiltsLeft) {
    HelicopterRecord& h = player_helicopter("Schweizer");
    game.key_down(KEY_HELI_UP);
    game.key_down(KEY_HELI_TILT_LEFT);
    ASSERT_EQ(game.frames(30), 30);
    EXPECT_LT(h.y, 800);
    EXPECT_LT(h.vertical_speed, 0);
    EXPECT_LT(h.horizontal_speed, 0);  // leaning left, it flies left
    EXPECT_EQ(h.tilt, -30);
    EXPECT_EQ(h.has_target, 1);
}

// A computer-less empty helicopter falls and rests on a rock floor, level
// and still.
TEST_F(HelicopterFrames, EmptyCobraFallsAndRestsOnRock) {
    HelicopterRecord& h = add_flying_helicopter(1000, 900, "cobra", 0);
    h.tilt = 8;
    h.horizontal_speed = 1.5f;
    add_rock_floor(1300);
    ASSERT_EQ(game.frames(200), 200);
    const float rest = h.y;
    EXPECT_GT(rest, 1300 - 128 - 40);
    EXPECT_LT(rest, 1300 - 128);
    ASSERT_EQ(game.frames(20), 20);
    EXPECT_EQ(h.y, rest);
    EXPECT_EQ(h.tilt, 0);
    EXPECT_EQ(h.horizontal_speed, 0);
}

TEST_F(HelicopterFrames, WaterLetsItFallThrough) {
    HelicopterRecord& h = add_flying_helicopter(1000, 900, "huey", 0);
    add_triangle(-2000, 1300, 6000, 1300, 2000, 4000, 4);
    ASSERT_EQ(game.frames(200), 200);
    EXPECT_GT(h.y, 1300);
}

TEST_F(HelicopterFrames, StoppedWorldIgnoresTheKeys) {
    HelicopterRecord& h = player_helicopter("cobra");
    simulation_running = 0;
    game.key_down(KEY_HELI_UP);
    game.key_down(KEY_HELI_TILT_RIGHT);
    game.key_down(KEY_HELI_REFILL);
    ASSERT_EQ(game.frames(10), 10);
    EXPECT_EQ(h.y, 800);
    EXPECT_EQ(h.tilt, 0);
    EXPECT_EQ(h.health, 100);
    EXPECT_EQ(h.vertical_speed, 0);
}

// Every helicopter whose pilot bears the player's name takes the keys,
// whatever its team.
TEST_F(HelicopterFrames, EveryHelicopterOfThePlayerTakesTheKeys) {
    HelicopterRecord& a = player_helicopter("huey");
    HelicopterRecord& b = add_flying_helicopter(2000, 800, "cobra", 3);
    b.pilot_name = player_name;
    game.key_down(KEY_HELI_FACE_LEFT);
    ASSERT_EQ(game.frames(2), 2);
    EXPECT_EQ(a.facing_left, 1);
    EXPECT_EQ(b.facing_left, 1);
}

}  // namespace
