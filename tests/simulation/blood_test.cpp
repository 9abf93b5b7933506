// Blood drops: their flight, the stains they leave in the front images of
// terrain pieces, and the ways they end.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/sprites.h"
#include "platform/workers.h"

#include "core/images.h"
#include "core/world.h"

#include "simulation/effects/blood_drops.h"
#include "simulation/passes.h"
#include "simulation/search_methods.h"

#include "game/quick_saves.h"

#include "tests/simulation/effects_world.h"
#include "tests/simulation/random_pieces.h"
#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

// Piece 3 at (100, 200), 200 x 100, its ground from row 50 (world y 250) down.
constexpr int PIECE = 3;
constexpr int FRONT = PIECE + 3 * TERRAIN_IMAGE_BAND;
constexpr float PIECE_X = 100, PIECE_Y = 200;
constexpr int PIECE_W = 200, PIECE_H = 100, GROUND_ROW = 50;

class Blood : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_effects_world();
    }
    GameHarness game;
};

struct Pixel {
    int x, y;
    uint32_t colour;
};

// Every pixel of the image that is not white.
std::vector<Pixel> marked_pixels(int image) {
    std::vector<Pixel> out;
    for (int y = 0; y < pf::sprite_height(image); ++y)
        for (int x = 0; x < pf::sprite_width(image); ++x)
            if (pf::sprite_pixel(image, x, y) != WHITE)
                out.push_back({x, y, pf::sprite_pixel(image, x, y)});
    return out;
}

struct StainCase {
    const char* name;
    float piece_x;
    float stored_w, stored_h;  // the piece record's size
    int front_w, front_h;      // 0: no front image
    float drop_x, drop_y;      // falls straight down by 15 pixels
    int stain_x, stain_y;      // -1: none
    bool removed;
};

void PrintTo(const StainCase& c, std::ostream* out) {
    *out << c.name;
}

class BloodStain : public Blood, public ::testing::WithParamInterface<StainCase> {};

// A drop with direction 270 and vertical speed 10 moves 15 pixels down in its
// first step and nearly nothing sideways.
TEST_P(BloodStain, MarksTheFrontImageOnlyWhereTheDropLandsInsideIt) {
    const StainCase& c = GetParam();
    TerrainPieceRecord& piece =
        add_ground_piece(PIECE, c.piece_x, PIECE_Y, PIECE_W, PIECE_H, GROUND_ROW);
    piece.width = c.stored_w;
    piece.height = c.stored_h;
    if (c.front_w > 0) make_front_image(PIECE, c.front_w, c.front_h);
    add_drop(c.drop_x, c.drop_y, 270, 10);

    pf::seed_random(77);
    update_blood();
    pf::seed_random(77);
    const int red = 155 + pf::random(100);

    EXPECT_EQ(count_list(blood_list), c.removed ? 0 : 1);
    if (c.front_w == 0) return;
    EXPECT_EQ(pf::sprite_width(FRONT), c.front_w);
    EXPECT_EQ(pf::sprite_height(FRONT), c.front_h);
    const std::vector<Pixel> marked = marked_pixels(FRONT);
    if (c.stain_x < 0) {
        EXPECT_TRUE(marked.empty());
        return;
    }
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked[0].x, c.stain_x);
    EXPECT_EQ(marked[0].y, c.stain_y);
    EXPECT_EQ(marked[0].colour, pf::rgb(red, 2, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, BloodStain,
    ::testing::Values(
        StainCase{"OnTheGround", PIECE_X, PIECE_W, PIECE_H, PIECE_W, PIECE_H, 150.4f, 240, 50, 55,
                  true},
        StainCase{"OnTheGroundsFirstRow", PIECE_X, PIECE_W, PIECE_H, PIECE_W, PIECE_H, 299.4f, 235,
                  199, 50, true},
        StainCase{"InTheAirAbove", PIECE_X, PIECE_W, PIECE_H, PIECE_W, PIECE_H, 150.4f, 220, -1, -1,
                  false},
        // The drop rounds onto the ground's first column, its offset from
        // the piece to column -1.
        StainCase{"OneColumnLeftOfTheImage", 100.4f, PIECE_W, PIECE_H, PIECE_W, PIECE_H, 99.6f, 240,
                  -1, -1, true},
        StainCase{"BeyondASmallerFrontImage", PIECE_X, PIECE_W, PIECE_H, 40, 40, 150.4f, 240, -1,
                  -1, true},
        StainCase{"InsideASmallerFrontImage", PIECE_X, PIECE_W, PIECE_H, 60, 60, 150.4f, 240, 50,
                  55, true},
        StainCase{"NoFrontImage", PIECE_X, PIECE_W, PIECE_H, 0, 0, 150.4f, 240, -1, -1, true},
        // The record's size only lets the pixel test run; the ground image decides.
        StainCase{"BelowTheImageInAStoredBoxTooLarge", PIECE_X, 1e6f, 1e6f, PIECE_W, PIECE_H,
                  150.4f, 300, -1, -1, false},
        StainCase{"OnTheGroundOutsideAStoredBoxTooSmall", PIECE_X, 40, 40, PIECE_W, PIECE_H, 150.4f,
                  240, -1, -1, false},
        StainCase{"StoredSizeZero", PIECE_X, 0, 0, PIECE_W, PIECE_H, 150.4f, 240, -1, -1, false},
        StainCase{"StoredSizeNaN", PIECE_X, NaN, NaN, PIECE_W, PIECE_H, 150.4f, 240, -1, -1,
                  false}));

TEST_F(Blood, EveryPieceUnderTheDropTakesAStainOfItsOwnRed) {
    add_ground_piece(3, PIECE_X, PIECE_Y, PIECE_W, PIECE_H, GROUND_ROW);
    make_front_image(3, PIECE_W, PIECE_H);
    add_ground_piece(4, PIECE_X + 40, PIECE_Y + 10, PIECE_W, PIECE_H, GROUND_ROW - 10);
    make_front_image(4, PIECE_W, PIECE_H);
    add_drop(150.4f, 240, 270, 10);

    pf::seed_random(5);
    update_blood();
    pf::seed_random(5);
    const int first = 155 + pf::random(100);
    const int second = 155 + pf::random(100);

    EXPECT_EQ(count_list(blood_list), 0);
    const std::vector<Pixel> on3 = marked_pixels(3 + 3 * TERRAIN_IMAGE_BAND);
    const std::vector<Pixel> on4 = marked_pixels(4 + 3 * TERRAIN_IMAGE_BAND);
    ASSERT_EQ(on3.size(), 1u);
    ASSERT_EQ(on4.size(), 1u);
    EXPECT_EQ(on3[0].colour, pf::rgb(first, 2, 2));
    EXPECT_EQ(on4[0].colour, pf::rgb(second, 2, 2));
    EXPECT_EQ(on4[0].x, 10);
    EXPECT_EQ(on4[0].y, 45);
}

// Piece 2005's ground image is piece 5's front image: the stain that a drop
// leaves on piece 5 makes ground of piece 2005 under the same drop, which
// then stains piece 2005's own front image too, on any number of threads.
TEST_F(Blood, AStainThatMakesGroundOfAnotherPieceCountsForTheSameDrop) {
    for (int workers : {1, 2, 8}) {
        SCOPED_TRACE(testing::Message() << workers << " workers");
        pf::set_worker_count(workers);
        clear_effects_world();
        add_ground_piece(PIECE, PIECE_X, PIECE_Y, PIECE_W, PIECE_H, GROUND_ROW);
        // All key colour at first: no ground anywhere.
        add_ground_piece(PIECE + 2 * TERRAIN_IMAGE_BAND, PIECE_X, PIECE_Y, PIECE_W, PIECE_H,
                         PIECE_H);
        make_front_image(PIECE + 2 * TERRAIN_IMAGE_BAND, PIECE_W, PIECE_H);
        for (int i = 0; i < 40; ++i) add_drop(110.4f + float(i) * 4, 240, 270, 10);
        pf::seed_random(5);
        update_blood();
        EXPECT_EQ(count_list(blood_list), 0);
        // The stains' red on the key colour.
        int red = 0;
        for (const Pixel& p : marked_pixels(FRONT)) red += p.colour != COLOUR_KEY_MAGENTA;
        EXPECT_EQ(red, 40);
        EXPECT_EQ(marked_pixels(PIECE + 5 * TERRAIN_IMAGE_BAND).size(), 40u);
    }
    pf::set_worker_count(0);
}

// Whole frames of many drops over overlapping pieces of every shape, some
// with odd boxes or ids, and triangles: the landings found ahead on several
// threads, and the pieces found through the piece grid on one, leave the
// drops, the stains with their colours, the random draws and the current
// piece and triangle of the plain walk over every piece, frame after frame.
TEST_F(Blood, AnyNumberOfWorkersGivesTheOneThreadDropsAndStains) {
    constexpr int IDS = 12, FRAMES = 12;
    constexpr float W = 1200, H = 800;
    const auto run = [&](int workers, SearchMethod method = SearchMethod::Game) {
        pf::set_worker_count(workers);
        set_search_methods({.triangle_points = method});
        clear_effects_world();
        RandomPieces r(7);
        for (int id = 1; id <= IDS; ++id) {
            r.make_ground_image(id);
            make_front_image(id, r.pick(20, 300), r.pick(20, 200));
        }
        for (int i = 0; i < 80; ++i) r.add_piece(IDS, 0, 0, W, H);
        r.add_odd_pieces();
        for (int i = 0; i < 10; ++i) {
            const float x = r.coordinate(0, W), y = r.coordinate(0, H);
            add_triangle(x, y, x + r.coordinate(20, 200), y, x, y + r.coordinate(20, 200),
                         r.pick(0, 8));
        }
        for (int i = 0; i < 2000; ++i)
            add_drop(r.coordinate(0, W), r.coordinate(-100, H), r.coordinate(0, 360),
                     r.coordinate(-4, 4));
        pf::seed_random(11);
        std::vector<std::vector<float>> frames;
        for (int f = 0; f < FRAMES; ++f) {
            // Another piece current, as another pass may leave it.
            select_element(terrain_piece_list, f);
            update_blood();
            std::vector<float>& seen = frames.emplace_back();
            for (const BloodDropRecord& d : blood_list)
                seen.insert(seen.end(), {d.x, d.y, d.direction, d.vertical_speed});
            seen.push_back(float(list_index(terrain_piece_list)));
            seen.push_back(float(list_index(triangle_list)));
            seen.push_back(float(pf::random(1 << 20)));
        }
        std::vector<Pixel> stains;
        for (int id = 1; id <= IDS; ++id)
            for (const Pixel& p : marked_pixels(id + 3 * TERRAIN_IMAGE_BAND)) stains.push_back(p);
        set_search_methods({});
        return std::make_pair(frames, stains);
    };
    const auto plain = run(1, SearchMethod::Plain);
    const int64_t taken_before = blood_ahead_counts().taken;
    const auto one = run(1);
    const auto two = run(2);
    const auto four = run(4);
    const auto eight = run(8);
    pf::set_worker_count(0);
    const int64_t taken = blood_ahead_counts().taken - taken_before;
    for (int f = 0; f < FRAMES; ++f)
        ASSERT_EQ(one.first[size_t(f)], plain.first[size_t(f)]) << "frame " << f << ", one thread";
    ASSERT_EQ(one.second.size(), plain.second.size());
    for (size_t i = 0; i < one.second.size(); ++i) {
        EXPECT_EQ(one.second[i].x, plain.second[i].x);
        EXPECT_EQ(one.second[i].y, plain.second[i].y);
        EXPECT_EQ(one.second[i].colour, plain.second[i].colour);
    }
    for (const auto* other : {&two, &four, &eight}) {
        for (int f = 0; f < FRAMES; ++f)
            ASSERT_EQ(other->first[size_t(f)], one.first[size_t(f)]) << "frame " << f;
        ASSERT_EQ(other->second.size(), one.second.size());
        for (size_t i = 0; i < one.second.size(); ++i) {
            EXPECT_EQ(other->second[i].x, one.second[i].x);
            EXPECT_EQ(other->second[i].y, one.second[i].y);
            EXPECT_EQ(other->second[i].colour, one.second[i].colour);
        }
    }
    // Many drops landed, many flew on, and the walk took the workers' answers.
    EXPECT_GT(one.second.size(), 300u);
    EXPECT_GT(one.first.back().size(), 300u * 4);
    EXPECT_GT(taken, 2 * 2000 * FRAMES / 2);
}

// The pack keeps each image's PNG from the last save; a stain made after it
// must still reach the next save.
TEST_F(Blood, AStainGoesIntoTheNextSave) {
    add_ground_piece(PIECE, PIECE_X, PIECE_Y, PIECE_W, PIECE_H, GROUND_ROW);
    make_front_image(PIECE, PIECE_W, PIECE_H);
    quick_save();
    ASSERT_EQ(status_message, "Zapisano quicksave");
    add_drop(150.4f, 240, 270, 10);
    update_blood();
    const uint32_t stain = pf::sprite_pixel(FRONT, 50, 55);
    ASSERT_NE(stain, WHITE);

    quick_save();
    ASSERT_EQ(status_message, "Zapisano quicksave");
    pf::free_sprite(FRONT);
    quick_load();
    ASSERT_EQ(count_list(terrain_piece_list), 1);
    ASSERT_TRUE(pf::sprite_exists(FRONT));
    EXPECT_EQ(pf::sprite_pixel(FRONT, 50, 55), stain);
    EXPECT_EQ(marked_pixels(FRONT).size(), 1u);
}

TEST_F(Blood, ADropGoesInATriangleOfAnyMaterialButNotOnItsSide) {
    struct Case {
        int material;
        float top;  // level top side; the drop ends its step at y = 255
        bool removed;
    };
    for (const Case c : {Case{1, 250, true}, Case{4, 250, true}, Case{7, 250, true},
                         Case{10, 250, true}, Case{1, 255, false}, Case{1, 260, false}}) {
        SCOPED_TRACE(testing::Message() << "material " << c.material << " top " << c.top);
        clear_effects_world();
        add_triangle(0, c.top, 400, c.top, 200, c.top + 300, c.material);
        add_drop(150.4f, 240, 270, 10);
        update_blood();
        EXPECT_EQ(count_list(blood_list), c.removed ? 0 : 1);
    }
}

struct EdgeCase {
    const char* name;
    float x, y;  // after the step: direction 0 moves the drop 5 pixels left
    bool removed;
};

void PrintTo(const EdgeCase& c, std::ostream* out) {
    *out << c.name;
}

class BloodAtTheWorldsEdge : public Blood, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(BloodAtTheWorldsEdge, GoesMoreThanAHundredPixelsOut) {
    const EdgeCase& c = GetParam();
    add_drop(c.x + 5, c.y, 0, 0);
    update_blood();
    ASSERT_EQ(count_list(blood_list), c.removed ? 0 : 1);
    if (c.removed) return;
    EXPECT_FLOAT_EQ(blood_list.begin()->x, c.x);
    EXPECT_FLOAT_EQ(blood_list.begin()->y, c.y);
}

// The map is 4000 x 2000.
INSTANTIATE_TEST_SUITE_P(Margin, BloodAtTheWorldsEdge,
                         ::testing::Values(EdgeCase{"OnTheLeftLimit", -100, 500, false},
                                           EdgeCase{"BeyondTheLeftLimit", -100.5f, 500, true},
                                           EdgeCase{"OnTheRightLimit", 4100, 500, false},
                                           EdgeCase{"BeyondTheRightLimit", 4100.5f, 500, true},
                                           EdgeCase{"OnTheTopLimit", 500, -100, false},
                                           EdgeCase{"BeyondTheTopLimit", 500, -100.5f, true},
                                           EdgeCase{"OnTheBottomLimit", 500, 2100, false},
                                           EdgeCase{"BeyondTheBottomLimit", 500, 2100.5f, true},
                                           EdgeCase{"FarAway", 1e30f, -1e30f, true}));

struct BadDrop {
    const char* name;
    float x, y, direction, vertical_speed;
};

void PrintTo(const BadDrop& c, std::ostream* out) {
    *out << c.name;
}

class BloodFromABadFile : public Blood, public ::testing::WithParamInterface<BadDrop> {};

// A record read with NaN or infinity would round to pixel (0, 0), on the
// ground of a piece lying there.
TEST_P(BloodFromABadFile, GoesWithoutAStainOrANaNPosition) {
    const BadDrop& c = GetParam();
    add_ground_piece(PIECE, 0, 0, PIECE_W, PIECE_H, 0);
    make_front_image(PIECE, PIECE_W, PIECE_H);
    BloodDropRecord& drop = add_drop(c.x, c.y, c.direction, c.vertical_speed);
    const bool finite_before = std::isfinite(drop.x) && std::isfinite(drop.y);
    for (int frame = 0; frame < 3 && count_list(blood_list) > 0; ++frame) {
        update_blood();
        for (const BloodDropRecord& d : blood_list) {
            EXPECT_EQ(std::isfinite(d.x) && std::isfinite(d.y), finite_before);
        }
    }
    EXPECT_EQ(count_list(blood_list), 0);
    EXPECT_TRUE(marked_pixels(FRONT).empty());
}

INSTANTIATE_TEST_SUITE_P(Records, BloodFromABadFile,
                         ::testing::Values(BadDrop{"NaNX", NaN, 1000, 270, 0},
                                           BadDrop{"NaNY", 1000, NaN, 270, 0},
                                           BadDrop{"InfiniteX", INF, 1000, 270, 0},
                                           BadDrop{"MinusInfiniteY", 1000, -INF, 270, 0},
                                           BadDrop{"NaNDirection", 1000, 1000, NaN, 0},
                                           BadDrop{"InfiniteDirection", 1000, 1000, INF, 0},
                                           BadDrop{"NaNSpeed", 1000, 1000, 270, NaN},
                                           BadDrop{"InfiniteSpeed", 1000, 1000, 270, INF},
                                           BadDrop{"HugeSpeed", 1000, 1000, 270, 3e38f}));

// On a map wide enough, x = 2^32 lies inside the world; it must not round
// to pixel 0 by wrapping and stain a piece at x = 0 whose record box is huge.
TEST_F(Blood, APositionNoIntegerHoldsTouchesNoPiece) {
    map_width = 1e10f;
    TerrainPieceRecord& piece = add_ground_piece(PIECE, 0, PIECE_Y, PIECE_W, PIECE_H, GROUND_ROW);
    piece.width = 1e10f;
    make_front_image(PIECE, PIECE_W, PIECE_H);
    add_drop(4294967296.0f, 240, 270, 10);
    update_blood();
    EXPECT_EQ(count_list(blood_list), 1);
    EXPECT_TRUE(marked_pixels(FRONT).empty());
}

struct SwirlCase {
    const char* name;
    float start;
    std::vector<float> directions;  // after each step
};

void PrintTo(const SwirlCase& c, std::ostream* out) {
    *out << c.name;
}

class BloodSwirl : public Blood, public ::testing::WithParamInterface<SwirlCase> {};

TEST_P(BloodSwirl, TurnsTenDegreesAStep) {
    const SwirlCase& c = GetParam();
    BloodDropRecord& drop = add_drop(2000, 100, c.start, 0);
    for (float expected : c.directions) {
        update_blood();
        ASSERT_EQ(count_list(blood_list), 1);
        EXPECT_EQ(drop.direction, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Directions, BloodSwirl,
    ::testing::Values(SwirlCase{"DownSwingsAbout270", 270, {280, 270, 280, 270}},
                      SwirlCase{"LeftOfDownTurnsDown", 180, {190, 200, 210}},
                      SwirlCase{"UpTurnsLeftThenDown", 90, {100, 110}},
                      SwirlCase{"RightOfDownTurnsDown", 300, {290, 280, 270, 280}},
                      SwirlCase{"BelowNinetyTurnsOnWithoutEnd", 45, {35, 25, 15, 5, -5, -15}},
                      SwirlCase{"JustPast270", 271, {261, 271, 261}}));

TEST_F(Blood, ADropFallingDownGainsHalfAPixelOfSpeedEveryStep) {
    BloodDropRecord& drop = add_drop(2000, 100, 270, 0);
    float last_y = drop.y;
    for (int step = 1; step <= 20; ++step) {
        update_blood();
        EXPECT_FLOAT_EQ(drop.vertical_speed, 0.5f * float(step));
        // 5 pixels along a direction of 270 or 280, plus the speed before the step.
        const float fall = drop.y - last_y;
        EXPECT_GT(fall, 4.9f + 0.5f * float(step - 1));
        EXPECT_LE(fall, 5.0f + 0.5f * float(step - 1) + 1e-3f);
        // Every other step, at 280, it drifts under a pixel to the left.
        EXPECT_NEAR(drop.x, 2000, float(step));
        last_y = drop.y;
    }
}

// Swirling below 90 degrees the drop goes round a circle of about 29 pixels
// while its speed pulls it ever faster down.
TEST_F(Blood, ADropAt45CirclesUpAndLeftBeforeItSpiralsDown) {
    BloodDropRecord& drop = add_drop(2000, 1000, 45, 0);
    update_blood();
    EXPECT_LT(drop.x, 2000);
    EXPECT_LT(drop.y, 1000);
    float highest = drop.y;
    for (int step = 0; step < 60; ++step) {
        update_blood();
        highest = std::min(highest, drop.y);
    }
    EXPECT_GT(highest, 1000 - 60);
    EXPECT_GT(drop.y, 1200);
}

TEST_F(Blood, RunsOnlyWhileBloodIsOnAndTheWorldRuns) {
    BloodDropRecord& drop = add_drop(2000, 100, 270, 0);
    blood_enabled = 0;
    ASSERT_EQ(game.frames(5), 5);
    EXPECT_EQ(drop.y, 100);
    EXPECT_EQ(drop.direction, 270);
    blood_enabled = 1;
    simulation_running = 0;
    ASSERT_EQ(game.frames(5), 5);
    EXPECT_EQ(drop.y, 100);
    simulation_running = 1;
    ASSERT_EQ(game.frames(2), 2);
    EXPECT_GT(drop.y, 110);
    EXPECT_EQ(drop.direction, 270);
}

}  // namespace
