/*
 * Tests for the name labels drawn above soldiers: their colour by side, and when they are hidden.
 * SetUp stops the world, leaves the editor off and places a team 1 soldier at (100, 400). Each
 * case adds soldiers on the same row and may add a sight-blocking wall. It then reads the label
 * area back with label_pixels, which draws one frame first, so changes to names, teams or walls
 * show in the very next call.
 */
#include <gtest/gtest.h>

#include "platform/drawing.h"
#include "platform/headless.h"

#include "core/world.h"

#include "tests/support/game_harness.h"

namespace {

// Pixels are matched by exact equality, so these must be the exact label colours; any shift in
// shade makes the counts zero.
constexpr uint32_t ALLY = pf::rgb(194, 193, 0);
constexpr uint32_t PLAYER = pf::rgb(137, 221, 84);
constexpr uint32_t ENEMY = pf::rgb(252, 2, 3);

class SoldierNames : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game_.started());
        simulation_running = 0;
        editor_mode = 0;
        scroll_x = scroll_y = 0;
        map_width = 5000;
        map_height = 2000;
        viewer_ = add_element(soldier_list);
        viewer_->name = "Varnel";
        viewer_->team = 1;
        viewer_->x = 100;
        viewer_->y = 400;
    }
    SoldierRecord* soldier(const char* name, int team, float x) {
        SoldierRecord* s = add_element(soldier_list);
        s->name = name;
        s->team = int8_t(team);
        s->x = x;
        s->y = 400;
        return s;
    }
    // Pixels of the colour in the label's place above a soldier at (x, 400),
    // and the rightmost column they reach.
    int label_pixels(float x, uint32_t colour, int* right_edge = nullptr) {
        game_.frame();
        int count = 0, right = -1;
        // The scanned box covers rows 386 to 401 and columns x - 2 to x + 117; for x = 500 that is
        // columns 498 to 619.
        for (int py = 400 - 14; py < 400 + 2; ++py)
            for (int px = int(x) - 2; px < int(x) + 120; ++px)
                if (pf::screen_pixel(px, py) == colour) ++count, right = std::max(right, px);
        if (right_edge) *right_edge = right;
        return count;
    }
    void wall_between() {
        // Invisible (material 0) but still in the way of the sight lines.
        TriangleRecord* t = add_element(triangle_list);
        // At y 400 the triangle spans roughly x 293 to 307, so it lies on every sight line from
        // the soldier at x 100 to soldiers at x 500 or beyond.
        t->x1 = 300, t->y1 = 100, t->x2 = 310, t->y2 = 800, t->x3 = 290, t->y3 = 800;
    }
    GameHarness game_;
    SoldierRecord* viewer_ = nullptr;
};

TEST_F(SoldierNames, ColoursTellTheSide) {
    EXPECT_GT(label_pixels(100, PLAYER), 0);  // the player himself, of the viewer's team
    soldier("Kowal", 1, 500);
    EXPECT_GT(label_pixels(500, ALLY), 0);
    soldier("Wrog", 2, 700);
    EXPECT_GT(label_pixels(700, ENEMY), 0);
    soldier("Cywil", 0, 900);  // team 0 seen by a viewer of team 1
    EXPECT_GT(label_pixels(900, ENEMY), 0);
}

TEST_F(SoldierNames, HiddenEnemiesHaveNoLabelButAlliesKeepTheirs) {
    soldier("Kowal", 1, 500);
    soldier("Wrog", 2, 700);
    wall_between();
    EXPECT_GT(label_pixels(500, ALLY), 0);
    EXPECT_EQ(label_pixels(700, ENEMY), 0);
    editor_mode = 1;  // the editor shows every name
    EXPECT_GT(label_pixels(700, ENEMY), 0);
}

TEST_F(SoldierNames, ThePlayerSeenByAnotherTeamIsRedWhileVisible) {
    soldier("Wrog", 2, 600);
    followed_unit_name = "Wrog";
    // Following the team 2 soldier makes the team 1 soldier at x 100 an enemy, shown red until the
    // wall hides him.
    EXPECT_GT(label_pixels(100, ENEMY), 0);
    wall_between();
    EXPECT_GT(label_pixels(100, PLAYER), 0);
    EXPECT_EQ(label_pixels(100, ENEMY), 0);
}

TEST_F(SoldierNames, LongNamesShowTheirFirstSixLetters) {
    SoldierRecord* s = soldier("Abcdefghij", 1, 500);
    int right_long = 0, right_six = 0, right_three = 0;
    ASSERT_GT(label_pixels(500, ALLY, &right_long), 0);
    s->name = "Abcdef";
    ASSERT_GT(label_pixels(500, ALLY, &right_six), 0);
    s->name = "Abc";
    ASSERT_GT(label_pixels(500, ALLY, &right_three), 0);
    // Equal right edges for ten and six letters show only six are drawn; three letters must end
    // further left, which proves the edge tracks the text.
    EXPECT_EQ(right_long, right_six);
    EXPECT_LT(right_three, right_six);
}

}  // namespace
