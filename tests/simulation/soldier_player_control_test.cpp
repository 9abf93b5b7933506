// The player's bindings, read through the real keyboard snapshot.
#include <gtest/gtest.h>
#include <initializer_list>

#include "platform/headless.h"
#include "platform/keyboard.h"

#include "core/world.h"

#include "simulation/soldiers/soldier_keys.h"
#include "simulation/soldiers/soldier_requests.h"
#include "simulation/soldiers/soldier_steps.h"

#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

namespace {

// The fixture drives one SoldierRecord that it holds itself, which is never added to the soldier
// list. Each step scripts a keyboard snapshot and then calls control_player_soldier on that record
// directly.
class PlayerControl : public ::testing::Test {
  protected:
    // The harness has to be running before the world is cleared. mouse_button is reset so that a
    // button left pressed by the fire test cannot fire in the next test.
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_soldier_world();
        mouse_button = 0;
    }
    // One snapshot with these keys down (and every other key up), then the
    // control step.
    void control_with(std::initializer_list<int> down) {
        // The keys held by the previous call are lifted first. So every key missing from `down`
        // reads as up, and a key that was held and now is missing reads as released in this
        // snapshot.
        for (int code : held) pf::script_key_up(code);
        held.assign(down.begin(), down.end());
        for (int code : held) pf::script_key_down(code);
        // This takes all the scripted key changes as one snapshot. Without it, the control step
        // would still read the previous frame's keys.
        pf::examine_keyboard();
        control_player_soldier(soldier);
    }
    // Down in one snapshot, up in the next: the second step sees the releases.
    void release(std::initializer_list<int> keys) {
        control_with(keys);
        control_with({});
    }
    GameHarness game;
    SoldierRecord soldier;
    std::vector<int> held;
};

// The refill works while F4 is held and does nothing on release: health set to 7 afterwards stays
// 7.
TEST_F(PlayerControl, F4RefillsEverythingWhileHeld) {
    soldier.health = -3;
    soldier.rockets = 1;
    control_with({KEY_REFILL});
    EXPECT_EQ(soldier.health, 100);
    EXPECT_EQ(soldier.rockets, 100);
    EXPECT_EQ(soldier.guided_missiles, 100);
    EXPECT_EQ(soldier.grenades, 100);
    EXPECT_EQ(soldier.has_machine_gun, 1);
    EXPECT_EQ(soldier.has_shotgun, 1);
    EXPECT_EQ(soldier.has_pistol, 1);
    EXPECT_EQ(soldier.has_rifle, 1);
    soldier.health = 7;
    control_with({});
    EXPECT_EQ(soldier.health, 7);
}

// The control step only sets requests and never clears them, so each case starts from zero.
TEST_F(PlayerControl, MovementKeysSetTheRequests) {
    struct Case {
        std::initializer_list<int> keys;
        int move, jump;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {{KEY_WALK_LEFT}, -1, 0},
        {{KEY_WALK_RIGHT}, +1, 0},
        {{KEY_WALK_LEFT, KEY_WALK_RIGHT}, +1, 0},  // D is read after A
        {{KEY_JUMP, KEY_WALK_LEFT}, -1, 1},
        {{KEY_S}, 0, 0},
    };
    for (const Case& c : cases) {
        request_move = 0;  // the pass clears these before the control step
        request_jump = 0;
        control_with(c.keys);
        EXPECT_EQ(request_move, c.move);
        EXPECT_EQ(request_jump, c.jump);
    }
}

// request_fire starts at 1 and is overwritten on every step: button 1 gives 1, buttons 0 and 2
// give 0. has_target becomes 1 whatever the button.
TEST_F(PlayerControl, TheLeftButtonFiresAndTheAimAlwaysCounts) {
    struct Case {
        int button, fire;
    };
    for (const Case c : {Case{1, 1}, Case{0, 0}, Case{2, 0}}) {
        request_fire = 1;
        soldier.has_target = 0;
        mouse_button = c.button;
        control_with({});
        EXPECT_EQ(request_fire, c.fire) << "button " << c.button;
        EXPECT_EQ(soldier.has_target, 1);
    }
}

// The aim is the pointer minus the scroll, plus 16 on each axis: 100 - (-40.5) + 16 = 156.5 and
// 700 - 12.25 + 16 = 703.75.
TEST_F(PlayerControl, TheAimIsThePointerInWorldCoordinates) {
    mouse_x = 100;
    mouse_y = 700;
    scroll_x = -40.5f;
    scroll_y = 12.25f;
    control_with({});
    EXPECT_EQ(soldier.aim_x, 100 + 40.5f + 16);
    EXPECT_EQ(soldier.aim_y, 700 - 12.25f + 16);
}

// A seat is left, and boarding asked for, only on the release: while the key is held request_board
// stays 0 and riding_in is untouched. On foot ("") the release asks to board; in a seat ("Pilot"
// or " ") it empties riding_in and asks nothing.
TEST_F(PlayerControl, EnterBoardsOnFootAndLeavesASeat) {
    struct Case {
        const char* riding_in;
        int board;
    };
    for (const Case c : {Case{"", 1}, Case{"Pilot", 0}, Case{" ", 0}}) {
        request_board = 1;
        soldier.riding_in = c.riding_in;
        control_with({KEY_BOARD});
        EXPECT_EQ(request_board, 0);  // held is not released
        EXPECT_EQ(soldier.riding_in, c.riding_in);
        control_with({});
        EXPECT_EQ(request_board, c.board) << '"' << c.riding_in << '"';
        EXPECT_EQ(soldier.riding_in, "");
        control_with({});  // reported once
        EXPECT_EQ(request_board, 0);
    }
}

// KEY_WEAPON_1 + n selects weapon n + 1. request_select is 1 only on the step that sees the
// release, while request_weapon keeps its value afterwards.
TEST_F(PlayerControl, DigitReleasesSelectAWeaponAndTheLastInOrderWins) {
    struct Case {
        std::initializer_list<int> keys;
        int weapon;
    };
    const int one = KEY_WEAPON_1;
    const Case cases[] = {
        {{one + 1}, 2}, {{one + 1, one + 4}, 5},       // "2" and "5"
        {{one + 6}, 7}, {{KEY_WEAPON_0, one + 6}, 0},  // "0" is read after "7"
        {{one}, 1},
    };
    for (const Case& c : cases) {
        request_weapon = -1;
        release(c.keys);
        EXPECT_EQ(request_weapon, c.weapon);
        EXPECT_EQ(request_select, 1);
        control_with({});
        EXPECT_EQ(request_select, 0);
        EXPECT_EQ(request_weapon, c.weapon);  // kept for good
    }
    // "8" and "9" select nothing.
    release({9, 10});
    EXPECT_EQ(request_select, 0);
}

// Both press and release are scripted before a single snapshot. That snapshot still reports the
// release, so a tap shorter than a frame boards and selects exactly once.
TEST_F(PlayerControl, TapsQuickerThanAFrameBoardAndSelectOnce) {
    for (int code : {KEY_BOARD, KEY_WEAPON_1 + 2}) {
        pf::script_key_down(code);
        pf::script_key_up(code);
    }
    request_weapon = -1;
    pf::examine_keyboard();
    control_player_soldier(soldier);
    EXPECT_EQ(request_board, 1);
    EXPECT_EQ(request_weapon, 3);
    EXPECT_EQ(request_select, 1);
    control_with({});
    EXPECT_EQ(request_board, 0);
    EXPECT_EQ(request_select, 0);
}

// Through the pass: every soldier named player_name takes the keys; the
// others do not.
TEST_F(PlayerControl, EverySoldierNamedLikeThePlayerTakesTheKeys) {
    // This runs the whole pass through game.frames. Both soldiers named "Varnel" walk left one
    // pixel per frame (500 to 496 and 900 to 896 over 4 frames) and are refilled to 100. "Jan"
    // keeps both his x and his health of 3.
    make_probe_images();
    SoldierRecord& first = add_soldier(500, 100, "Varnel");
    SoldierRecord& other = add_soldier(700, 100, "Jan");
    SoldierRecord& second = add_soldier(900, 100, "Varnel");
    first.health = second.health = other.health = 3;
    game.key_down(KEY_REFILL);
    game.key_down(KEY_WALK_LEFT);
    ASSERT_EQ(game.frames(4), 4);
    EXPECT_EQ(first.x, 496);
    EXPECT_EQ(second.x, 896);
    EXPECT_EQ(other.x, 700);
    EXPECT_EQ(first.health, 100);
    EXPECT_EQ(second.health, 100);
    EXPECT_EQ(other.health, 3);
}

}  // namespace
