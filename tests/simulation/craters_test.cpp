// Craters cut into the four images of a terrain piece, read back pixel by
// pixel, and the smoke puff.
#include "simulation/projectiles/craters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

#include "platform/clock.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "game/quick_saves.h"

#include "tests/simulation/projectile_world.h"
#include "tests/support/game_harness.h"

namespace {

// The piece's image number; each layer's image lies a band above it.
constexpr int PIECE = 5;
// The pictures' size; the crater checks read every pixel of this area.
constexpr int W = 60, H = 50;
constexpr int LAYERS[4] = {1, 2, 3, 4};

int image_of(int layer) {
    // Layer 2, for example, is image PIECE + 2 * TERRAIN_IMAGE_BAND.
    return PIECE + layer * TERRAIN_IMAGE_BAND;
}

uint32_t unholed_colour(int layer) {
    // What a pixel outside any hole must read: 0 in layer 1, the layer's own colour in the others.
    return layer == 1 ? 0 : layer_colour(layer);
}

class Crater : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_projectile_world();
    }
    // A 60 x 50 piece at (100, 200) with all four layer images made; crater coordinates are
    // relative to the pictures.
    TerrainPieceRecord& piece() { return add_layered_piece(PIECE, 100, 200, W, H, 0); }

    // Every pixel of every layer: magenta inside the disc, untouched outside.
    void expect_disc(int cx, int cy, int64_t r) {
        for (int layer : LAYERS) {
            const int n = image_of(layer);
            int wrong = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    // 64-bit so that squares of far-off centres fit: expect_untouched puts dx near
                    // 10^6, whose square exceeds the int32 range.
                    const int64_t dx = x - cx, dy = y - cy;
                    // Inclusive: a pixel exactly r away is inside, so radius 0 is the one centre
                    // pixel.
                    const bool inside = dx * dx + dy * dy <= r * r;
                    const uint32_t want = inside ? COLOUR_KEY_MAGENTA : unholed_colour(layer);
                    wrong += pf::sprite_pixel(n, x, y) != want;
                }
            EXPECT_EQ(wrong, 0) << "layer " << layer;
        }
    }
    // A centre a million pixels left with radius 0 marks no pixel as inside, so every pixel must
    // keep its colour.
    void expect_untouched() { expect_disc(-1000000, 0, 0); }
    void expect_all_magenta() {
        for (int layer : LAYERS) {
            const std::vector<uint32_t> pixels = sprite_pixels(image_of(layer));
            // Every one of the 60 * 50 = 3000 pixels of each layer must be magenta.
            EXPECT_EQ(std::count(pixels.begin(), pixels.end(), COLOUR_KEY_MAGENTA), W * H)
                << "layer " << layer;
        }
    }

    GameHarness game;
};

struct ShapeCase {
    const char* name;
    float cx, cy;
    int radius;
    // The centre the crater is expected to use after rounding the float centre.
    int centre_x, centre_y;  // as rounded
};
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class CraterShape : public Crater, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(CraterShape, IsAMagentaDiscInAllFourImages) {
    const ShapeCase& c = GetParam();
    cut_crater(piece(), c.cx, c.cy, c.radius);
    expect_disc(c.centre_x, c.centre_y, c.radius);
}

// Halves round to even: 30.5 to 30, 24.5 to 24, 31.5 to 32, 25.5 to 26; other values go to the
// nearest pixel.
INSTANTIATE_TEST_SUITE_P(
    Centres, CraterShape,
    ::testing::Values(ShapeCase{"Inside", 30, 25, 15, 30, 25},
                      ShapeCase{"GrenadeSized", 30, 25, 20, 30, 25},
                      ShapeCase{"OverTheTopLeftCorner", 3, -4, 15, 3, -4},
                      ShapeCase{"OverTheBottomRightCorner", 58, 49, 15, 58, 49},
                      ShapeCase{"HalfRoundsToEvenDown", 30.5f, 24.5f, 15, 30, 24},
                      ShapeCase{"HalfRoundsToEvenUp", 31.5f, 25.5f, 15, 32, 26},
                      ShapeCase{"NearestPixel", 30.4f, 25.6f, 15, 30, 26},
                      ShapeCase{"RadiusZeroIsOnePixel", 10, 10, 0, 10, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Crater, TheGroundsCollisionMaskFollowsTheHole) {
    const TerrainPieceRecord& p = piece();
    const int ground = image_of(1);
    // The 3 x 3 point probe at the crater's centre, and well outside it.
    auto touches = [&](int x, int y) {
        // The probe's corner is one pixel up and left, so the 3 x 3 probe covers (x - 1, y - 1) to
        // (x + 1, y + 1).
        return pf::sprite_pixel_collision(SPRITE_PROBE_POINT, x - 1, y - 1, ground, 0, 0);
    };
    // The ground is solid at the centre before the cut, so the later 0 comes from the hole.
    ASSERT_EQ(touches(30, 25), 1);  // the mask is made before the cut
    cut_crater(p, 30, 25, 15);
    EXPECT_EQ(touches(30, 25), 0);
    // Probe rows 37 to 39 are at most 14 from the centre, all within the radius 15.
    EXPECT_EQ(touches(30, 25 + 13), 0);
    // Probe rows 41 to 43 are 16 to 18 from the centre, outside the hole, so solid ground is
    // touched.
    EXPECT_EQ(touches(30, 25 + 17), 1);
    EXPECT_EQ(touches(30 + 17, 25), 1);
}

TEST_F(Crater, AGroundImageThatCannotBeDrawnIntoLeavesAllFourAlone) {
    const TerrainPieceRecord& p = piece();
    // Without the ground image the cut touches no layer at all.
    pf::free_sprite(image_of(1));
    cut_crater(p, 30, 25, 15);
    for (int layer : {2, 3, 4}) {
        const std::vector<uint32_t> pixels = sprite_pixels(image_of(layer));
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), COLOUR_KEY_MAGENTA), 0)
            << "layer " << layer;
    }
}

TEST_F(Crater, AMissingLaterImageDoesNotStopTheOthers) {
    const TerrainPieceRecord& p = piece();
    // A missing fourth image is skipped while layers 1 to 3 are still holed.
    pf::free_sprite(image_of(4));
    cut_crater(p, 30, 25, 15);
    for (int layer : {1, 2, 3})
        EXPECT_EQ(pf::sprite_pixel(image_of(layer), 30, 25), COLOUR_KEY_MAGENTA)
            << "layer " << layer;
}

struct OutsideCase {
    const char* name;
    float cx, cy;
    int radius;
    // True when the crater must turn every pixel of every layer magenta.
    bool whole_picture;  // else nothing
};
void PrintTo(const OutsideCase& c, std::ostream* os) {
    *os << c.name;
}

class CraterOutside : public Crater, public ::testing::WithParamInterface<OutsideCase> {};

// Whatever the numbers, a crater writes only the picture's own pixels (the
// sanitizer checks every write), and a centre that is not a number or lies
// beyond the int range does not wrap into the picture.
TEST_P(CraterOutside, WritesOnlyThePicturesPixels) {
    const OutsideCase& c = GetParam();
    TerrainPieceRecord& p = piece();
    // Only the pictures' own 60 x 50 bounds may limit the writes, not the record's size.
    p.width = 5000000;  // the record's size is never the picture's
    p.height = 5000000;
    cut_crater(p, c.cx, c.cy, c.radius);
    if (c.whole_picture)
        expect_all_magenta();
    else
        expect_untouched();
    // The cut must not resize any picture.
    for (int layer : LAYERS) {
        EXPECT_EQ(pf::sprite_width(image_of(layer)), W);
        EXPECT_EQ(pf::sprite_height(image_of(layer)), H);
    }
}

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

// HugeRadiusFarOff: a radius of INT32_MAX from -1e9 still reaches every pixel;
// JustBeyondTheIntRange would land on x 30 if wrapped to 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Centres, CraterOutside,
    ::testing::Values(OutsideCase{"FarRight", 3000, 25, 15, false},
                      OutsideCase{"FarAboveLeft", -1e6f, -1e6f, 20, false},
                      OutsideCase{"HugeRadiusInside", 30, 25, INT32_MAX, true},
                      OutsideCase{"HugeRadiusFarOff", -1e9f, 25, INT32_MAX, true},
                      OutsideCase{"JustBeyondTheIntRange", 4294967296.0f + 30, 25, 15, false},
                      OutsideCase{"BeyondTheIntRangeBelow", 30, -1e20f, 15, false},
                      OutsideCase{"Huge", 1e30f, 1e30f, 15, false},
                      OutsideCase{"NotANumber", NaN, 25, 15, false},
                      OutsideCase{"Infinite", 30, INF, 15, false},
                      OutsideCase{"NegativeRadius", 30, 25, -3, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Crater, TheHoleGoesIntoTheNextSaveAndComesBackWithTheLoad) {
    const TerrainPieceRecord& p = piece();
    // The status message confirms that the save went through.
    quick_save();  // the pictures' PNGs are kept from here
    ASSERT_EQ(status_message, "Zapisano quicksave");
    // The second save must carry the holed pictures.
    cut_crater(p, 30, 25, 15);
    quick_save();
    std::vector<uint32_t> before[4];
    for (int layer : LAYERS) before[layer - 1] = sprite_pixels(image_of(layer));
    // Freeing the images means that the load must rebuild them from the save.
    for (int layer : LAYERS) pf::free_sprite(image_of(layer));
    quick_load();
    ASSERT_EQ(status_message, "Wyczytano quicksave");
    ASSERT_EQ(count_list(terrain_piece_list), 1);
    for (int layer : LAYERS) {
        EXPECT_EQ(sprite_pixels(image_of(layer)), before[layer - 1]) << "layer " << layer;
        EXPECT_EQ(pf::sprite_pixel(image_of(layer), 30, 25), COLOUR_KEY_MAGENTA)
            << "layer " << layer;
    }
    // The reloaded pictures hold the full disc, not just its centre pixel.
    expect_disc(30, 25, 15);
}

TEST_F(Crater, ASmokePuffIsAppendedAndLives25To37Frames) {
    // Three puffs already in the list, with x 0, 1 and 2.
    for (int i = 0; i < 3; ++i) add_element(smoke_list)->x = float(i);
    select_element(smoke_list, 0);  // current in the middle of nowhere
    pf::seed_random(77);
    // Forty puffs at x 100 to 139, each appended after the list's last element.
    for (int i = 0; i < 40; ++i) add_smoke_puff(float(100 + i), 7);
    pf::seed_random(77);
    ASSERT_EQ(count_list(smoke_list), 43);
    int index = 0;
    for (const SmokeRecord& s : smoke_list) {
        if (index < 3) {
            EXPECT_EQ(s.x, float(index));
        } else {
            EXPECT_EQ(s.x, float(100 + index - 3));
            EXPECT_EQ(s.y, 7.0f);
            // Each life is 25 + random(12), redrawn from the same seed in the same order.
            EXPECT_EQ(s.life, 25 + pf::random(12));
        }
        ++index;
    }
    // The last puff added is left current: index 42 of 43 elements.
    EXPECT_EQ(list_index(smoke_list), 42);
}

}  // namespace
