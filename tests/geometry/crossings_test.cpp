#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

#include "geometry/geometry.h"

namespace {

// Touching cases are decided by the kept floats. The numbers in their names say which slip
// would turn the answer over: the crossing's x not rounded before the bounds test (1); y
// computed from the rounded x instead of the quotient (2); the slopes not rounded (3); the
// steps done in float arithmetic, rounding every operation (4); the moving segment's line
// taken through its other point (5); a triangle side's line taken through its second point
// (6).

TEST(Crossings, SegmentsCrossTable) {
    struct Case {
        const char* name;
        float x1, y1, x2, y2, x3, y3, x4, y4;
        int expected;
    };
    const Case cases[] = {
        {"diagonals of a square", 0, 0, 10, 10, 0, 10, 10, 0, 1},
        {"vertical first segment", 5, 0, 5, 10, 0, 0, 10, 10, 0},
        {"vertical first against horizontal", 5, 0, 5, 10, 0, 5, 10, 5, 0},
        {"horizontal first segment", 0, 5, 10, 5, 5, 0, 5, 10, 0},
        {"parallel", 0, 0, 10, 10, 0, 2, 10, 12, 0},
        {"collinear overlapping", 0, 0, 10, 10, 2, 2, 8, 8, 0},
        {"shared end point", 0, 0, 10, 10, 10, 10, 20, 0, 0},
        {"second starts on the first", 0, 0, 10, 10, 5, 5, 10, 0, 0},
        // The crossing point is the shared end exactly, which lies on both.
        {"shared start, the other's end beside", 0, 0, 10, 10, 0, 0, 10, 5, 0},
        {"vertical second crosses", 0, 0, 10, 10, 5, 0, 5, 10, 1},
        // A vertical or horizontal second segment has its first point moved by one. These
        // lie wholly beside the first segment and cross only when the moved point reaches it.
        {"vertical second, moved end reaches", 0, 0, 10, 10, -0.5f, 0, -0.5f, 20, 1},
        {"vertical second, other end moved", 0, 0, 10, 10, -0.5f, 20, -0.5f, 0, 0},
        {"horizontal second, moved end reaches", 0, 0, 10, 10, 0, -0.5f, 20, -0.5f, 1},
        {"horizontal second, other end moved", 0, 0, 10, 10, 20, -0.5f, 0, -0.5f, 0},
        {"shared end point, x rounds onto it (1)", 0, 32, 38, 0, 38, 0, 30, 1, 0},
        {"shared end point (2)", 11, 13, 32, 25, 40, 36, 11, 13, 0},
        {"end on the first (3)", 9, 27, 32, 4, 11, 25, 34, 17, 0},
        {"through the first's end (3)", 15, 24, 22, 30, 29, 40, 15, 20, 1},
        {"end on the first (4)", 26, 32, 22, 36, 25, 33, 22, 35, 1},
        {"shared end point (5)", 9, 31, 20, 3, 20, 3, 1, 39, 0},
        // Rounding can even count a shared end point.
        {"shared end point counted (5)", 27, 27, 0, 9, 0, 9, 14, 14, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(segments_cross(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), c.expected)
            << c.name;
    }
}

TEST(Crossings, SegmentCrossesTriangleTable) {
    struct Case {
        const char* name;
        int32_t ax, ay, bx, by;
        int32_t x1, y1, x2, y2, x3, y3;
        int expected;
    };
    constexpr int32_t BIG = std::numeric_limits<int32_t>::max();
    const Case cases[] = {
        {"enters through the vertical side only", 0, 5, 12, 6, 10, 0, 10, 10, 15, 5, 0},
        {"through the two slanted sides", 0, 5, 20, 5, 10, 0, 10, 10, 15, 5, 1},
        {"vertical, ends on the horizontal side", 5, -5, 5, 0, 0, 0, 10, 0, 5, 8, 1},
        {"wholly inside", 5, 5, 10, 8, 0, 0, 30, 0, 0, 30, 0},
        {"wholly outside", 40, 40, 50, 45, 0, 0, 30, 0, 0, 30, 0},
        {"right through", -5, 4, 40, 6, 0, 0, 10, 0, 5, 8, 1},
        {"through the horizontal side", 3, -2, 4, 1, 0, 0, 10, 0, 5, 8, 1},
        {"ends on a slanted side", 12, 5, 8, 2, 0, 0, 10, 0, 5, 5, 1},
        {"stops short of the side", 12, 6, 9, 3, 0, 0, 10, 0, 5, 5, 0},
        // A horizontal segment has its first point moved down by one. Both lie wholly below
        // the triangle; only in the first does the moved point land on its bottom side.
        {"horizontal, moved point on the side", 0, 5, 20, 5, -3, 6, 3, 6, 0, 10, 1},
        {"horizontal, other end moved", 20, 5, 0, 5, -3, 6, 3, 6, 0, 10, 0},
        {"crosses a side (1)", 18, 38, 3, 8, 36, 36, 15, 32, 24, 1, 1},
        {"starts on a corner (2, 3)", 6, 0, 16, 4, 26, 23, 6, 0, 24, 23, 1},
        {"starts on a corner, misses (3)", 16, 15, 27, 6, 16, 15, 30, 19, 17, 19, 0},
        {"ends on a corner, misses (3, 4)", 33, 25, 15, 10, 6, 24, 15, 10, 4, 34, 0},
        {"starts on a corner (1, 4)", 13, 16, 40, 14, 13, 16, 10, 38, 37, 33, 1},
        {"starts on a corner (5)", 10, 0, 23, 1, 6, 3, 10, 0, 5, 27, 1},
        {"starts on a side, misses (6)", 24, 14, 36, 40, 9, 23, 29, 11, 5, 13, 0},
        {"reaches a corner (6)", 23, 5, 35, 17, 31, 13, 1, 22, 31, 39, 1},
        // Moving a vertical segment's first point must not overflow.
        {"vertical at the largest int", BIG, 0, BIG, 10, 0, 0, 10, 0, 5, 8, 0},
    };
    for (const Case& c : cases) {
        const int got =
            segment_crosses_triangle(c.ax, c.ay, c.bx, c.by, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

}  // namespace
