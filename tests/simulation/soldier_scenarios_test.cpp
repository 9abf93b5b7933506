// Scripted play on small worlds: the real game runs headless frame by frame
// and the soldier pass moves the soldiers through the terrain.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/mouse.h"

#include "core/numeric.h"
#include "core/world.h"

#include "simulation/soldiers/soldier_keys.h"

#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

namespace {

class SoldierScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_soldier_world();
        make_probe_images();
    }
    void run(int frames) { ASSERT_EQ(game.frames(frames), frames); }
    GameHarness game;
};

// Triangle floors are level at FLOOR; terrain pieces are 200 high at
// PIECE_Y with their ground from row 60 down, at GROUND.
constexpr float FLOOR = 1000;
constexpr float PIECE_Y = 800, GROUND = PIECE_Y + 60;

void add_ground_floor() {
    add_ground_piece(3, 0, PIECE_Y, 2000, 200, 60);
}

TEST_F(SoldierScenario, WalkingMovesOnePixelPerFrame) {
    add_ground_floor();
    SoldierRecord& s = add_soldier(500, landed_y_on_pixels(GROUND), "Varnel");
    game.key_down(KEY_WALK_RIGHT);
    run(37);
    EXPECT_EQ(s.x, 537);
    EXPECT_EQ(s.pose, 1);
    game.key_up(KEY_WALK_RIGHT);
    game.key_down(KEY_WALK_LEFT);
    run(50);
    EXPECT_EQ(s.x, 487);
    EXPECT_EQ(s.pose, 2);
    EXPECT_EQ(s.y, landed_y_on_pixels(GROUND));
    EXPECT_EQ(s.vertical_speed, 0);
    // Both held: D is read last and wins.
    game.key_down(KEY_WALK_RIGHT);
    run(5);
    EXPECT_EQ(s.x, 492);
}

TEST_F(SoldierScenario, AFallGainsGravityEachFrameAndStopsOnATriangle) {
    add_rock_floor(FLOOR);
    SoldierRecord& s = add_soldier(500, 600);
    for (int frame = 1; frame <= 20; ++frame) {
        ASSERT_TRUE(game.frame());
        EXPECT_FLOAT_EQ(s.vertical_speed, 0.25f * frame);
        EXPECT_FLOAT_EQ(s.y, 600 + 0.25f * frame * (frame + 1) / 2);
    }
    run(60);
    // From here on he stays on the side, however it rounds.
    for (int frame = 0; frame < 200; ++frame) {
        ASSERT_TRUE(game.frame());
        ASSERT_GE(to_int32(s.y), highest_y_on_triangle(FLOOR));
        ASSERT_LE(to_int32(s.y), lowest_y_on_triangle(FLOOR));
        ASSERT_LT(s.vertical_speed, 1);
    }
}

TEST_F(SoldierScenario, AFallStopsOnTheGroundPixelsOfATerrainPiece) {
    add_ground_floor();
    SoldierRecord& s = add_soldier(450, 700);
    run(5);
    EXPECT_FLOAT_EQ(s.vertical_speed, 1.25f);  // the clear rows do not hold him
    run(100);
    EXPECT_EQ(s.vertical_speed, 0);
    EXPECT_EQ(to_int32(s.y), landed_y_on_pixels(GROUND));
    const float y = s.y;
    run(20);
    EXPECT_EQ(s.y, y);
}

TEST_F(SoldierScenario, TheProbesAreTakenOnTheScreenRoundedEachOnItsOwn) {
    // The view held at scroll -1 (the clamp's value for a view at the map's
    // top): the piece at 800.5 lies at 799.5 on the screen and rounds to 800,
    // the probe images lie at whole pixels, so the ground is a pixel lower
    // than the piece's own position says.
    add_ground_piece(3, 0, PIECE_Y + 0.5f, 2000, 200, 60);
    SoldierRecord& s = add_soldier(500, 700);
    run(100);
    ASSERT_EQ(scroll_y, -1);
    EXPECT_EQ(s.y, landed_y_on_pixels(GROUND + 1));
}

TEST_F(SoldierScenario, WaterNeitherCarriesNorStops) {
    add_triangle(-2000, FLOOR, 6000, FLOOR, 2000, FLOOR + 3000, 3);
    add_triangle(540, 0, 540, 1900, 2000, 1900, 5);  // a water wall on the right
    SoldierRecord& s = add_soldier(500, highest_y_on_triangle(FLOOR), "Varnel");
    game.key_down(KEY_WALK_RIGHT);
    run(60);
    EXPECT_EQ(s.x, 560);
    EXPECT_GT(s.y, FLOOR);
    EXPECT_FLOAT_EQ(s.vertical_speed, 0.25f * 60);
}

TEST_F(SoldierScenario, ClimbsAOnePixelStepOfGroundPixels) {
    add_ground_floor();
    // One more row of ground from x = 560 on (piece x 0).
    add_ground_piece(4, 560, PIECE_Y - 1, 1000, 200, 60);
    SoldierRecord& s = add_soldier(500, landed_y_on_pixels(GROUND), "Varnel");
    game.key_down(KEY_WALK_RIGHT);
    run(100);
    EXPECT_EQ(s.x, 600);
    EXPECT_EQ(s.y, landed_y_on_pixels(GROUND - 1));
}

TEST_F(SoldierScenario, ClimbsAOnePixelStepOfRock) {
    add_rock_floor(FLOOR);
    add_triangle(560, FLOOR - 1, 6000, FLOOR - 1, 6000, FLOOR + 10);
    SoldierRecord& s = add_soldier(500, highest_y_on_triangle(FLOOR), "Varnel");
    game.key_down(KEY_WALK_RIGHT);
    float lowest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        ASSERT_TRUE(game.frame());
        if (s.x > 600) lowest = std::max(lowest, s.y);
    }
    // The level sides block a step now and then, the step never does.
    EXPECT_GT(s.x, 640);
    EXPECT_LE(to_int32(lowest), lowest_y_on_triangle(FLOOR - 1));
}

TEST_F(SoldierScenario, AWallOfGroundPixelsStopsTheWalk) {
    add_ground_floor();
    // Solid columns from x = 565 on, up to the top of the piece.
    add_ground_piece(4, 565, PIECE_Y - 100, 300, 300, 0);
    SoldierRecord& s = add_soldier(500, landed_y_on_pixels(GROUND), "Varnel");
    game.key_down(KEY_WALK_RIGHT);
    run(100);
    // The right probe image at x + 24 reaches the first column.
    EXPECT_EQ(s.x + 24, 565);
    EXPECT_EQ(s.y, landed_y_on_pixels(GROUND));
}

TEST_F(SoldierScenario, AWallOfRockStopsTheWalk) {
    add_rock_floor(FLOOR);
    // Upright inner sides to each side of the soldier.
    const float left_wall = 460, right_wall = 565;
    add_triangle(right_wall, 0, right_wall, FLOOR + 5, right_wall + 3000, FLOOR + 5);
    add_triangle(left_wall, 0, left_wall, FLOOR + 5, left_wall - 3000, FLOOR + 5);
    SoldierRecord& s = add_soldier(500, highest_y_on_triangle(FLOOR), "Varnel");
    game.key_down(KEY_WALK_RIGHT);
    run(100);
    // An upright side never counts in the crossing test; the right probe's
    // points at x + 24 are the first inside the wall.
    EXPECT_EQ(s.x + 24, right_wall + 1);
    game.key_up(KEY_WALK_RIGHT);
    game.key_down(KEY_WALK_LEFT);
    run(150);
    EXPECT_EQ(s.x - 1, left_wall - 1);
}

TEST_F(SoldierScenario, JumpsFromTheGroundButNotUnderALowCeiling) {
    add_ground_floor();
    SoldierRecord& s = add_soldier(500, landed_y_on_pixels(GROUND), "Varnel");
    game.key_down(KEY_JUMP);
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(s.vertical_speed, -5);
    EXPECT_EQ(s.y, landed_y_on_pixels(GROUND) - 5);
    EXPECT_EQ(s.pose, 4);
    game.key_up(KEY_JUMP);
    run(100);
    EXPECT_EQ(s.y, landed_y_on_pixels(GROUND));

    // Rock down to just below the head line: the head point lies inside, so
    // he is held down instead, even when that pushes him a pixel lower.
    add_triangle(-2000, s.y + 3, 6000, s.y + 3, 2000, s.y - 3000);
    s.pose = 0;
    s.anim_frame = 0;
    game.key_down(KEY_JUMP);
    for (int frame = 0; frame < 10; ++frame) {
        ASSERT_TRUE(game.frame());
        EXPECT_EQ(s.pose, 0);
        EXPECT_GE(s.vertical_speed, 0);
    }
}

TEST_F(SoldierScenario, ClimbsAndSlidesALadderInTheAir) {
    add_ladder(480, 200, 60, 1400);
    SoldierRecord& s = add_soldier(500, 800, "Varnel");
    run(8);
    EXPECT_FLOAT_EQ(s.y, 800 + 1.25f * 8);
    EXPECT_EQ(s.pose, 6);
    EXPECT_EQ(s.vertical_speed, 0);
    game.key_down(KEY_JUMP);
    run(8);
    EXPECT_FLOAT_EQ(s.y, 810 - 0.75f * 8);
    EXPECT_EQ(s.pose, 5);
}

TEST_F(SoldierScenario, AParachuteCapsTheFall) {
    SoldierRecord& with = add_soldier(500, 10);
    with.has_parachute = 1;
    SoldierRecord& without = add_soldier(800, 10);
    run(40);
    EXPECT_EQ(with.vertical_speed, max_fall_speed);
    EXPECT_FLOAT_EQ(without.vertical_speed, 0.25f * 40);
    const float y = with.y;
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(with.y, y + 6);
}

// A long fall onto the bottom edge of a map without ground: the soldier is
// never left below the map, so the next frame never draws him there; he
// stands on the edge with no speed, and he can jump from it.
TEST_F(SoldierScenario, TheBottomEdgeOfTheMapIsGround) {
    map_height = 10000;
    SoldierRecord& s = add_soldier(500, 100, "Varnel");
    int frames_on_edge = 0;
    for (int frame = 0; frame < 400; ++frame) {
        ASSERT_TRUE(game.frame());
        ASSERT_LE(s.y + 32, map_height) << "frame " << frame;
        if (s.y + 32 == map_height) {
            ++frames_on_edge;
            ASSERT_EQ(s.vertical_speed, 0) << "frame " << frame;
        }
    }
    EXPECT_GT(frames_on_edge, 100);
    EXPECT_EQ(s.y, map_height - 32);
    game.key_down(KEY_JUMP);
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(s.vertical_speed, -jump_speed);
    EXPECT_EQ(s.y, map_height - 32 - jump_speed);
    EXPECT_EQ(s.pose, 4);
    game.key_up(KEY_JUMP);
    run(60);
    EXPECT_EQ(s.y, map_height - 32);
    EXPECT_EQ(s.vertical_speed, 0);
}

// A 20 x 1 pixel triangle whose corners' truncated mean lies across its long
// side once held every soldier above and to the left of it in mid-air; far
// away from it the player falls and walks as in the open.
TEST_F(SoldierScenario, AFarSliverNeitherHoldsNorStopsTheSoldier) {
    add_triangle(3000, 1000, 3010, 1001, 3020, 1001);
    SoldierRecord& s = add_soldier(1000, 300, "Varnel");
    game.key_down(KEY_WALK_RIGHT);
    for (int frame = 1; frame <= 20; ++frame) {
        ASSERT_TRUE(game.frame());
        EXPECT_EQ(s.x, 1000 + frame);
        EXPECT_FLOAT_EQ(s.vertical_speed, 0.25f * frame);
        EXPECT_FLOAT_EQ(s.y, 300 + 0.25f * frame * (frame + 1) / 2);
    }
    EXPECT_EQ(s.pose, 1);
}

TEST_F(SoldierScenario, TheMapsSidesHoldTheSoldierIn) {
    add_ground_floor();
    map_width = 1000;
    SoldierRecord& left = add_soldier(3, landed_y_on_pixels(GROUND), "Varnel");
    SoldierRecord& right = add_soldier(990, landed_y_on_pixels(GROUND));
    game.key_down(KEY_WALK_LEFT);
    run(10);
    EXPECT_EQ(left.x, 0);  // put back to 1, then the step of that frame
    EXPECT_EQ(right.x, 975);
}

TEST_F(SoldierScenario, RequestsAreClearedForEachSoldier) {
    add_ground_floor();
    SoldierRecord& player = add_soldier(500, landed_y_on_pixels(GROUND), "Varnel");
    SoldierRecord& after = add_soldier(900, landed_y_on_pixels(GROUND), "Bystander");
    game.key_down(KEY_WALK_RIGHT);
    game.key_down(KEY_JUMP);
    run(3);
    EXPECT_EQ(player.x, 503);
    EXPECT_LT(player.y, landed_y_on_pixels(GROUND));
    EXPECT_EQ(after.x, 900);
    EXPECT_EQ(after.y, landed_y_on_pixels(GROUND));
}

TEST_F(SoldierScenario, NothingHappensWhileTheWorldIsStopped) {
    SoldierRecord& s = add_soldier(500, 100, "Varnel");
    s.health = 5;
    simulation_running = 0;
    game.key_down(KEY_REFILL);
    game.key_down(KEY_WALK_RIGHT);
    run(5);
    EXPECT_EQ(s.x, 500);
    EXPECT_EQ(s.y, 100);
    EXPECT_EQ(s.health, 5);
}

TEST_F(SoldierScenario, TheCameraFollowsTheFollowedSoldierBeforeHeMoves) {
    free_camera = 0;
    map_width = 100000;
    map_height = 100000;
    SoldierRecord& s = add_soldier(3000, 5000, "Varnel");
    pf::move_mouse(700, 300);
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(scroll_x, 512 - (3000 + 17) - (700 - 512));
    EXPECT_EQ(scroll_y, 384 - (5000 + 16) - (300 - 384));
    EXPECT_EQ(s.y, 5000.25f);
}

TEST_F(SoldierScenario, AnUndrivenWalkPlaysOnToFrameNineAndThenStands) {
    add_ground_floor();
    SoldierRecord& s = add_soldier(500, landed_y_on_pixels(GROUND), "Varnel");
    game.key_down(KEY_WALK_RIGHT);
    run(12);  // frames 1 to 9, then 1, 2, 3
    EXPECT_EQ(s.anim_frame, 3);
    game.key_up(KEY_WALK_RIGHT);
    run(6);  // frames 4 to 9 without steps
    EXPECT_EQ(s.x, 512);
    EXPECT_EQ(s.anim_frame, 9);
    EXPECT_EQ(s.pose, 1);
    run(1);
    EXPECT_EQ(s.pose, 0);
    EXPECT_EQ(s.anim_frame, 9);
}

class LethalBlast : public SoldierScenario, public ::testing::WithParamInterface<uint64_t> {};

// The player takes the shotgun (key 4), waits out its cool-down with the
// button held and fires point-blank at a dying soldier beside him. Ten
// pellets take 0 to 300 together, mostly more than the 129 that his int8
// health can lose from 1: whatever the draws, he dies and leaves his corpse.
TEST_P(LethalBlast, AShotgunBlastAtPointBlankKillsADyingSoldier) {
    add_ground_floor();
    clear_list(bullet_list);
    clear_list(corpse_list);
    scroll_y = -400;
    const float y = landed_y_on_pixels(GROUND);
    // Team 3: with nobody of another team before him he would win at once.
    SoldierRecord& player = add_soldier(500, y, "Varnel", 3);
    player.has_shotgun = 1;
    player.weapon_ready = 100;  // empty-handed, ready to take a gun
    SoldierRecord& dying = add_soldier(520, y, "Cywil", 0);
    dying.health = 1;
    // The pointer level with the gun, far to the right.
    pf::move_mouse(900 - 16, to_int32(y + 26 + scroll_y) - 16);
    pf::seed_random(GetParam());
    game.tap(KEY_WEAPON_1 + 3);
    ASSERT_EQ(player.weapon, 4);
    pf::script_mouse_button(1, true);
    for (int frame = 0; frame < 120 && count_list(corpse_list) == 0; ++frame)
        ASSERT_TRUE(game.frame());
    pf::script_mouse_button(1, false);
    ASSERT_EQ(count_list(soldier_list), 1);
    EXPECT_EQ(soldier_list.begin()->name, "Varnel");
    ASSERT_EQ(count_list(corpse_list), 1);
    EXPECT_EQ(corpse_list.begin()->x, 520);
}

INSTANTIATE_TEST_SUITE_P(Draws, LethalBlast, ::testing::Values(1, 2, 3, 4, 5, 6),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
