#include "rendering/ladders.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

#include "platform/drawing.h"
#include "platform/headless.h"

#include "core/world.h"

#include "tests/rendering/scene.h"

namespace {

using namespace scene;

class Ladders : public SceneTest {};

bool ladder_at(int x, int y) {
    return pf::screen_pixel(x, y) == LADDER_COLOUR;
}

// Rungs at 1, 6, 11, ... below the top while k <= the height rounded to the
// nearest integer (ties to even); the frame's bottom line at the rounded
// height.
TEST_F(Ladders, RungsEveryFivePixelsFromTheFirst) {
    struct Case {
        float height;
        std::set<int> rungs;
    };
    const Case cases[] = {
        {12, {1, 6, 11}}, {0.4f, {}}, {11.5f, {1, 6, 11}}, {10.5f, {1, 6}}, {6, {1, 6}}, {1, {1}},
    };
    const int top = 200, left = 300;
    for (const Case& c : cases) {
        clear_list(ladder_list);
        add_ladder(float(left), float(top), 40, c.height);
        frame();
        const int bottom = top + int(std::nearbyint(c.height));
        EXPECT_TRUE(ladder_at(left + 20, top)) << "height " << c.height;
        EXPECT_TRUE(ladder_at(left + 20, bottom)) << "height " << c.height;
        EXPECT_TRUE(ladder_at(left, top + 1) || bottom < top + 1) << "height " << c.height;
        for (int k = 1; k < 15; ++k) {
            if (top + k == bottom) continue;
            EXPECT_EQ(ladder_at(left + 20, top + k), c.rungs.count(k) == 1)
                << "height " << c.height << " row " << k;
        }
        EXPECT_FALSE(ladder_at(left + 41, top + 1)) << "height " << c.height;
    }
}

// A ladder reaching far above and below the screen still has its rungs on
// the rows that its top and the five-pixel steps give.
TEST_F(Ladders, TallLadderKeepsItsRungsOnTheScreen) {
    add_ladder(300, -50003, 40, 100000);
    frame();
    for (int row = 290; row < 330; ++row)
        EXPECT_EQ(ladder_at(320, row), (row + 50003 - 1) % 5 == 0) << "row " << row;
    EXPECT_TRUE(ladder_at(300, 400));  // the left side
    EXPECT_TRUE(ladder_at(340, 400));  // the right side
}

}  // namespace
