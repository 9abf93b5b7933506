// Smoke puffs and explosions: their steps and their ends, and the four
// effects standing still while the world is stopped.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

#include "platform/clock.h"

#include "core/world.h"

#include "simulation/passes.h"

#include "tests/simulation/effects_world.h"
#include "tests/support/game_harness.h"

namespace {

// Quiet NaN and infinity give a puff a position that no screen edge test can place, as a puff read
// from a file might have.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

class Effects : public ::testing::Test {
  protected:
    // Each test starts from a running game with the effect lists emptied, so counts like
    // count_list(smoke_list) see only what the test adds.
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_effects_world();
    }
    GameHarness game;
};

// The parameter is the life a puff is created with.
class SmokeLife : public Effects, public ::testing::WithParamInterface<int> {};

// A puff of life L stays through steps 1 to L, its life falling by one per step, and is removed in
// step L + 1; with life 0 it goes in the very first update.
TEST_P(SmokeLife, APuffWithLifeLGoesInItsStepLPlusOne) {
    const int life = GetParam();
    add_smoke(500, 500, life);
    for (int step = 1; step <= life; ++step) {
        update_smoke();
        ASSERT_EQ(count_list(smoke_list), 1) << "step " << step;
        // With life 25, after step 3 the puff holds 22.
        EXPECT_EQ(smoke_list.begin()->life, life - step);
    }
    update_smoke();
    EXPECT_EQ(count_list(smoke_list), 0);
}

INSTANTIATE_TEST_SUITE_P(Lives, SmokeLife, ::testing::Values(0, 1, 25, 37, 127));

TEST_F(Effects, SmokeDriftsByOneSidewaysAndOneUpwardNumberEachInListOrder) {
    add_smoke(500, 500, 50);
    add_smoke(600, 400, 50);
    // Seeding the same value before the updates and before the replay makes both read the same
    // draws; the replay takes x then y for puff 0, then for puff 1, in every step, so the
    // positions match only if update_smoke draws in that order.
    pf::seed_random(21);
    for (int step = 0; step < 10; ++step) update_smoke();
    pf::seed_random(21);
    float x[2] = {500, 600}, y[2] = {500, 400};
    for (int step = 0; step < 10; ++step)
        for (int i = 0; i < 2; ++i) {
            x[i] = x[i] + float(pf::random(2)) - 1;
            y[i] = y[i] - float(pf::random(2));
        }
    ASSERT_EQ(count_list(smoke_list), 2);
    // Exact float equality holds because the replay does the same float operations on the same
    // values in the same order.
    EXPECT_EQ(select_element(smoke_list, 0)->x, x[0]);
    EXPECT_EQ(select_element(smoke_list, 0)->y, y[0]);
    EXPECT_EQ(select_element(smoke_list, 1)->x, x[1]);
    EXPECT_EQ(select_element(smoke_list, 1)->y, y[1]);
}

// The camera shows the world from (300, 200) to (1324, 968): a drift of one
// pixel sideways and up to two upwards cannot bring these puffs back.
struct ViewCase {
    const char* name;
    float x, y;
    bool gone;
};

void PrintTo(const ViewCase& c, std::ostream* out) {
    *out << c.name;
}

class SmokeAndView : public Effects, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(SmokeAndView, APuffOffTheScreenGoesAtOnceWithLifeLeft) {
    // The edge cases below are worked out for a 1024 by 768 screen; with another size they would
    // test the wrong pixels.
    ASSERT_EQ(screen_width, 1024);
    ASSERT_EQ(screen_height, 768);
    // Scrolling by -300 and -200 puts the view from (300, 200) to 300 + 1024 = 1324 and 200 + 768
    // = 968.
    scroll_x = -300;
    scroll_y = -200;
    // A life of 100 leaves the view as the only way the puff can go in one step.
    add_smoke(GetParam().x, GetParam().y, 100);
    update_smoke();
    EXPECT_EQ(count_list(smoke_list), GetParam().gone ? 0 : 1);
}

// Each pair sits a few pixels either side of an edge: against the right edge at 1324, a puff at
// 1322 stays and one at 1326 goes.
INSTANTIATE_TEST_SUITE_P(Edges, SmokeAndView,
                         ::testing::Values(ViewCase{"InTheMiddle", 800, 600, false},
                                           ViewCase{"InsideTheRightEdge", 1322, 600, false},
                                           ViewCase{"BeyondTheRightEdge", 1326, 600, true},
                                           ViewCase{"InsideTheBottomEdge", 800, 968, false},
                                           ViewCase{"BelowTheBottomEdge", 800, 971, true},
                                           ViewCase{"InsideTheTopEdge", 800, 203, false},
                                           ViewCase{"AboveTheTopEdge", 800, 199, true},
                                           ViewCase{"InsideTheLeftEdge", 302, 600, false},
                                           ViewCase{"BeyondTheLeftEdge", 298, 600, true}));

TEST_F(Effects, SmokeLeftBehindByTheCameraGoes) {
    add_smoke(500, 500, 100);
    update_smoke();
    ASSERT_EQ(count_list(smoke_list), 1);
    // Moving the camera 2000 to the left leaves the puff far outside the view on the next update,
    // though it was inside on the first.
    scroll_x -= 2000;
    update_smoke();
    EXPECT_EQ(count_list(smoke_list), 0);
}

// A puff read from a file with NaN or infinity goes in its first step; it
// still takes its two numbers, so the puffs after it drift as they would.
TEST_F(Effects, SmokeAtNoFinitePositionGoesAndLeavesTheOthersTheirNumbers) {
    // Each pair makes just one coordinate non-finite; the list is cleared each pass so only that
    // case's two puffs are counted.
    for (const auto& [x, y] :
         std::vector<std::pair<float, float>>{{NaN, 500}, {500, NaN}, {INF, 500}, {500, -INF}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        clear_list(smoke_list);
        add_smoke(x, y, 100);
        add_smoke(500, 500, 100);
        pf::seed_random(8);
        update_smoke();
        pf::seed_random(8);
        // These two discarded draws are the ones the non-finite puff still takes; the next two are
        // the finite puff's.
        pf::random(2), pf::random(2);
        const float expected_x = 500 + float(pf::random(2)) - 1;
        const float expected_y = 500 - float(pf::random(2));
        ASSERT_EQ(count_list(smoke_list), 1);
        EXPECT_EQ(smoke_list.begin()->x, expected_x);
        EXPECT_EQ(smoke_list.begin()->y, expected_y);
    }
}

struct FramesCase {
    const char* name;
    int frame;  // as made or read from a file
    int steps;  // until the record goes
};

void PrintTo(const FramesCase& c, std::ostream* out) {
    *out << c.name;
}

class ExplosionFrames : public Effects, public ::testing::WithParamInterface<FramesCase> {};

// The frame goes up by one per update and the record is removed by the update that would bring it
// to 9; from frame 0 that is the ninth update.
TEST_P(ExplosionFrames, StepOneFrameAtATimeAndTheRecordGoesAtTheNinth) {
    const FramesCase& c = GetParam();
    add_explosion(300, 300, c.frame);
    int frame = c.frame;
    for (int step = 1; step < c.steps; ++step) {
        update_explosions();
        // The cast wraps as an int8 does, so 127 + 1 gives -128, matching the stored frame.
        frame = int8_t(frame + 1);
        ASSERT_EQ(count_list(explosion_list), 1) << "step " << step;
        ASSERT_EQ(explosion_list.begin()->frame, frame);
    }
    update_explosions();
    EXPECT_EQ(count_list(explosion_list), 0);
}

// From 127: one step to -128, 136 more up to 8, then the removing step, 1 + 136 + 1 = 138; from 9,
// 118 steps to 127 and then the same 137 more give 256.
INSTANTIATE_TEST_SUITE_P(Frames, ExplosionFrames,
                         ::testing::Values(FramesCase{"New", 0, 9}, FramesCase{"AtFrame8", 8, 1},
                                           // an int8 past 9 comes back only after wrapping
                                           FramesCase{"AtFrame9", 9, 256},
                                           FramesCase{"AtFrame10", 10, 255},
                                           FramesCase{"At127", 127, 138},
                                           FramesCase{"AtMinus128", -128, 137}));

TEST_F(Effects, OnlyTheExplosionsReachingTheNinthFrameGo) {
    // Each explosion's x is its frame, so the survivors can be told apart; the three at frame 8
    // reach 9 in one update.
    for (int frame : {8, 0, 8, 3, 8}) add_explosion(float(frame), 0, frame);
    update_explosions();
    std::vector<int> left;
    // Reading the frames in list order also checks that removal keeps the order of the records
    // left: 0 becomes 1 and 3 becomes 4.
    for (const ExplosionRecord& e : explosion_list) left.push_back(e.frame);
    EXPECT_EQ(left, (std::vector<int>{1, 4}));
}

// Through the frame loop: nothing changes while the world is stopped, and
// every effect takes one step a frame while it runs.
TEST_F(Effects, TheFourEffectsStandStillWhileTheWorldIsStopped) {
    BloodDropRecord& drop = add_drop(2000, 100, 270, 0);
    CorpseRecord& corpse = add_corpse(2000, 100);
    SmokeRecord& puff = add_smoke(500, 500, 50);
    ExplosionRecord& explosion = add_explosion(300, 300, 0);
    // With the world stopped, game.frames still runs all four frames but no effect may move, age
    // or bleed.
    simulation_running = 0;
    ASSERT_EQ(game.frames(4), 4);
    EXPECT_EQ(drop.y, 100);
    EXPECT_EQ(corpse.age, 0);
    EXPECT_EQ(corpse.y, 100);
    EXPECT_EQ(puff.life, 50);
    EXPECT_EQ(explosion.frame, 0);
    EXPECT_EQ(count_list(blood_list), 1);

    simulation_running = 1;
    ASSERT_EQ(game.frames(4), 4);
    EXPECT_GT(drop.y, 120);
    EXPECT_EQ(corpse.age, 4);
    // The corpse moves 12 in four frames, 3 per frame.
    EXPECT_EQ(corpse.y, 112);
    EXPECT_EQ(puff.life, 46);
    EXPECT_EQ(explosion.frame, 4);
    // The corpse adds one blood drop per running frame: the first drop plus 4.
    EXPECT_EQ(count_list(blood_list), 1 + 4);  // the corpse bleeds
    // The explosion at frame 4 reaches 9 after five more frames and goes.
    ASSERT_EQ(game.frames(5), 5);
    EXPECT_EQ(count_list(explosion_list), 0);
}

}  // namespace
