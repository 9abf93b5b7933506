#include <gtest/gtest.h>

#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/quads.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "rendering/soldier_aim.h"

#include "tests/rendering/scene.h"
#include "tests/support/game_harness.h"

namespace {

TEST(SoldierAim, FacingAndAngleFollowTheTargetOrTheDestination) {
    struct Case {
        const char* what;
        int has_target;
        float aim_x, aim_y, destination_x;
        bool right;
        double angle;
    };
    // The soldier stands at (100, 200): his reference point is (112, 216).
    const Case cases[] = {
        {"target straight right", 1, 150, 216, 0, true, 0},
        {"target straight left", 1, 50, 216, 0, false, -180},
        {"target up and right", 1, 122, 206, 0, true, -45},
        {"target up and left", 1, 102, 206, 0, false, -135},
        {"target below and right", 1, 122, 226, 0, true, 45},
        {"target straight above", 1, 112, 100, 0, false, 90 - 180},
        {"no target, walking left", 0, 0, 0, 50, false, 180},
        {"no target, walking right", 0, 0, 0, 150, true, 360},
        {"no target, at the destination", 0, 0, 0, 100, true, 360},
    };
    for (const Case& c : cases) {
        SoldierRecord s;
        s.x = 100;
        s.y = 200;
        s.has_target = int8_t(c.has_target);
        s.aim_x = c.aim_x;
        s.aim_y = c.aim_y;
        s.destination_x = c.destination_x;
        const SoldierAim aim = soldier_aim(s);
        EXPECT_EQ(aim.facing_right, c.right) << c.what;
        EXPECT_NEAR(aim.angle, c.angle, 1e-9) << c.what;
    }
}

// Plain coloured sprites stand in for the soldier's parts, so that each layer
// can be told apart on the screen.
void make_part(int number, int w, int h, uint32_t colour, bool texture) {
    if (texture)
        scene::make_texture(number, w, h, colour);
    else
        scene::make_image(number, w, h, colour);
}

constexpr uint32_t LEGS = pf::rgb(10, 200, 10);
constexpr uint32_t PARACHUTE = pf::rgb(200, 200, 10);
constexpr uint32_t GRENADE_HAND = pf::rgb(10, 10, 200);

class SoldierDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game_.started());
        make_part(SPRITE_LEGS_STAND, 24, 32, LEGS, false);
        make_part(SPRITE_PARACHUTE, 60, 20, PARACHUTE, true);
        soldier_ = add_element(soldier_list);
        soldier_->name = "Kowal";
        soldier_->x = 300;
        soldier_->y = 300;
        soldier_->health = 100;
        simulation_running = 0;  // the world stands still; only drawing runs
        scroll_x = scroll_y = 0;
        editor_mode = 1;  // and the camera is not clamped
    }
    uint32_t at(int x, int y) {
        game_.frame();
        return pf::screen_pixel(x, y);
    }
    GameHarness game_;
    SoldierRecord* soldier_ = nullptr;
};

TEST_F(SoldierDrawing, LegsOfTheStandingPoseAtThePosition) {
    EXPECT_EQ(at(312, 316), LEGS);
    soldier_->pose = 7;  // no such pose: no legs
    EXPECT_NE(at(312, 316), LEGS);
}

TEST_F(SoldierDrawing, HiddenBehindATriangleUnlessFollowed) {
    // An invisible triangle (material 0 is not drawn) between the viewer
    // and the soldier still hides him from the viewer.
    auto* viewer = add_element(soldier_list);
    viewer->name = followed_unit_name;
    viewer->x = 100;
    viewer->y = 300;
    auto* wall = add_element(triangle_list);
    wall->x1 = 200, wall->y1 = 100, wall->x2 = 210, wall->y2 = 600, wall->x3 = 190, wall->y3 = 600;
    wall->material = 0;
    EXPECT_NE(at(312, 316), LEGS);
    followed_unit_name = "Kowal";  // the followed soldier himself is never hidden
    EXPECT_EQ(at(312, 316), LEGS);
    followed_unit_name = "Nikt";  // nobody followed: nobody hidden
    EXPECT_EQ(at(312, 316), LEGS);
}

TEST_F(SoldierDrawing, TheCanopyShowsOnlyAtTheFallCap) {
    soldier_->has_parachute = 1;
    soldier_->vertical_speed = max_fall_speed - 0.5f;
    EXPECT_NE(at(312, 277), PARACHUTE);  // (x - 18, y - 33) + the canopy's middle
    soldier_->vertical_speed = max_fall_speed;
    EXPECT_EQ(at(312, 277), PARACHUTE);
    soldier_->has_parachute = 0;
    EXPECT_NE(at(312, 277), PARACHUTE);
}

TEST_F(SoldierDrawing, GrenadesInHandShowNoWeapon) {
    make_part(WEAPON_SPRITES[1].right, 30, 30, GRENADE_HAND, true);
    soldier_->weapon = 1;
    soldier_->destination_x = 1000;         // faces right
    EXPECT_EQ(at(300, 297), GRENADE_HAND);  // the rifle's quad at (x - 3, y - 3)
    soldier_->weapon = 7;
    EXPECT_NE(at(300, 297), GRENADE_HAND);
}

}  // namespace
