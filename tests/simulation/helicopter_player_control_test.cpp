// The player's helicopter bindings, read through the real keyboard snapshot.
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/keyboard.h"

#include "core/world.h"

#include "simulation/helicopters/helicopter_keys.h"
#include "simulation/helicopters/helicopter_requests.h"
#include "simulation/helicopters/helicopter_steps.h"

#include "tests/simulation/helicopter_world.h"
#include "tests/support/game_harness.h"

namespace {

// SetUp gives the helicopter health 60 and tilt 5, which every expected value in the Binding table
// starts from, and resets mouse_button so no case inherits a click.
class HelicopterControl : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_helicopter_world();
        mouse_button = 0;
        heli.health = 60;
        heli.tilt = 5;
    }
    // One snapshot with these keys down (every other key up), the requests
    // cleared as the pass clears them, then the control step.
    void control_with(std::initializer_list<int> down) { control_with(std::vector<int>(down)); }
    void control_with(const std::vector<int>& down) {
        // Releasing the previous call's keys first makes each snapshot hold exactly the listed
        // keys. Without it, a key from an earlier call would still read as down.
        for (int code : held) pf::script_key_up(code);
        held = down;
        for (int code : held) pf::script_key_down(code);
        // The keyboard must be examined before the control step, which reads this snapshot rather
        // than the scripted key calls.
        pf::examine_keyboard();
        clear_helicopter_requests();
        control_player_helicopter(heli);
    }
    GameHarness game;
    HelicopterRecord heli;
    std::vector<int> held;
};

// keys and mouse are the input, with mouse copied into mouse_button, and facing_before is set on
// facing_left before the step. The remaining fields are the expected results.
struct Binding {
    const char* label;
    std::vector<int> keys;
    int mouse;
    int facing_before;
    // Expected after one step.
    int throttle;
    float tilt;
    int facing;
    int gun, rocket, guided;
    int health;
};

void PrintTo(const Binding& b, std::ostream* os) {
    *os << b.label;
}

class HelicopterBindings : public HelicopterControl,
                           public ::testing::WithParamInterface<Binding> {};

// Every case also checks that heli_exit stays 0 and that has_target is 1 after the step.
TEST_P(HelicopterBindings, SetTheRequestsAndTheRecord) {
    const Binding& b = GetParam();
    heli.facing_left = int8_t(b.facing_before);
    mouse_button = b.mouse;
    control_with(b.keys);
    EXPECT_EQ(heli_throttle, b.throttle);
    EXPECT_EQ(heli.tilt, b.tilt);
    EXPECT_EQ(heli.facing_left, b.facing);
    EXPECT_EQ(heli_fire_gun, b.gun);
    EXPECT_EQ(heli_fire_rocket, b.rocket);
    EXPECT_EQ(heli_fire_guided, b.guided);
    EXPECT_EQ(heli.health, b.health);
    EXPECT_EQ(heli_exit, 0);
    EXPECT_EQ(heli.has_target, 1);
}

constexpr int W = KEY_HELI_UP, S = KEY_HELI_DOWN, A = KEY_HELI_TILT_LEFT, D = KEY_HELI_TILT_RIGHT,
              Q = KEY_HELI_FACE_LEFT, E = KEY_HELI_FACE_RIGHT;

// Values relative to SetUp: A takes tilt 5 to 4, D takes it to 6, W gives throttle 1, S gives -1,
// W with S still gives -1, and F4 takes health 60 to 124.
INSTANTIATE_TEST_SUITE_P(
    Keys, HelicopterBindings,
    ::testing::Values(
        Binding{"Nothing", {}, 0, 0, 0, 5, 0, 0, 0, 0, 60},
        Binding{"WClimbs", {W}, 0, 0, 1, 5, 0, 0, 0, 0, 60},
        Binding{"SPushesDown", {S}, 0, 0, -1, 5, 0, 0, 0, 0, 60},
        Binding{"SWinsOverW", {W, S}, 0, 0, -1, 5, 0, 0, 0, 0, 60},
        Binding{"ATiltsLeft", {A}, 0, 0, 0, 4, 0, 0, 0, 0, 60},
        Binding{"DTiltsRight", {D}, 0, 0, 0, 6, 0, 0, 0, 0, 60},
        Binding{"AAndDCancel", {A, D}, 0, 0, 0, 5, 0, 0, 0, 0, 60},
        Binding{"QFacesLeft", {Q}, 0, 0, 0, 5, 1, 0, 0, 0, 60},
        Binding{"EFacesRight", {E}, 0, 1, 0, 5, 0, 0, 0, 0, 60},
        Binding{"EWinsOverQ", {Q, E}, 0, 1, 0, 5, 0, 0, 0, 0, 60},
        Binding{"LeftButtonFiresTheGun", {}, 1, 0, 0, 5, 0, 1, 0, 0, 60},
        // Both buttons held read as the right one.
        Binding{"RightButtonFiresRocketsOnly", {}, 2, 0, 0, 5, 0, 0, 1, 0, 60},
        Binding{"F4Refills", {KEY_HELI_REFILL}, 0, 0, 0, 5, 0, 0, 0, 0, 124},
        Binding{
            "SpaceAsksForAGuidedMissile", {KEY_HELI_GUIDED_MISSILE}, 0, 0, 0, 5, 0, 0, 0, 1, 60},
        Binding{"EnterHeldIsNoExit", {KEY_HELI_EXIT}, 0, 0, 0, 5, 0, 0, 0, 0, 60}),
    [](const auto& info) { return std::string(info.param.label); });

// The exit request comes on the release, not the press. Held gives 0, the first step after release
// gives 1, and a second released step gives 0 again.
TEST_F(HelicopterControl, EnterAsksToLeaveOncePerRelease) {
    control_with({KEY_HELI_EXIT});
    EXPECT_EQ(heli_exit, 0);
    control_with({});
    EXPECT_EQ(heli_exit, 1);
    control_with({});
    EXPECT_EQ(heli_exit, 0);
}

// The aim is the pointer less 16 on each axis, untouched by scroll: 300 − 16 = 284 and 200 − 16 =
// 184.
TEST_F(HelicopterControl, AimsSixteenPixelsUpAndLeftOfThePointerOnTheScreen) {
    scroll_x = 500;
    scroll_y = -70;
    mouse_x = 300;
    mouse_y = 200;
    control_with({});
    EXPECT_EQ(heli.aim_x, 284);
    EXPECT_EQ(heli.aim_y, 184);
}

// The HUD shows the health the frame began with; the refill shows next frame.
TEST_F(HelicopterControl, HudHealthIsTakenBeforeTheRefill) {
    // Starting viewer_health at 3 shows the step overwrites it with heli.health (60) before the
    // refill raises the health to 124.
    viewer_health = 3;
    control_with({KEY_HELI_REFILL});
    EXPECT_EQ(viewer_health, 60);
    EXPECT_EQ(heli.health, 124);
    control_with({KEY_HELI_REFILL});
    EXPECT_EQ(viewer_health, 124);
}

// Each held A subtracts 1, so 400 steps from 0 reach -400 with no clamp.
TEST_F(HelicopterControl, TiltHasNoLimit) {
    heli.tilt = 0;
    for (int i = 0; i < 400; ++i) control_with({A});
    EXPECT_EQ(heli.tilt, -400);
}

}  // namespace
