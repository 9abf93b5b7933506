// The one world-margin test that every projectile and effect pass uses: more
// than 100 pixels beyond an edge is outside, a limit itself is inside, and a
// position that is not a number is outside.
#include "simulation/world_margin.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

#include "core/world.h"

namespace {

// A quiet NaN fails every ordered comparison, so the cases built from it show whether the edge
// test is written so that a failed comparison counts as outside.
constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
constexpr float INFINITE = std::numeric_limits<float>::infinity();

// One row of the table: a position and whether outside_world must report it as outside.
struct MarginCase {
    const char* label;
    float x, y;
    bool outside;
};

// Makes gtest print a failing case by its label instead of as raw bytes.
void PrintTo(const MarginCase& c, std::ostream* out) {
    *out << c.label;
}

class WorldMargin : public ::testing::TestWithParam<MarginCase> {
  protected:
    // Fixes the world at 1000 x 500, so the limits in the table are -100 and 1100 across and -100
    // and 600 down.
    void SetUp() override {
        saved_width = map_width;
        saved_height = map_height;
        map_width = 1000;
        map_height = 500;
    }
    // Restores the saved size so that later tests in the same process see the world they set.
    void TearDown() override {
        map_width = saved_width;
        map_height = saved_height;
    }
    float saved_width = 0, saved_height = 0;
};

TEST_P(WorldMargin, IsOutsideOnlyBeyondTheMarginOrWithoutANumber) {
    const MarginCase& c = GetParam();
    EXPECT_EQ(outside_world(c.x, c.y), c.outside);
}

INSTANTIATE_TEST_SUITE_P(Margin, WorldMargin,
                         ::testing::Values(MarginCase{"Inside", 500, 250, false},
                                           MarginCase{"OnTheLeftLimit", -100, 250, false},
                                           MarginCase{"BeyondTheLeftLimit", -100.01f, 250, true},
                                           MarginCase{"OnTheRightLimit", 1100, 250, false},
                                           MarginCase{"BeyondTheRightLimit", 1100.01f, 250, true},
                                           MarginCase{"OnTheTopLimit", 500, -100, false},
                                           MarginCase{"BeyondTheTopLimit", 500, -100.01f, true},
                                           MarginCase{"OnTheBottomLimit", 500, 600, false},
                                           MarginCase{"BeyondTheBottomLimit", 500, 600.01f, true},
                                           MarginCase{"XNotANumber", NOT_A_NUMBER, 250, true},
                                           MarginCase{"YNotANumber", 500, NOT_A_NUMBER, true},
                                           MarginCase{"InfinitelyFarRight", INFINITE, 250, true},
                                           MarginCase{"InfinitelyFarUp", 500, -INFINITE, true}),
                         [](const ::testing::TestParamInfo<MarginCase>& info) {
                             // The label becomes the test's name, so every label must be unique
                             // and made of letters, digits or underscores.
                             return std::string(info.param.label);
                         });

}  // namespace
