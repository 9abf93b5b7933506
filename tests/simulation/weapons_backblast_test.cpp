// The bazooka's back-blast flash, fired in the running game: it is drawn in
// the soldier pass, over the world already drawn in that frame, so it is part
// of the picture that the next flip shows, and gone from the one after.
#include <gtest/gtest.h>
#include <string>

#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/quads.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "simulation/soldiers/soldier_requests.h"
#include "simulation/weapons/weapons.h"

#include "tests/simulation/soldier_world.h"
#include "tests/support/game_harness.h"

namespace {

// Colours print as (r, g, b) in failures.
struct Rgb {
    explicit Rgb(uint32_t c) : colour(c) {}
    uint32_t colour;
    bool operator==(const Rgb&) const = default;
};
void PrintTo(Rgb c, std::ostream* os) {
    *os << "(" << (c.colour & 0xFF) << ", " << ((c.colour >> 8) & 0xFF) << ", "
        << ((c.colour >> 16) & 0xFF) << ")";
}

constexpr uint32_t MAGENTA = pf::rgb(255, 0, 255);
constexpr uint32_t RIGHT_FLASH = pf::rgb(250, 40, 10);  // image 30: fired to the right
constexpr uint32_t LEFT_FLASH = pf::rgb(10, 60, 240);   // image 29
constexpr int BAR_W = 60, BAR_H = 8;

// A bar, so that its turn shows.
void make_bar_texture(int n, uint32_t colour) {
    ASSERT_TRUE(pf::create_sprite(n, BAR_W, BAR_H));
    pf::set_sprite_transparent_colour(n, MAGENTA);
    ASSERT_TRUE(pf::start_drawing(pf::sprite_output(n)));
    pf::draw_box(0, 0, BAR_W, BAR_H, colour);
    pf::stop_drawing();
    ASSERT_TRUE(pf::create_quad(n, n));
}

// The soldier at world (400, 300) is at (300, 200) on the screen; the flash
// is shown from (281, 181), so its centre is at (311, 185).
constexpr float SOLDIER_X = 400, SOLDIER_Y = 300;
constexpr int CENTRE_X = 311, CENTRE_Y = 185;

struct Offset {
    int dx, dy;
};

struct FlashCase {
    const char* label;
    float aim_dx, aim_dy;  // from the flash's reference point (x + 4, y - 3)
    uint32_t colour;
    Offset on, off;  // from the centre: a point on the turned bar, one beside it
};

void PrintTo(const FlashCase& c, std::ostream* os) {
    *os << c.label;
}

class Backblast : public ::testing::TestWithParam<FlashCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        clear_soldier_world();
        snow_enabled = 0;
        scroll_x = -100;
        scroll_y = -100;
        make_bar_texture(SPRITE_BACKBLAST, RIGHT_FLASH);
        make_bar_texture(SPRITE_BACKBLAST - 1, LEFT_FLASH);
    }
    static uint32_t at(Offset o) { return pf::screen_pixel(CENTRE_X + o.dx, CENTRE_Y + o.dy); }
    GameHarness game;
};

// A neutral soldier who is not the player has no control step: he acts on
// the fire request the test leaves.
SoldierRecord& bazooka_soldier(float aim_dx, float aim_dy) {
    SoldierRecord& s = add_soldier(SOLDIER_X, SOLDIER_Y, "Strzelec");
    s.weapon = WEAPON_BAZOOKA;
    s.rockets = 5;
    s.weapon_ready = 100;
    s.reload_timer = 1000;
    s.aim_x = s.x + 4 + aim_dx;
    s.aim_y = s.y - 3 + aim_dy;
    return s;
}

TEST_P(Backblast, TheFlashLiesInTheNextPictureTurnedTowardsTheShot) {
    const FlashCase& c = GetParam();
    bazooka_soldier(c.aim_dx, c.aim_dy);
    request_fire = 1;
    ASSERT_TRUE(game.frame());
    ASSERT_EQ(count_list(rocket_list), 1);
    const int flips = pf::flip_count();
    EXPECT_EQ(Rgb(at({0, 0})), Rgb(c.colour));
    EXPECT_EQ(Rgb(at(c.on)), Rgb(c.colour));
    EXPECT_NE(Rgb(at(c.off)), Rgb(c.colour));
    const uint32_t other = c.colour == RIGHT_FLASH ? LEFT_FLASH : RIGHT_FLASH;
    EXPECT_NE(Rgb(at(c.on)), Rgb(other));

    // The next frame shows it and draws its own picture without it: the
    // bazooka is reloading.
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(pf::flip_count(), flips + 1);
    EXPECT_NE(Rgb(at({0, 0})), Rgb(c.colour));
    EXPECT_NE(Rgb(at(c.on)), Rgb(c.colour));
}

INSTANTIATE_TEST_SUITE_P(
    Aims, Backblast,
    ::testing::Values(FlashCase{"LevelRight", 200, 0, RIGHT_FLASH, {25, 0}, {0, 15}},
                      FlashCase{"LevelLeft", -200, 0, LEFT_FLASH, {-25, 0}, {0, -15}},
                      // The arc tangent of dy / dx, turned clockwise on the screen.
                      FlashCase{"UpRight", 200, -200, RIGHT_FLASH, {15, -15}, {15, 15}},
                      FlashCase{"DownRight", 200, 200, RIGHT_FLASH, {15, 15}, {15, -15}},
                      FlashCase{"UpLeft", -200, -200, LEFT_FLASH, {15, 15}, {-15, 15}},
                      // Aimed a pixel from the reference point: the flash
                      // turns by what is left of (x + 4, y - 3) after rounding.
                      FlashCase{"OnePixelDownRight", 1, 1, RIGHT_FLASH, {15, 15}, {15, -15}},
                      FlashCase{"TwoPixelsLeft", -2, 0, LEFT_FLASH, {-25, 0}, {0, -15}},
                      // Straight up: an infinite quotient, a quarter turn.
                      FlashCase{"StraightUp", 0, -200, LEFT_FLASH, {0, 25}, {25, 0}},
                      // On the reference point: no direction, left upright.
                      FlashCase{"OnTheReferencePoint", 0, 0, LEFT_FLASH, {25, 0}, {0, 15}}),
    [](const auto& info) { return std::string(info.param.label); });

// Upright, the 60 x 8 flash covers the screen from (281, 181), 19 pixels
// left of and above the soldier's corner, to (340, 188).
TEST_F(Backblast, TheFlashIsShownNineteenPixelsLeftOfAndAboveTheSoldier) {
    bazooka_soldier(200, 0);
    request_fire = 1;
    ASSERT_TRUE(game.frame());
    ASSERT_EQ(count_list(rocket_list), 1);
    const auto pixel = [](int x, int y) { return Rgb(pf::screen_pixel(x, y)); };
    EXPECT_EQ(pixel(281, 181), Rgb(RIGHT_FLASH));
    EXPECT_EQ(pixel(340, 188), Rgb(RIGHT_FLASH));
    EXPECT_NE(pixel(280, 181), Rgb(RIGHT_FLASH));
    EXPECT_NE(pixel(281, 180), Rgb(RIGHT_FLASH));
    EXPECT_NE(pixel(341, 188), Rgb(RIGHT_FLASH));
    EXPECT_NE(pixel(340, 189), Rgb(RIGHT_FLASH));
}

TEST_F(Backblast, NoFlashWithoutALaunch) {
    SoldierRecord& s = bazooka_soldier(200, 0);
    s.rockets = 1;  // the last rocket stays
    request_fire = 1;
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(count_list(rocket_list), 0);
    EXPECT_NE(Rgb(at({0, 0})), Rgb(RIGHT_FLASH));
    EXPECT_NE(Rgb(at({0, 0})), Rgb(LEFT_FLASH));
}

}  // namespace
