// Corpses: the fall, the bleeding, the burst when a rocket passes and the
// end at age 120.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <utility>
#include <vector>

#include "platform/clock.h"

#include "core/world.h"

#include "simulation/passes.h"

#include "tests/simulation/effects_world.h"
#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"
#include "tests/support/rocket_builder.h"

namespace {

// Positions that no file should hold, used to show that a corpse at such a place ends at once.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

// The piece's ground starts at world y 860; the rock floor's top at 1000.
constexpr float PIECE_Y = 800, GROUND = 860, FLOOR = 1000;

// Each test starts from a running harness and an emptied effects world, so lists and flags left by
// earlier tests do not leak in.
class Corpses : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_effects_world();
    }
    GameHarness game;
};

// What lies under the falling corpse: nothing, a ground piece, a rock floor triangle, or a second
// triangle of kind 3 with the same top edge at FLOOR.
enum class Under { Air, Piece, RockTriangle, WaterTriangle };

struct FallCase {
    const char* name;
    Under under;
    float start_y;
    // Traced from a 3-pixel fall per step, e.g. in the air 100 + 100 * 3 = 400.
    float rest_y;  // after 100 steps
};

void PrintTo(const FallCase& c, std::ostream* out) {
    *out << c.name;
}

class CorpseFall : public Corpses, public ::testing::WithParamInterface<FallCase> {};

TEST_P(CorpseFall, FallsThreePixelsAFrameUntilItLiesAndGoesAtAge120) {
    const FallCase& c = GetParam();
    // The piece's top is at 800 and its ground begins 60 rows lower, at world y 860.
    if (c.under == Under::Piece) add_ground_piece(3, 0, PIECE_Y, 2000, 200, int(GROUND - PIECE_Y));
    if (c.under == Under::RockTriangle) add_rock_floor(FLOOR);
    if (c.under == Under::WaterTriangle)
        add_triangle(-2000, FLOOR, 6000, FLOOR, 2000, FLOOR + 3000, 3);
    // Bleeding is off so that the test sees only the fall and the age, not blood drops.
    blood_enabled = 0;
    CorpseRecord& corpse = add_corpse(500, c.start_y);
    float y = c.start_y;
    for (int step = 1; step <= 100; ++step) {
        update_corpses();
        ASSERT_EQ(count_list(corpse_list), 1);
        // Each step the corpse either stays where it is or drops exactly 3 pixels, never any other
        // amount.
        EXPECT_TRUE(corpse.y == y || corpse.y == y + 3) << "step " << step;
        y = corpse.y;
        EXPECT_EQ(corpse.age, step);
    }
    // On rock it falls 900, 903, ..., 996 in 32 steps: at 993 the point y + 7 = 1000 lies on the
    // edge, not strictly inside, and at 996 it is 1003.
    EXPECT_EQ(corpse.y, c.rest_y);
    // Steps 101 to 119 keep the corpse; the 120th update, which brings its age to 120, removes it.
    for (int step = 101; step < 120; ++step) update_corpses();
    ASSERT_EQ(count_list(corpse_list), 1);
    update_corpses();
    EXPECT_EQ(count_list(corpse_list), 0);
}

// On the piece the corpse's bottom row (y + 14) rests on the first ground
// row; on a triangle the point (x + 23, y + 7) must lie strictly inside.
INSTANTIATE_TEST_SUITE_P(Ground, CorpseFall,
                         ::testing::Values(FallCase{"InTheAir", Under::Air, 100, 400},
                                           FallCase{"OntoAPiece", Under::Piece, 800,
                                                    GROUND - CORPSE_IMAGE_HEIGHT + 3},
                                           FallCase{"LyingOnAPiece", Under::Piece, 850, 850},
                                           FallCase{"OntoRock", Under::RockTriangle, 900, 996},
                                           FallCase{"IntoWater", Under::WaterTriangle, 900, 996}));

// A triangle holding one whole pixel holds the corpse when that pixel is
// its point (x + 23, y + 7), and lets it fall when it is a pixel beside.
TEST_F(Corpses, ATriangleHoldsItAtThePoint23RightAnd7Down) {
    blood_enabled = 0;
    // The centre case, then one pixel left, right, above and below the point (523, 107).
    for (const auto& [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        SCOPED_TRACE(testing::Message() << dx << ", " << dy);
        clear_list(triangle_list);
        clear_list(corpse_list);
        add_point_triangle(523 + float(dx), 107 + float(dy));
        const CorpseRecord& corpse = add_corpse(500, 100);
        update_corpses();
        // Only the exact pixel holds it at 100; every neighbour lets it fall one step, to 103.
        EXPECT_EQ(corpse.y, dx == 0 && dy == 0 ? 100 : 103);
    }
}

TEST_F(Corpses, OnlyTheTenCorpseImagesRestOnAPiece) {
    add_ground_piece(3, 0, PIECE_Y, 2000, 200, int(GROUND - PIECE_Y));
    // In-range variants 1 and 10, then 0, 11, a negative value and the int8 maximum.
    for (int variant : {1, 10, 0, 11, -56, 127}) {
        SCOPED_TRACE(variant);
        clear_list(corpse_list);
        CorpseRecord& corpse = add_corpse(500, 850, variant);
        update_corpses();
        // A variant outside 1 to 10 is not held by the piece and falls one step, from 850 to 853.
        EXPECT_EQ(corpse.y, variant >= 1 && variant <= 10 ? 850 : 853);
    }
}

TEST_F(Corpses, AFreshCorpseBleedsOneDropAFrameForItsFirst59Frames) {
    add_rock_floor(FLOOR);
    add_corpse(500, 996, 4);
    // Seeding before the updates and again before the checks lets the loop redraw the same numbers
    // in the same order as the pass drew them.
    pf::seed_random(31);
    for (int step = 1; step <= 120; ++step) update_corpses();
    pf::seed_random(31);
    // Ages 0 to 58 each bleed one drop; the corpse is gone by update 120, so later updates add
    // nothing.
    ASSERT_EQ(count_list(blood_list), 59);
    for (const BloodDropRecord& drop : blood_list) {
        // Each drop starts at the corpse's (x + 12, y + 5): here (512, 1001).
        EXPECT_EQ(drop.x, 512);
        EXPECT_EQ(drop.y, 1001);
        // Per drop the pass draws random(360) for the direction and then random(3) for the
        // vertical speed.
        EXPECT_EQ(drop.direction, float(pf::random(360)));
        EXPECT_EQ(drop.vertical_speed, float(pf::random(3)));
    }
}

TEST_F(Corpses, BleedingDropsGoAfterTheLastDropAndFallWithTheCorpse) {
    add_drop(10, 10, 270, 0);
    add_drop(20, 20, 270, 0);
    // Making the first drop current shows that the new drop goes after the last one, not after the
    // current one.
    select_element(blood_list, 0);  // whatever the list's current element
    add_corpse(500, 100);
    update_corpses();
    ASSERT_EQ(count_list(blood_list), 3);
    const BloodDropRecord& last = *select_element(blood_list, 2);
    EXPECT_EQ(last.x, 512);
    EXPECT_EQ(last.y, 108);  // the corpse fell to 103 first
}

TEST_F(Corpses, WithBloodOffNoCorpseBleeds) {
    blood_enabled = 0;
    add_corpse(500, 100);
    for (int step = 0; step < 60; ++step) update_corpses();
    EXPECT_EQ(count_list(blood_list), 0);
}

struct AgeCase {
    const char* name;
    // The age before the first update; the update adds 1 before the end-of-life test, so 119
    // reaches 120 and goes.
    int age;  // as read from a file
    bool gone;
    bool bleeds;
};

void PrintTo(const AgeCase& c, std::ostream* out) {
    *out << c.name;
}

class CorpseAge : public Corpses, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(CorpseAge, DecidesTheFirstStep) {
    const AgeCase& c = GetParam();
    // Variant 1, with the loaded age.
    add_corpse(500, 100, 1, c.age);
    update_corpses();
    EXPECT_EQ(count_list(corpse_list), c.gone ? 0 : 1);
    EXPECT_EQ(count_list(blood_list), c.bleeds ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Loaded, CorpseAge,
    ::testing::Values(AgeCase{"Fresh", 0, false, true},
                      AgeCase{"LastBleedingFrame", 58, false, true},
                      AgeCase{"BledOut", 59, false, false}, AgeCase{"LastFrame", 118, false, false},
                      AgeCase{"EndsNow", 119, true, false}, AgeCase{"Aged120", 120, true, false},
                      AgeCase{"Aged126", 126, true, false},
                      // The oldest an int8 holds does not wrap back to young.
                      AgeCase{"Aged127", 127, true, false}, AgeCase{"Negative", -5, false, true}));

// The rocket's centre (x + 8, y + 8) against the corpse's (x + 22, y + 8)
// after its fall: a corpse at (1000, 500) falls to 503, its centre (1022, 511).
struct RocketCase {
    const char* name;
    float distance;  // to the right of the corpse's centre
    int flies_right;
    bool bursts;
    // Added to the rocket's y, so the distance is measured straight down from the centre.
    float below = 0;  // and this far below it
};

void PrintTo(const RocketCase& c, std::ostream* out) {
    *out << c.name;
}

class CorpseAndRocket : public Corpses, public ::testing::WithParamInterface<RocketCase> {};

TEST_P(CorpseAndRocket, ARocketWithin20PixelsBurstsItIntoBlood) {
    const RocketCase& c = GetParam();
    const float angle = 30;
    add_corpse(1000, 500, 2);
    // The rocket's corner is 8 left and up of its centre, so its centre lands distance to the
    // right of (1022, 511) and below pixels lower.
    add_rocket({.x = 1022 + c.distance - 8,
                .y = 511 - 8 + c.below,
                .angle = angle,
                .flies_right = c.flies_right});
    // The same seed before the update and before rebuilding the expected drops makes both draw the
    // same sequence.
    pf::seed_random(9);
    update_corpses();
    EXPECT_EQ(count_list(rocket_list), 1);  // the rocket flies on
    EXPECT_EQ(count_list(corpse_list), c.bursts ? 0 : 1);

    pf::seed_random(9);
    // The corpse bleeds first in the update, using these two draws before any burst.
    pf::random(360), pf::random(3);  // the bleeding drop
    // A rocket flying left bursts the blood backwards: with angle 30 the spread is centred on
    // -150, so directions stay within -240 to -60.
    const float b = c.flies_right == 0 ? angle - 180 : angle;
    std::vector<BloodDropRecord> expected;
    // The bound 50 + random(50) is drawn again before every drop, so the loop repeats the pass's
    // order of draws: bound, direction, speed.
    for (int k = 1; c.bursts && 50 + pf::random(50) >= k; ++k) {
        BloodDropRecord d;
        d.direction = b + float(pf::random(180)) - 90;
        d.vertical_speed = -float(pf::random(10));
        expected.push_back(d);
    }
    ASSERT_EQ(size_t(count_list(blood_list)), 1 + expected.size());
    if (c.bursts) {
        // The bound is never below 50, so at least 50 drops come out of a burst.
        EXPECT_GE(expected.size(), 50u);
    }
    size_t i = 0;
    for (const BloodDropRecord& drop : blood_list) {
        // The bleeding drop and every burst drop start at the corpse's (x + 12, y + 5) after the
        // fall: (1012, 508).
        EXPECT_EQ(drop.x, 1012);
        EXPECT_EQ(drop.y, 508);
        if (i > 0) {
            EXPECT_EQ(drop.direction, expected[i - 1].direction);
            EXPECT_EQ(drop.vertical_speed, expected[i - 1].vertical_speed);
            EXPECT_GE(drop.direction, b - 90);
            EXPECT_LE(drop.direction, b + 90);
        }
        ++i;
    }
}

// Within means strictly less than 20: 19.9 bursts, 20 does not, along the x axis and downward
// alike.
INSTANTIATE_TEST_SUITE_P(Distances, CorpseAndRocket,
                         ::testing::Values(RocketCase{"OnTheCentreFlyingLeft", 0, 0, true},
                                           RocketCase{"OnTheCentreFlyingRight", 0, 1, true},
                                           RocketCase{"JustWithin", 19.9f, 1, true},
                                           RocketCase{"At20", 20, 0, false},
                                           RocketCase{"JustWithinBelow", 0, 0, true, 19.9f},
                                           RocketCase{"At20Below", 0, 0, false, 20},
                                           RocketCase{"FarOff", 300, 0, false}));

TEST_F(Corpses, EveryRocketThatPassesAddsABurstOfItsOwn) {
    add_corpse(1000, 500);
    // Its centre (1022, 511) is the corpse's centre after the fall.
    add_rocket({.x = 1014, .y = 503});
    // Centre (1018, 513), about 4.5 pixels off, so it bursts the corpse too, although the first
    // rocket already ended it.
    add_rocket({.x = 1010, .y = 505, .angle = 90, .flies_right = 1});
    // 478 pixels off: no burst.
    add_rocket({.x = 1500, .y = 503});
    update_corpses();
    EXPECT_EQ(count_list(corpse_list), 0);
    // One bleeding drop plus two bursts of 50 to 100 drops each.
    EXPECT_GE(count_list(blood_list), 1 + 2 * 50);
    EXPECT_LE(count_list(blood_list), 1 + 2 * 100);
    EXPECT_EQ(count_list(rocket_list), 3);
}

TEST_F(Corpses, WithBloodOffARocketStillEndsTheCorpseWithoutADrop) {
    blood_enabled = 0;
    add_corpse(1000, 500);
    add_rocket({.x = 1014, .y = 503});
    pf::seed_random(3);
    update_corpses();
    // Drawn right after the update and compared with the first draw of a fresh seed: equal only if
    // the update drew nothing.
    const int next = pf::random(1000000);
    pf::seed_random(3);
    EXPECT_EQ(next, pf::random(1000000));  // no number drawn
    EXPECT_EQ(count_list(corpse_list), 0);
    EXPECT_EQ(count_list(blood_list), 0);
}

TEST_F(Corpses, ACorpseOutsideTheWorldGoes) {
    // x 4101 is removed while 4100 stays, so only a position past 4100 counts as outside.
    add_corpse(4101, 500);
    add_corpse(4100, 500);
    // One step of 3 takes it to 2101, outside the world below.
    add_corpse(500, 2098);  // falls to 2101
    // Negative coordinates are not removed by this pass.
    add_corpse(-100, -100);
    update_corpses();
    ASSERT_EQ(count_list(corpse_list), 2);
    EXPECT_EQ(select_element(corpse_list, 0)->x, 4100);
    EXPECT_EQ(select_element(corpse_list, 1)->x, -100);
}

// A rocket at (500, 500) would burst a corpse with a real position; here nothing bursts and
// nothing bleeds.
TEST_F(Corpses, APositionFromABadFileEndsTheCorpseAtOnceWithoutBlood) {
    for (const auto& [x, y] :
         std::vector<std::pair<float, float>>{{NaN, 500}, {500, NaN}, {INF, 500}, {500, -INF}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        clear_list(corpse_list);
        clear_list(blood_list);
        add_corpse(x, y);
        add_rocket({.x = 500, .y = 500});
        update_corpses();
        EXPECT_EQ(count_list(corpse_list), 0);
        EXPECT_EQ(count_list(blood_list), 0);
    }
}

// x = 2^32 would wrap to pixel 0, onto the ground of a piece lying there.
TEST_F(Corpses, APositionNoIntegerHoldsRestsOnNoPiece) {
    // Widened so that the corpse at 2^32 is not removed as outside the world before the ground
    // test.
    map_width = 1e10f;
    TerrainPieceRecord& piece = add_ground_piece(3, 0, PIECE_Y, 2000, 200, int(GROUND - PIECE_Y));
    piece.width = 1e10f;
    // 4294967296 is 2^32; as a 32-bit integer it would become pixel 0, where the piece's ground
    // lies.
    CorpseRecord& corpse = add_corpse(4294967296.0f, 850);
    update_corpses();
    // Not held by the piece: one step down, 850 to 853.
    EXPECT_EQ(corpse.y, 853);
}

// In a frame the blood moves before the corpses bleed: a corpse's newest
// drop lies where it was bled at the end of the frame and first moves in the
// next one.
TEST_F(Corpses, InTheFrameLoopADropFirstMovesInTheFrameAfterItWasBled) {
    add_corpse(500, 100);
    // One frame: the corpse falls to 103, then bleeds at (512, 108).
    ASSERT_TRUE(game.frame());
    ASSERT_EQ(count_list(blood_list), 1);
    EXPECT_EQ(blood_list.begin()->x, 512);
    EXPECT_EQ(blood_list.begin()->y, 108);  // the corpse fell to 103 first
    ASSERT_TRUE(game.frame());
    ASSERT_EQ(count_list(blood_list), 2);
    const BloodDropRecord& first = *select_element(blood_list, 0);
    // The blood pass moved the first drop before the corpse bled again.
    EXPECT_NE(std::pair(first.x, first.y), std::pair(512.0f, 108.0f));
    const BloodDropRecord& second = *select_element(blood_list, 1);
    EXPECT_EQ(second.x, 512);
    // The corpse fell to 106 in the second frame, so the new drop sits at 106 + 5.
    EXPECT_EQ(second.y, 111);
}

TEST_F(Corpses, TheFrameLoopRunsThePassOnlyWhileTheWorldRuns) {
    blood_enabled = 0;
    CorpseRecord& corpse = add_corpse(500, 100);
    // While stopped the frames still run, but the corpse neither falls nor ages.
    simulation_running = 0;
    ASSERT_EQ(game.frames(3), 3);
    EXPECT_EQ(corpse.y, 100);
    EXPECT_EQ(corpse.age, 0);
    simulation_running = 1;
    ASSERT_EQ(game.frames(3), 3);
    // Three running frames: 100 + 3 * 3 = 109, age 3.
    EXPECT_EQ(corpse.y, 109);
    EXPECT_EQ(corpse.age, 3);
}

}  // namespace
