#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

#include "geometry/geometry.h"

namespace {

constexpr int32_t INT_MIN32 = std::numeric_limits<int32_t>::min();
constexpr int32_t INT_MAX32 = std::numeric_limits<int32_t>::max();

TEST(Distances, AbsDifferenceTable) {
    struct Case {
        const char* name;
        int32_t a, b;
        float expected;
    };
    const Case cases[] = {
        {"smaller first", 3, 10, 7.0f},
        {"larger first", 10, 3, 7.0f},
        {"equal negatives", -5, -5, 0.0f},
        {"across zero", -4, 6, 10.0f},
        // The difference needs 33 bits; it is then rounded to the float 2^32.
        {"full range", INT_MIN32, INT_MAX32, 4294967296.0f},
        {"full range reversed", INT_MAX32, INT_MIN32, 4294967296.0f},
        // 2^24 + 1 has no float; it rounds to even.
        {"rounded to float", 16777217, 0, 16777216.0f},
    };
    for (const Case& c : cases) {
        const float got = abs_difference(c.a, c.b);
        EXPECT_EQ(got, c.expected) << c.name;
        EXPECT_FALSE(std::signbit(got)) << c.name;
    }
}

TEST(Distances, PointDistanceTable) {
    struct Case {
        const char* name;
        float x1, y1, x2, y2;
        float expected;
    };
    const Case cases[] = {
        {"3-4-5", 0, 0, 3, 4, 5.0f},
        {"3-4-5 reversed", 3, 4, 0, 0, 5.0f},
        {"same point", -7.5f, 2, -7.5f, 2, 0.0f},
        {"horizontal", -10, 1, 15, 1, 25.0f},
        // Squares beyond the float range: only the double sum keeps them.
        {"no overflow of the squares", 2e19f, 0, 0, 2e19f,
         static_cast<float>(2e19 * std::sqrt(2.0))},
        // Squares below the smallest float.
        {"no underflow of the squares", 3e-30f, 0, 0, 4e-30f, 5e-30f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(point_distance(c.x1, c.y1, c.x2, c.y2), c.expected) << c.name;
    }
}

}  // namespace
