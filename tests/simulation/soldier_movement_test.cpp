// The movement step on its own: contact flags and requests set by hand.
#include <gtest/gtest.h>

#include "core/world.h"

#include "simulation/soldiers/soldier_probes.h"
#include "simulation/soldiers/soldier_requests.h"
#include "simulation/soldiers/soldier_steps.h"

#include "tests/simulation/soldier_world.h"

namespace {

// The five contact flags move_soldier reads, set by hand here instead of probed from terrain; the
// case tables list them in the order ground, sunk, head, left, right.
struct Flags {
    int ground, sunk, head, left, right;
};

// Writes the flags into the shared globals that move_soldier reads, so each case sets all five
// again rather than keeping the previous case's values.
void set_flags(Flags f) {
    on_ground = f.ground;
    sunk = f.sunk;
    head_blocked = f.head;
    left_blocked = f.left;
    right_blocked = f.right;
}

// Each test starts from a default soldier record at (500, 500) in pose 0, after the soldier world
// is cleared.
class Movement : public ::testing::Test {
  protected:
    void SetUp() override {
        clear_soldier_world();
        soldier = SoldierRecord{};
        soldier.x = 500;
        soldier.y = 500;
        soldier.pose = 0;
    }
    SoldierRecord soldier;
};

TEST_F(Movement, OneStepFromTheFlagsAndRequests) {
    struct Case {
        const char* what;
        Flags flags;
        int move, jump;
        float speed;
        float x, y, new_speed, pose;
    };
    // Worked numbers: in the air, gravity adds 0.25 to the speed before the move, so 2 becomes
    // 2.25 and y becomes 502.25. On the ground the speed is kept (2 moves him 2). A blocked head
    // turns -4 into 1. Being sunk lifts him 1 and zeroes the speed. A jump (request exactly 1,
    // ground, no head) gives speed -5 and pose 4. A walk gives pose 1 to the right and 2 to the
    // left.
    const Case cases[] = {
        {"falls", {0, 0, 0, 0, 0}, 0, 0, 2, 500, 502.25f, 2.25f, 0},
        {"feet only: sinks on", {1, 0, 0, 0, 0}, 0, 0, 2, 500, 502, 2, 0},
        {"sunk: pushed up", {1, 1, 0, 0, 0}, 0, 0, 3, 500, 499, 0, 0},
        {"head: falls at once", {0, 0, 1, 0, 0}, 0, 0, -4, 500, 501, 1, 0},
        {"walks left", {1, 0, 0, 0, 0}, -1, 0, 0, 499, 500, 0, 2},
        {"walks right", {1, 0, 0, 0, 0}, +1, 0, 0, 501, 500, 0, 1},
        {"left wall", {1, 0, 0, 1, 0}, -1, 0, 0, 500, 500, 0, 0},
        {"right wall", {1, 0, 0, 0, 1}, +1, 0, 0, 500, 500, 0, 0},
        {"the other wall does not stop", {1, 0, 0, 0, 1}, -1, 0, 0, 499, 500, 0, 2},
        {"jumps", {1, 0, 0, 0, 0}, 0, 1, 0, 500, 495, -5, 4},
        {"jumps while walking", {1, 0, 0, 0, 0}, +1, 1, 0, 501, 495, -5, 4},
        {"no jump in the air", {0, 0, 0, 0, 0}, 0, 1, 0, 500, 500.25f, 0.25f, 0},
        {"no jump under rock", {1, 0, 1, 0, 0}, 0, 1, 0, 500, 501, 1, 0},
        {"jump needs exactly 1", {1, 0, 0, 0, 0}, 0, 2, 0, 500, 500, 0, 0},
        {"jump needs exactly 1 (100)", {1, 0, 0, 0, 0}, 0, 100, 0, 500, 500, 0, 0},
        {"sunk and jumping", {1, 1, 0, 0, 0}, 0, 1, 3, 500, 494, -5, 4},
        {"no cap without a parachute", {0, 0, 0, 0, 0}, 0, 0, 9, 500, 509.25f, 9.25f, 0},
    };
    // SetUp is called by hand so every case starts from the same soldier.
    for (const Case& c : cases) {
        SetUp();
        set_flags(c.flags);
        request_move = c.move;
        request_jump = c.jump;
        soldier.vertical_speed = c.speed;
        move_soldier(soldier);
        EXPECT_EQ(soldier.x, c.x) << c.what;
        EXPECT_EQ(soldier.y, c.y) << c.what;
        EXPECT_EQ(soldier.vertical_speed, c.new_speed) << c.what;
        EXPECT_EQ(soldier.pose, c.pose) << c.what;
    }
}

// With both walls blocked he neither moves nor has his pose reset, so the earlier pose 1 survives
// a left request.
TEST_F(Movement, BothWallsKeepThePreviousPose) {
    set_flags({1, 0, 0, 1, 1});
    soldier.pose = 1;
    request_move = -1;
    move_soldier(soldier);
    EXPECT_EQ(soldier.x, 500);
    EXPECT_EQ(soldier.pose, 1);
}

// 5.9 + 0.25 = 6.15 is capped to 6, and the move uses the capped value, giving y 506. An upward
// speed of -20 only gains gravity, giving -19.75.
TEST_F(Movement, AParachuteCapsTheFallSpeed) {
    soldier.has_parachute = 1;
    set_flags({0, 0, 0, 0, 0});
    soldier.vertical_speed = 5.9f;
    move_soldier(soldier);
    EXPECT_EQ(soldier.vertical_speed, 6);
    EXPECT_EQ(soldier.y, 506);
    // A jump's upward speed is not touched.
    soldier.vertical_speed = -20;
    move_soldier(soldier);
    EXPECT_EQ(soldier.vertical_speed, -19.75f);
}

// The loop does not call SetUp, so the map size and earlier positions carry over and each case
// sets its own position. Worked limits: x is held between 1 and 975 (1000 - 25). y is held between
// 1 and 768 (800 - 32), and reaching 768 sets on_ground.
TEST_F(Movement, TheWorldsEdgesHoldTheSoldier) {
    map_width = 1000;
    map_height = 800;
    struct Case {
        float x, y;
        float held_x, held_y;
        int ground;
    };
    const Case cases[] = {
        {0.5f, 100, 1, 100, 0},
        {980, 100, 975, 100, 0},
        {500, -7, 500, 1, 0},
        {500, 770, 500, 768, 1},
        {500, 768, 500, 768, 1},        // standing exactly on the bottom
                                        // edge is standing on ground
        {500, 767.5f, 500, 767.5f, 0},  // just above it he still falls
    };
    for (const Case& c : cases) {
        soldier.x = c.x;
        soldier.y = c.y;
        soldier.vertical_speed = 0;
        set_flags({0, 0, 0, 0, 0});
        move_soldier(soldier);
        EXPECT_EQ(soldier.x, c.held_x) << "at " << c.x << " " << c.y;
        // On the ground: no gravity.
        EXPECT_EQ(soldier.y, c.held_y + (c.ground ? 0 : 0.25f)) << "at " << c.x << " " << c.y;
        EXPECT_EQ(on_ground, c.ground);
    }
}

// The bottom edge ends a fall: whatever the speed, the soldier is left with
// his whole body inside the map and no speed downwards; a jump goes on.
TEST_F(Movement, TheBottomEdgeStopsTheFallAndKeepsTheBodyInside) {
    map_height = 800;
    struct Case {
        const char* what;
        float y, speed;
        int ground, jump;
        float new_y, new_speed;
    };
    // Speeds are applied and then the body is pushed back inside the map. From 790 with speed -3
    // he is held at 768 and rises to 765. A jump from the edge ends at 763 with speed -5.
    const Case cases[] = {
        {"falls onto the edge", 760, 20, 0, 0, 768, 0},
        {"falls onto the edge with feet on ground", 760, 20, 1, 0, 768, 0},
        {"held below the edge", 790, 70, 0, 0, 768, 0},
        {"lands exactly on the edge", 762, 5.75f, 0, 0, 768, 0},
        {"jumps from the edge", 768, 0, 0, 1, 763, -5},
        {"jumps from below the edge", 790, 70, 0, 1, 763, -5},
        {"rises past the edge from below", 790, -3, 0, 0, 765, -3},
    };
    for (const Case& c : cases) {
        SetUp();
        map_height = 800;
        set_flags({c.ground, 0, 0, 0, 0});
        request_jump = c.jump;
        soldier.y = c.y;
        soldier.vertical_speed = c.speed;
        move_soldier(soldier);
        EXPECT_EQ(soldier.y, c.new_y) << c.what;
        EXPECT_EQ(soldier.vertical_speed, c.new_speed) << c.what;
        // The invariant for every case: the 32-pixel-tall body ends inside the map.
        EXPECT_LE(soldier.y + 32, map_height) << c.what;
    }
    // Sliding down a ladder stops at the edge too.
    SetUp();
    map_height = 800;
    add_ladder(490, 600, 40, 300);
    set_flags({0, 0, 0, 0, 0});
    soldier.y = 768;
    // The ladder slide would take him 1 below the edge, yet he stays at 768 in pose 6.
    move_soldier(soldier);
    EXPECT_EQ(soldier.y, 768);
    EXPECT_EQ(soldier.pose, 6);
}

TEST_F(Movement, LaddersSlideClimbOrHoldByTheJumpRequest) {
    add_ladder(490, 400, 40, 300);
    struct Case {
        int jump, head;
        float y, pose;
    };
    // Gravity adds 0.25 first. A slide then adds 1 (501.25, pose 6) and a climb subtracts 1
    // (499.25, pose 5). A blocked head gives speed 1 and no ladder pose, ending at 501.
    const Case cases[] = {
        {0, 0, 501.25f, 6},  // slides: gravity then a pixel down
        {1, 0, 499.25f, 5},  // climbs
        {1, 1, 501, 0},      // the head stops the climb (and the fall)
        {2, 0, 500.25f, 0},  // any other wish does nothing
        {-1, 0, 500.25f, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        add_ladder(490, 400, 40, 300);
        set_flags({0, 0, c.head, 0, 0});
        request_jump = c.jump;
        move_soldier(soldier);
        EXPECT_EQ(soldier.y, c.y) << "jump " << c.jump << " head " << c.head;
        EXPECT_EQ(soldier.pose, c.pose) << "jump " << c.jump << " head " << c.head;
        // Any ladder pose also zeroes the vertical speed.
        if (c.pose != 0) {
            EXPECT_EQ(soldier.vertical_speed, 0);
        }
    }
}

// Ladders are checked in list order against a centre recomputed after each one acts. In the second
// setup the first ladder slides him to 501.25, which moves the centre to 517.25 and into the
// second ladder, so he reaches 502.25.
TEST_F(Movement, EachLadderHoldingTheCentreActsInTurn) {
    // Centre (512, 516) after the fall; two overlapping ladders slide twice.
    add_ladder(490, 400, 40, 300);
    add_ladder(500, 510, 40, 300);
    set_flags({0, 0, 0, 0, 0});
    move_soldier(soldier);
    EXPECT_EQ(soldier.y, 502.25f);
    // A ladder that holds the centre only after the one before it moved him.
    SetUp();
    add_ladder(490, 400, 40, 117);  // bottom at 517: holds y + 16 = 516.25
    add_ladder(490, 517, 40, 100);  // top at 517: holds it after the slide
    set_flags({0, 0, 0, 0, 0});
    move_soldier(soldier);
    EXPECT_EQ(soldier.y, 502.25f);
}

TEST_F(Movement, TheLadderMustStrictlyHoldTheCentre) {
    // The centre is (x + 12, y + 16) after the fall: (512, 516.25).
    struct Case {
        float lx, ly, lw, lh;
        bool holds;
    };
    // Every bound is strict. A centre x of 512 fails a ladder whose left edge is 512 or whose
    // right edge is 512. A centre y of 516.25 fails a ladder whose top or bottom is exactly
    // 516.25.
    const Case cases[] = {
        {511, 500, 10, 100, true},     {512, 500, 10, 100, false},    {502, 500, 10, 100, false},
        {500, 516.25f, 30, 10, false}, {500, 506.25f, 30, 10, false}, {500, 506.5f, 30, 10, true},
    };
    for (const Case& c : cases) {
        SetUp();
        add_ladder(c.lx, c.ly, c.lw, c.lh);
        set_flags({0, 0, 0, 0, 0});
        move_soldier(soldier);
        EXPECT_EQ(soldier.pose == 6, c.holds) << "ladder at " << c.lx << " " << c.ly;
    }
}

TEST_F(Movement, ARiderSitsAndAJumperDoesNot) {
    set_flags({1, 0, 0, 0, 0});
    struct Case {
        const char* riding_in;
        float pose;
    };
    // Only "Pilot" gives the seated pose 3; a single space and the empty string both leave pose 0.
    for (const Case c : {Case{"Pilot", 3}, Case{" ", 0}, Case{"", 0}}) {
        soldier.pose = 0;
        soldier.riding_in = c.riding_in;
        move_soldier(soldier);
        EXPECT_EQ(soldier.pose, c.pose) << '"' << c.riding_in << '"';
    }
    // Seated wins over a walk.
    soldier.riding_in = "Pilot";
    request_move = 1;
    move_soldier(soldier);
    EXPECT_EQ(soldier.pose, 3);
}

TEST_F(Movement, AnimationSpeedsByPose) {
    struct Case {
        float pose, frame, next;
    };
    // Poses 1 and 2 add 1 per step and poses 4 and 5 add 0.5. A frame that passes 9 wraps to 1,
    // while 9 itself stays (5 at 8.5 becomes 9). Poses 0, 3 and 6 do not advance.
    const Case cases[] = {
        {1, 3, 4}, {2, 8, 9},    {2, 9, 1}, {4, 3, 3.5f}, {5, 8.5f, 9},
        {5, 9, 1}, {4, 9.5f, 1}, {0, 5, 5}, {3, 5, 5},    {6, 5, 5},
    };
    for (const Case& c : cases) {
        SetUp();
        set_flags({1, 0, 0, 0, 0});
        soldier.pose = c.pose;
        soldier.anim_frame = c.frame;
        move_soldier(soldier);
        EXPECT_EQ(soldier.anim_frame, c.next) << "pose " << c.pose << " frame " << c.frame;
    }
}

// The camera moves only when free_camera is 0 and the soldier's name equals followed_unit_name. It
// is centred on (x + 17, y + 16) and shifted away from the mouse's offset from the screen centre,
// using unrounded halves such as 511.5.
TEST_F(Movement, TheCameraFollowsOnlyTheFollowedSoldierAndNotAFreeCamera) {
    screen_width = 1023;  // the halves are not rounded
    screen_height = 767;
    mouse_x = 100;
    mouse_y = 600;
    soldier.x = 10.25f;
    soldier.y = 20.5f;
    soldier.name = followed_unit_name = "Jan";
    set_flags({1, 0, 0, 0, 0});
    free_camera = 1;
    scroll_x = scroll_y = 7;
    move_soldier(soldier);
    EXPECT_EQ(scroll_x, 7);
    free_camera = 0;
    move_soldier(soldier);
    EXPECT_EQ(scroll_x, 511.5f - (10.25f + 17) - (100 - 511.5f));
    EXPECT_EQ(scroll_y, 383.5f - (20.5f + 16) - (600 - 383.5f));
    soldier.name = "Ktos";
    scroll_x = 7;
    move_soldier(soldier);
    EXPECT_EQ(scroll_x, 7);
    // The shared camera globals are left at these values rather than the 1023 x 767 screen and the
    // name set above.
    followed_unit_name = "Varnel";
    screen_width = 1024;
    screen_height = 768;
}

}  // namespace
