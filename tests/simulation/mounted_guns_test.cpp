// Mounted machine guns: they fall while nothing holds them and turn a degree
// per frame on one foot until both stand.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "platform/drawing.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "simulation/passes.h"

#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

class MountedGuns : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_soldier_world();
        // The point probe as the game ships it: 3 x 3, every pixel solid.
        pf::create_sprite(SPRITE_PROBE_POINT, 3, 3);
        pf::set_sprite_transparent_colour(SPRITE_PROBE_POINT, COLOUR_KEY_MAGENTA);
    }
    GameHarness game;
};

MountedGunRecord& add_gun(float x, float y, float tilt = 0) {
    select_element(mounted_gun_list, int64_t{count_list(mounted_gun_list)} - 1);
    MountedGunRecord& g = *add_element(mounted_gun_list);
    g.x = x, g.y = y, g.tilt = tilt, g.gun_angle = 33;
    return g;
}

// A small triangle with (px, py) strictly inside and nothing 10 pixels away.
void add_small_triangle(float px, float py, int material = 1) {
    add_triangle(px - 5, py - 5, px + 5, py - 5, px, py + 5, material);
}

TEST_F(MountedGuns, AGunInOpenAirFallsAPixelPerFrameWithoutTurning) {
    MountedGunRecord& g = add_gun(500, 100.5f, 7);
    for (int frame = 1; frame <= 30; ++frame) {
        update_mounted_guns();
        ASSERT_EQ(g.y, 100.5f + float(frame));
    }
    EXPECT_EQ(g.x, 500);
    EXPECT_EQ(g.tilt, 7);
    EXPECT_EQ(g.gun_angle, 33);
}

TEST_F(MountedGuns, NothingMovesWhileTheWorldIsStopped) {
    MountedGunRecord& g = add_gun(500, 100);
    simulation_running = 0;
    update_mounted_guns();
    EXPECT_EQ(g.y, 100);
}

// At tilt 0 with the gun at (500, 500) the probes are foot 1 (564, 564), the
// lower right corner, foot 2 (500, 564), the lower left, and the origin
// (500, 500), the upper left.
struct ProbeCase {
    const char* name;
    bool foot1, foot2, origin;
    float dy;
    float dtilt;
};

void PrintTo(const ProbeCase& c, std::ostream* out) {
    *out << c.name;
}

class GunProbes : public MountedGuns, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(GunProbes, FallTurnOrStand) {
    const ProbeCase& c = GetParam();
    if (c.foot1) add_small_triangle(564, 564);
    if (c.foot2) add_small_triangle(500, 564);
    if (c.origin) add_small_triangle(500, 500);
    MountedGunRecord& g = add_gun(500, 500);
    update_mounted_guns();
    EXPECT_EQ(g.y, 500 + c.dy);
    EXPECT_EQ(g.tilt, c.dtilt);
    EXPECT_EQ(g.x, 500);
}

INSTANTIATE_TEST_SUITE_P(
    Probes, GunProbes,
    ::testing::Values(ProbeCase{"None", false, false, false, 1, 0},
                      // The right foot stands: turn counter-clockwise to lower the left.
                      ProbeCase{"RightFootOnly", true, false, false, 0, -1},
                      ProbeCase{"LeftFootOnly", false, true, false, 0, 1},
                      ProbeCase{"BothFeet", true, true, false, 0, 0},
                      ProbeCase{"OriginOnly", false, false, true, 0, 0},
                      ProbeCase{"RightFootAndOrigin", true, false, true, 0, -1},
                      ProbeCase{"LeftFootAndOrigin", false, true, true, 0, 1},
                      ProbeCase{"All", true, true, true, 0, 0}),
    [](const ::testing::TestParamInfo<ProbeCase>& info) { return std::string(info.param.name); });

struct PieceEdgeCase {
    const char* name;
    float dx, dy;  // from the gun's corner, the origin probe, to the piece's
    bool stands;
};

void PrintTo(const PieceEdgeCase& c, std::ostream* out) {
    *out << c.name;
}

class GunPieceEdge : public MountedGuns, public ::testing::WithParamInterface<PieceEdgeCase> {};

// A probe counts on a piece only when it lies less than 3 pixels left of or
// above the piece. A probe image of 5 x 5 would reach the ground from 4
// pixels away; the box leaves it out.
TEST_P(GunPieceEdge, AProbeCountsFromLessThanThreePixelsLeftOfOrAbove) {
    const PieceEdgeCase& c = GetParam();
    pf::create_sprite(SPRITE_PROBE_POINT, 5, 5);
    pf::set_sprite_transparent_colour(SPRITE_PROBE_POINT, COLOUR_KEY_MAGENTA);
    // Solid all over, 20 x 20: only the origin probe (500, 500) comes near.
    add_ground_piece(4, 500 + c.dx, 500 + c.dy, 20, 20, 0);
    MountedGunRecord& g = add_gun(500, 500);
    update_mounted_guns();
    EXPECT_EQ(g.y, c.stands ? 500 : 501);
    EXPECT_EQ(g.tilt, 0);
}

INSTANTIATE_TEST_SUITE_P(Edges, GunPieceEdge,
                         ::testing::Values(PieceEdgeCase{"TwoLeft", 2, -10, true},
                                           PieceEdgeCase{"ThreeLeft", 3, -10, false},
                                           PieceEdgeCase{"TwoAbove", -10, 2, true},
                                           PieceEdgeCase{"ThreeAbove", -10, 3, false}),
                         [](const ::testing::TestParamInfo<PieceEdgeCase>& info) {
                             return std::string(info.param.name);
                         });

// The feet turn with the mount about the centre (532, 532); the origin does
// not.
TEST_F(MountedGuns, TheFeetTurnWithTheMount) {
    // At tilt 90 foot 1 is the lower left corner and foot 2 the upper left.
    add_small_triangle(500, 564);
    MountedGunRecord& g = add_gun(500, 500, 90);
    update_mounted_guns();
    EXPECT_EQ(g.tilt, 89);
    clear_list(triangle_list);
    clear_list(mounted_gun_list);
    // At tilt -90 foot 2 is the lower right corner.
    add_small_triangle(564, 564);
    MountedGunRecord& h = add_gun(500, 500, -90);
    update_mounted_guns();
    EXPECT_EQ(h.tilt, -89);
    EXPECT_EQ(h.y, 500);
}

struct MaterialCase {
    int material;
    bool holds;
};

void PrintTo(const MaterialCase& c, std::ostream* out) {
    *out << "material " << c.material;
}

class GunMaterials : public MountedGuns, public ::testing::WithParamInterface<MaterialCase> {};

TEST_P(GunMaterials, WaterDoesNotHoldAGunEverythingElseDoes) {
    add_triangle(400, 550, 700, 550, 550, 700, GetParam().material);
    MountedGunRecord& g = add_gun(500, 500);
    update_mounted_guns();
    EXPECT_EQ(g.y, GetParam().holds ? 500 : 501);
    EXPECT_EQ(g.tilt, 0);
}

INSTANTIATE_TEST_SUITE_P(Materials, GunMaterials,
                         ::testing::Values(MaterialCase{-3, true}, MaterialCase{0, true},
                                           MaterialCase{1, true}, MaterialCase{2, false},
                                           MaterialCase{4, false}, MaterialCase{6, false},
                                           MaterialCase{7, true}, MaterialCase{8, true},
                                           MaterialCase{9, true}, MaterialCase{10, true},
                                           MaterialCase{11, true}, MaterialCase{127, true}),
                         [](const ::testing::TestParamInfo<MaterialCase>& info) {
                             const int m = info.param.material;
                             return (m < 0 ? "Minus" + std::to_string(-m) : std::to_string(m));
                         });

// A frame either drops the gun one pixel, or turns it one degree, or leaves
// it; one way of turning only; and once it rests it stays.
void settle(MountedGunRecord& g, int frames, int expected_turn) {
    int still_frames = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const float y = g.y, tilt = g.tilt;
        update_mounted_guns();
        const float dy = g.y - y, dtilt = g.tilt - tilt;
        const bool fell = dy == 1 && dtilt == 0;
        const bool turned = dy == 0 && dtilt == float(expected_turn);
        const bool still = dy == 0 && dtilt == 0;
        EXPECT_TRUE(fell || turned || still)
            << "frame " << frame << " dy " << dy << " dtilt " << dtilt;
        if (still) ++still_frames;
        if (!still) {
            EXPECT_EQ(still_frames, 0) << "moved again after resting, frame " << frame;
        }
    }
    EXPECT_GT(still_frames, 10);
}

// The gun at (500, 500) turns about (532, 532). One foot stands 14 pixels deep
// in a block whose top is at 550, so turning never lifts it out; the other
// hangs 4 pixels above lower ground whose top is at 568. Turning by t lowers
// the hanging foot to 532 + 32 (cos t + sin |t|): 568.14 at 8 degrees,
// 568.61 at 9, which rounds into the ground.
struct StepCase {
    const char* name;
    float block_x0, block_x1, low_x0, low_x1;
    int turn;
};

void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.name;
}

class GunOnAStep : public MountedGuns, public ::testing::WithParamInterface<StepCase> {};

TEST_P(GunOnAStep, TurnsADegreePerFrameUntilTheHangingFootStandsThenRests) {
    const StepCase& c = GetParam();
    add_triangle(c.block_x0, 550, c.block_x1, 550, c.turn < 0 ? c.block_x1 : c.block_x0, 3000);
    add_triangle(c.low_x0, 568, c.low_x1, 568, c.turn < 0 ? c.low_x1 : c.low_x0, 3000);
    MountedGunRecord& g = add_gun(500, 500);
    for (int frame = 1; frame <= 9; ++frame) {
        update_mounted_guns();
        ASSERT_EQ(g.tilt, float(c.turn * frame)) << "frame " << frame;
        ASSERT_EQ(g.y, 500);
    }
    for (int frame = 0; frame < 50; ++frame) update_mounted_guns();
    EXPECT_EQ(g.tilt, float(c.turn * 9));
    EXPECT_EQ(g.y, 500);
    EXPECT_EQ(g.x, 500);
    EXPECT_EQ(g.gun_angle, 33);
}

INSTANTIATE_TEST_SUITE_P(Steps, GunOnAStep,
                         // The right foot on the block: counter-clockwise; the mirror: clockwise.
                         ::testing::Values(StepCase{"RightFootStands", 540, 2000, 300, 540, -1},
                                           StepCase{"LeftFootStands", -1000, 524, 524, 764, 1}),
                         [](const ::testing::TestParamInfo<StepCase>& info) {
                             return std::string(info.param.name);
                         });

// On an even slope the turn about the centre lifts the standing foot as it
// lowers the other, so the gun comes down in falls and turns, and at the
// slope's angle it rocks by a degree, its feet taking turns, without falling
// further.
void expect_rocking_at(MountedGunRecord& g, double slope_degrees) {
    const int turn = slope_degrees < 0 ? -1 : 1;
    int frame = 0;
    for (; frame < 400 && g.tilt == 0; ++frame) {
        const float y = g.y;
        update_mounted_guns();
        if (g.tilt == 0) {
            ASSERT_EQ(g.y, y + 1) << "frame " << frame;
        }
    }
    for (; frame < 400 && std::fabs(g.tilt - slope_degrees) > 1; ++frame) {
        const float y = g.y, tilt = g.tilt;
        update_mounted_guns();
        const float dy = g.y - y, dtilt = g.tilt - tilt;
        ASSERT_TRUE((dy == 1 && dtilt == 0) || (dy == 0 && dtilt == float(turn)) ||
                    (dy == 0 && dtilt == 0))
            << "frame " << frame << " dy " << dy << " dtilt " << dtilt;
    }
    const float y = g.y;
    for (int rock = 0; rock < 60; ++rock) {
        update_mounted_guns();
        ASSERT_EQ(g.y, y);
        ASSERT_LT(std::fabs(g.tilt - slope_degrees), 1.5) << "tilt " << g.tilt;
    }
}

// Slopes of 1 in 4, 14.04 degrees.
TEST_F(MountedGuns, OnASlopeRisingToTheRightItTurnsCounterClockwiseToTheSlopesAngle) {
    add_triangle(0, 1000, 2000, 500, 2000, 1000);
    MountedGunRecord& g = add_gun(800, 600);
    expect_rocking_at(g, -std::atan(0.25) * 180 / M_PI);
    EXPECT_EQ(g.x, 800);
}

TEST_F(MountedGuns, OnASlopeRisingToTheLeftItTurnsClockwiseToTheSlopesAngle) {
    add_triangle(0, 500, 2000, 1000, 0, 1000);
    MountedGunRecord& g = add_gun(1136, 600);
    expect_rocking_at(g, std::atan(0.25) * 180 / M_PI);
}

// The 3 x 3 probe touches the ground image's first solid row when the foot is
// two rows above it.
TEST_F(MountedGuns, OnLevelGroundPixelsItComesToRestLevelAndFallsAgainThroughACrater) {
    TerrainPieceRecord& piece = add_ground_piece(7, 400, 800, 300, 100, 40);
    MountedGunRecord& g = add_gun(500, 600);
    settle(g, 300, 0);
    EXPECT_EQ(g.y, 800 + 40 - 2 - 64);
    EXPECT_EQ(g.tilt, 0);

    // Blow the ground away under both feet: it falls again.
    ASSERT_TRUE(pf::start_drawing(pf::sprite_output(7 + TERRAIN_IMAGE_BAND)));
    pf::draw_box(50, 0, 200, 100, COLOUR_KEY_MAGENTA);
    pf::stop_drawing();
    const float y = g.y;
    update_mounted_guns();
    EXPECT_EQ(g.y, y + 1);
    EXPECT_EQ(piece.piece_id, 7);
}

// A gun read from a file with numbers no place has: what cannot be rounded
// touches nothing, and nothing that was finite becomes NaN or infinite.
struct OddGunCase {
    const char* name;
    float x, y, tilt;
};

void PrintTo(const OddGunCase& c, std::ostream* out) {
    *out << c.name;
}

class OddGuns : public MountedGuns, public ::testing::WithParamInterface<OddGunCase> {};

TEST_P(OddGuns, FallWithoutNewNaN) {
    const OddGunCase& c = GetParam();
    add_rock_floor(10000);
    MountedGunRecord& g = add_gun(c.x, c.y, c.tilt);
    for (int frame = 0; frame < 3; ++frame) update_mounted_guns();
    if (std::isfinite(c.y)) {
        EXPECT_EQ(g.y, c.y + 3);
    }
    if (std::isfinite(c.tilt)) {
        EXPECT_EQ(g.tilt, c.tilt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Odd, OddGuns,
    ::testing::Values(OddGunCase{"NaNTilt", 500, 100, NaN},
                      OddGunCase{"InfiniteTilt", 500, 100, INF}, OddGunCase{"NaNX", NaN, 100, 0},
                      OddGunCase{"InfiniteX", INF, 100, 0}, OddGunCase{"NaNY", 500, NaN, 0},
                      OddGunCase{"BeyondTheIntRange", 3e9f, 100, 0},
                      OddGunCase{"FarBelowTheIntRange", -1e30f, 100, 0}),
    [](const ::testing::TestParamInfo<OddGunCase>& info) { return std::string(info.param.name); });

}  // namespace
