// Golden frames of terrain triangles that cover the whole screen: every
// material, corners near the screen and far away, whole and fractional
// offsets, the corners' order turned (which moves the texture) and reversed
// (the other half of it). Such triangles reach the renderer in pieces; the
// frames hold the picture those pieces make, pixel for pixel.
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "core/world.h"

#include "tests/rendering/golden.h"

namespace {

using namespace golden;

struct Corner {
    float x, y;
};

struct Cover {
    const char* name;
    int material;
    Corner p[3];  // screen positions, stored in this order
};

// The screen is 400 x 300.
const Cover COVERS[] = {
    {"rock_near", 1, {{-300, -200}, {900, -150}, {100, 800}}},
    {"rock_near_corners_turned", 1, {{900, -150}, {100, 800}, {-300, -200}}},
    {"rock_near_other_half", 1, {{-300, -200}, {100, 800}, {900, -150}}},
    {"grass_fractional_offset",
     7,
     {{-412.375f, -181.625f}, {788.5f, -231.25f}, {-12.75f, 713.125f}}},
    {"ice_ten_screens", 8, {{-4000, -3000}, {4400, -2500}, {200, 5000}}},
    {"sand_far_corners", 9, {{-2.0e5f, -1.0e5f}, {2.5e5f, -1.5e5f}, {1.0e4f, 3.0e5f}}},
    {"stones_million_away", 10, {{1.0e6f, 2.0e6f}, {-3.0e6f, -1.0e6f}, {2.0e6f, -2.0e6f}}},
    {"water2_near", 2, {{-500, 400}, {200, -700}, {1000, 600}}},
    {"water3_far_turned", 3, {{3.0e4f, 4.0e4f}, {-5.0e4f, 1.0e4f}, {2.0e4f, -6.0e4f}}},
    {"water4_fractional", 4, {{-700.5f, -0.25f}, {200.75f, -900.5f}, {1100.125f, 1000.5f}}},
    {"water5_other_half", 5, {{-600, -300}, {200, 1200}, {1000, -300}}},
    // The mapping sheared by a narrow opening.
    {"rock_ten_degree_wedge", 1, {{-2955, 150}, {3355, -402}, {3355, 702}}},
    {"water3_ten_degree_wedge_upright", 3, {{200, -3005}, {752, 3305}, {-352, 3305}}},
    // So sheared that they are cut on the screen's grid.
    {"stones_three_degree_wedge", 10, {{-8611, -5572}, {9310, 5410}, {8711, 6333}}},
    {"water5_three_degree_wedge_other_half", 5, {{8248, -6603}, {-7494, 7324}, {-8201, 6481}}},
    {"sand_five_degree_wedge", 9, {{2748, 7151}, {-2960, -6629}, {-1737, -7074}}},
    {"water6_hundred_million", 6, {{-1.0e8f, 2.0e8f}, {1.5e8f, -1.0e8f}, {3.0e8f, 3.0e8f}}},
};

void PrintTo(const Cover& c, std::ostream* out) {
    *out << c.name;
}

class CoveringTriangles : public GoldenFrame, public ::testing::WithParamInterface<Cover> {};

TEST_P(CoveringTriangles, MatchTheirReferences) {
    const Cover& c = GetParam();
    add_triangle(c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y, c.material);
    draw();
    expect_matches(std::string("covering_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(Golden, CoveringTriangles, ::testing::ValuesIn(COVERS),
                         [](const ::testing::TestParamInfo<Cover>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
