// The hull's ground contact: which hull points must touch one terrain piece
// or one solid triangle for each model, and what a contact does.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/world.h"

#include "simulation/helicopters/helicopter_steps.h"

#include "tests/simulation/helicopter_world.h"
#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

namespace {

// Hull offsets of a level helicopter facing right, as the models have them.
const float COBRA_HULL[4][2] = {{64, 26}, {35, 26}, {1, 26}, {99, 21}};
const float HUEY_HULL[4][2] = {{13, 21}, {53, 21}, {79, 21}, {98, 9}};
const float SCHWEIZER_HULL[4][2] = {{-26, 24}, {23, 23}, {18, -2}, {-35, -2}};

const float (*hull_of(const std::string& model))[2] {
    if (model == "cobra") return COBRA_HULL;
    if (model == "huey") return HUEY_HULL;
    return SCHWEIZER_HULL;
}

// Triangles: one small triangle around each touching point.
enum class Ground { Triangles, OnePiece, PieceAndTriangle, Water };

struct HullCase {
    const char* label;
    const char* model;
    std::vector<int> touching;  // hull points under ground
    Ground ground;
    bool contact;
};

void PrintTo(const HullCase& c, std::ostream* os) {
    *os << c.label;
}

class HullContact : public ::testing::TestWithParam<HullCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_helicopter_world();
    }
    GameHarness game;
};

TEST_P(HullContact, FollowsTheModelsRule) {
    const HullCase& c = GetParam();
    HelicopterRecord& h = add_flying_helicopter(1000, 500, c.model);
    h.vertical_speed = 3;
    h.horizontal_speed = 2;
    // Small enough that every hull point rounds as on a level hull.
    h.tilt = 0.2f;
    const auto hull = hull_of(c.model);
    TerrainPieceRecord* piece = nullptr;
    if (c.ground == Ground::OnePiece || c.ground == Ground::PieceAndTriangle)
        piece = &add_clear_piece_over(h, 7);
    for (size_t i = 0; i < c.touching.size(); ++i) {
        const int k = c.touching[i];
        const float x = level_x(h, hull[k][0]), y = level_y(h, hull[k][1]);
        if (c.ground == Ground::OnePiece || (c.ground == Ground::PieceAndTriangle && i == 0))
            solid_ground_at(*piece, x, y);
        else
            add_triangle_around(x, y, c.ground == Ground::Water ? 3 : (i == 0 ? 1 : 7));
    }
    // A rock triangle far away, after the others, touches nothing.
    add_triangle(0, 0, 10, 0, 5, 10);
    collide_helicopter_hull(h);
    if (c.contact) {
        EXPECT_EQ(h.vertical_speed, 0);
        EXPECT_EQ(h.horizontal_speed, 0);
        EXPECT_EQ(h.tilt, 0);
    } else {
        EXPECT_EQ(h.vertical_speed, 3);
        EXPECT_EQ(h.horizontal_speed, 2);
        EXPECT_EQ(h.tilt, 0.2f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Models, HullContact,
    ::testing::Values(
        HullCase{"CobraOneSkidPointFallsOn", "cobra", {0}, Ground::Triangles, false},
        HullCase{"CobraFrontSkidPointFallsOn", "cobra", {2}, Ground::Triangles, false},
        HullCase{"CobraP0AndP2OnSeparateTriangles", "cobra", {0, 2}, Ground::Triangles, false},
        HullCase{"CobraP0AndP1OnAPiece", "cobra", {0, 1}, Ground::OnePiece, true},
        HullCase{"CobraP1AndP2OnAPiece", "cobra", {1, 2}, Ground::OnePiece, true},
        HullCase{"CobraP0OnAPieceOnly", "cobra", {0}, Ground::OnePiece, false},
        HullCase{"CobraNoseAlone", "cobra", {3}, Ground::OnePiece, true},
        HullCase{
            "CobraPieceAndTriangleDoNotCombine", "cobra", {0, 2}, Ground::PieceAndTriangle, false},
        HullCase{"HueyOneSkidPoint", "huey", {1}, Ground::OnePiece, false},
        HullCase{"HueyTwoSkidPoints", "huey", {1, 2}, Ground::OnePiece, true},
        HullCase{"HueyNoseAlone", "huey", {3}, Ground::Triangles, true},
        HullCase{"SchweizerP0Alone", "Schweizer", {0}, Ground::OnePiece, true},
        HullCase{"SchweizerP2AloneOnATriangle", "Schweizer", {2}, Ground::Triangles, true},
        HullCase{"SchweizerP3Alone", "Schweizer", {3}, Ground::OnePiece, true},
        HullCase{"WaterLetsTheNoseThrough", "cobra", {3}, Ground::Water, false},
        HullCase{"WaterLetsTheSchweizerThrough", "Schweizer", {0, 1, 2, 3}, Ground::Water, false}),
    [](const auto& info) { return std::string(info.param.label); });

// Two triangles that each hold one skid point are two contacts of one point
// each; the same two points in one triangle are a contact.
class HullContactCases : public HullContact {};

TEST_F(HullContactCases, ProbesOfTwoTrianglesNeverCombine) {
    HelicopterRecord& h = add_flying_helicopter(1000, 500, "cobra");
    h.vertical_speed = 3;
    add_triangle_around(level_x(h, 64), level_y(h, 26));
    add_triangle_around(level_x(h, 35), level_y(h, 26));
    collide_helicopter_hull(h);
    EXPECT_EQ(h.vertical_speed, 3);
    // One wide triangle under both.
    add_triangle(level_x(h, 20), level_y(h, 20), level_x(h, 80), level_y(h, 20), level_x(h, 50),
                 level_y(h, 50), 0);
    collide_helicopter_hull(h);
    EXPECT_EQ(h.vertical_speed, 0);
}

TEST_F(HullContactCases, ContactKeepsAClimbAndStopsTheRest) {
    HelicopterRecord& h = add_flying_helicopter(1000, 500, "Schweizer");
    h.vertical_speed = -2;
    h.horizontal_speed = -4;
    add_triangle_around(level_x(h, -26), level_y(h, 24));
    collide_helicopter_hull(h);
    EXPECT_EQ(h.vertical_speed, -2);
    EXPECT_EQ(h.horizontal_speed, 0);
    EXPECT_EQ(h.tilt, 0);
}

// Facing left the hull is mirrored about the box centre's upright line.
TEST_F(HullContactCases, FacingLeftMirrorsTheHull) {
    HelicopterRecord& h = add_flying_helicopter(1000, 500, "cobra");
    h.vertical_speed = 3;
    h.facing_left = 1;
    add_triangle_around(level_x(h, 99), level_y(h, 21));
    collide_helicopter_hull(h);
    EXPECT_EQ(h.vertical_speed, 3);
    add_triangle_around(level_x(h, -99), level_y(h, 21));
    collide_helicopter_hull(h);
    EXPECT_EQ(h.vertical_speed, 0);
}

// The tilt turns the hull about the box centre: turned by 90 degrees the
// cobra's nose (99, 21) lies at (-21, 99).
TEST_F(HullContactCases, TiltTurnsTheHull) {
    HelicopterRecord& h = add_flying_helicopter(1000, 500, "cobra");
    h.vertical_speed = 3;
    h.tilt = 90;
    add_triangle_around(level_x(h, 99), level_y(h, 21));
    collide_helicopter_hull(h);
    EXPECT_EQ(h.vertical_speed, 3);
    add_triangle_around(level_x(h, -21), level_y(h, 99));
    collide_helicopter_hull(h);
    EXPECT_EQ(h.vertical_speed, 0);
    EXPECT_EQ(h.tilt, 0);
}

// A piece is tested only when its box overlaps the helicopter's, all four
// comparisons strict.
TEST_F(HullContactCases, PieceOutsideTheBoxIsNotTested) {
    HelicopterRecord& h = add_flying_helicopter(1000, 500, "cobra");
    h.vertical_speed = 3;
    TerrainPieceRecord& piece = add_clear_piece_over(h, 9);
    solid_ground_at(piece, level_x(h, 99), level_y(h, 21));
    piece.height = 0;  // its box is empty
    collide_helicopter_hull(h);
    EXPECT_EQ(h.vertical_speed, 3);
    piece.height = 300;
    collide_helicopter_hull(h);
    EXPECT_EQ(h.vertical_speed, 0);
}

TEST_F(HullContactCases, UnknownModelTouchesNothing) {
    HelicopterRecord& h = add_flying_helicopter(1000, 500, "Cobra");
    h.vertical_speed = 3;
    add_triangle(0, 0, 4000, 0, 2000, 3000);
    collide_helicopter_hull(h);
    EXPECT_EQ(h.vertical_speed, 3);
}

}  // namespace
