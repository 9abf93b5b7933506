#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

#include "geometry/geometry.h"

namespace {

constexpr int32_t LO = std::numeric_limits<int32_t>::min();
constexpr int32_t HI = std::numeric_limits<int32_t>::max();

TEST(PointInShape, RectTable) {
    struct Case {
        const char* name;
        int32_t x, y, px, py, width, height;
        int expected;
    };
    const Case cases[] = {
        {"on the left border", 10, 10, 10, 15, 20, 20, 0},
        {"just inside the corner", 10, 10, 11, 11, 20, 20, 1},
        {"on the right border", 10, 10, 30, 15, 20, 20, 0},
        {"just inside the right border", 10, 10, 29, 29, 20, 20, 1},
        {"on the top border", 10, 10, 15, 10, 20, 20, 0},
        {"on the bottom border", 10, 10, 15, 30, 20, 20, 0},
        {"left of the box", 10, 10, 5, 15, 20, 20, 0},
        {"zero width", 10, 10, 10, 15, 0, 20, 0},
        {"negative height", 10, 10, 15, 5, 20, -20, 0},
        // x + width passes the int range; it is compared in 64 bits.
        {"box past the int range", HI - 50, 0, HI, 5, 100, 100, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(point_in_rect(c.x, c.y, c.px, c.py, c.width, c.height), c.expected) << c.name;
    }
}

TEST(PointInShape, TriangleTable) {
    struct Case {
        const char* name;
        int32_t x1, y1, x2, y2, x3, y3, px, py;
        int expected;
    };
    const Case cases[] = {
        {"inside", 0, 0, 30, 0, 0, 30, 5, 5, 1},
        {"inside, corners the other way round", 0, 30, 30, 0, 0, 0, 5, 5, 1},
        {"on the side (0,0)-(30,0)", 0, 0, 30, 0, 0, 30, 10, 0, 0},
        {"on the closing side", 0, 0, 30, 0, 0, 30, 0, 10, 0},
        {"on the slanted side", 0, 0, 30, 0, 0, 30, 15, 15, 0},
        {"just inside the slanted side", 0, 0, 30, 0, 0, 30, 14, 15, 1},
        {"on a corner", 0, 0, 30, 0, 0, 30, 30, 0, 0},
        {"outside", 0, 0, 30, 0, 0, 30, 20, 20, 0},
        {"on the side's line beyond the corner", 0, 0, 30, 0, 0, 30, 40, 0, 0},
        {"degenerate triangle", 0, 0, 10, 10, 20, 20, 5, 5, 0},
        // The truncated mean (0, 1) lies on the side x = 0: nothing is inside, not even (1, 1).
        {"thin, reference on a side", 0, 0, 0, 2, 2, 1, 1, 1, 0},
        // The truncated mean (1, 1) lies across the side (3,4)-(0,0), so that side passes
        // for the points beyond it: (7, 7), far outside, counts as inside.
        {"thin, reference across a side", 0, 0, 0, 1, 3, 4, 7, 7, 1},
        // The mean (-17/3, -17/3) truncates toward zero to (-5, -5), across the slanted side;
        // rounded down it would be the corner (-6, -6) and nothing would be inside.
        {"negative mean truncates toward zero", -6, -6, -6, -5, -5, -6, -5, -5, 1},
        // Line values of int corners need more than 64 bits.
        {"full int range, inside", LO, LO, HI, LO, LO, HI, -1, -1, 1},
        {"full int range, on the long side", LO, LO, HI, LO, LO, HI, -1, 0, 0},
        {"full int range, line values past 64 bits", LO, LO, HI, LO, LO, HI, 1, -1073741824, 1},
        {"full int range, outside", LO, LO, HI, LO, LO, HI, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(point_in_triangle(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.px, c.py), c.expected)
            << c.name;
    }
}

TEST(PointInShape, QuadTable) {
    struct Case {
        const char* name;
        int32_t rx, ry, px, py;
        int expected;
    };
    // A 25 x 32 box at (100, 200), like a soldier's hit box.
    const Case cases[] = {
        {"inside", 107, 216, 101, 201, 1},
        {"inside, far corner", 107, 216, 124, 231, 1},
        {"on the left side", 107, 216, 100, 216, 0},
        {"on the right side", 107, 216, 125, 231, 0},
        {"on the bottom side", 107, 216, 112, 232, 0},
        {"on a corner", 107, 216, 125, 200, 0},
        {"outside", 107, 216, 130, 216, 0},
        // The caller's reference decides which side is inside.
        {"reference on a side line", 100, 216, 112, 216, 0},
        {"reference right of the box, point inside", 150, 216, 112, 216, 0},
        {"reference right of the box, point beside it", 150, 216, 130, 216, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(point_in_quad(c.rx, c.ry, 100, 200, 125, 200, 125, 232, 100, 232, c.px, c.py),
                  c.expected)
            << c.name;
    }
}

TEST(PointInShape, PentagonTable) {
    // A house: floor (0,0)-(40,0), walls up to y = 10, roof ridge at (20, 30).
    const int32_t house[10] = {0, 0, 40, 0, 40, 10, 20, 30, 0, 10};
    // The mean of all five corners, (37/5, 44/5), truncates to the corner (7, 8), which lies
    // on two side lines, so nothing is inside (the first four corners alone give (8, 8)).
    const int32_t mean_on_corner[10] = {3, 12, 7, 8, 12, 4, 10, 8, 5, 12};
    // The mean's y, -4/5, truncates toward zero onto the top side y = 0; rounded down it
    // would be inside.
    const int32_t mean_on_top[10] = {0, 0, 10, 0, 10, -1, 5, -2, 0, -1};
    struct Case {
        const char* name;
        const int32_t* corners;
        int32_t px, py;
        int expected;
    };
    const Case cases[] = {
        {"the mean of the corners", house, 20, 10, 1},
        {"near a wall", house, 39, 5, 1},
        {"under the ridge", house, 20, 29, 1},
        {"under the left roof", house, 10, 19, 1},
        {"on the floor", house, 20, 0, 0},
        {"on the right wall", house, 40, 5, 0},
        {"on the left roof", house, 10, 20, 0},
        {"on the ridge corner", house, 20, 30, 0},
        {"on the closing side", house, 0, 5, 0},
        {"beyond the closing side", house, -1, 5, 0},
        {"above the ridge", house, 20, 31, 0},
        {"reference on a corner", mean_on_corner, 5, 11, 0},
        {"negative mean truncates toward zero", mean_on_top, 5, -1, 0},
    };
    for (const Case& c : cases) {
        const int32_t* k = c.corners;
        EXPECT_EQ(point_in_pentagon(k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[8], k[9],
                                    c.px, c.py),
                  c.expected)
            << c.name;
    }
}

}  // namespace
