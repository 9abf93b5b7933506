#include <cmath>
#include <gtest/gtest.h>
#include <random>

#include "geometry/geometry.h"

namespace {

TEST(Angles, PiIsAcosOfMinusOne) {
    EXPECT_EQ(geometry_detail::PI, std::acos(-1.0));
}

TEST(Angles, HeadingVectorTable) {
    struct Case {
        float heading;
        float dx, dy;
    };
    const float half_root = static_cast<float>(std::sqrt(0.5));
    const Case cases[] = {
        {0, 0, -1},
        {90, 1, 0},
        {180, 0, 1},
        {270, -1, 0},
        {360, 0, -1},
        {-90, -1, 0},
        {45, half_root, -half_root},
        {135, half_root, half_root},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(heading_dx(c.heading), c.dx, 1e-6) << "heading " << c.heading;
        EXPECT_NEAR(heading_dy(c.heading), c.dy, 1e-6) << "heading " << c.heading;
    }
    EXPECT_EQ(heading_dy(0), -1.0f);
    EXPECT_EQ(heading_dx(90), 1.0f);
    // heading - 90 is kept as a float: a heading too small to move it off -90 gives the
    // same vector as 0 (taken exactly it would give dx of about 1.7e-8).
    EXPECT_EQ(heading_dx(1e-6f), heading_dx(0));
    EXPECT_LT(std::fabs(heading_dx(0)), 1e-15f);
}

TEST(Angles, RotateTable) {
    struct Case {
        float angle, x, y;
        float rx, ry;
    };
    // y points down, so a positive angle turns clockwise on the screen: right becomes down.
    const Case cases[] = {
        {0, 3, 4, 3, 4},
        {90, 1, 0, 0, 1},
        {90, 0, 1, -1, 0},
        {180, 3, 4, -3, -4},
        {-90, 1, 0, 0, -1},
        {360, 2, -5, 2, -5},
        {45, 1, 1, 0, static_cast<float>(std::sqrt(2.0))},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(rotate_x(c.angle, c.x, c.y), c.rx, 1e-5) << "angle " << c.angle;
        EXPECT_NEAR(rotate_y(c.angle, c.x, c.y), c.ry, 1e-5) << "angle " << c.angle;
    }
}

TEST(Angles, RotationKeepsLength) {
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> angle(-720, 720);
    std::uniform_real_distribution<float> coordinate(-1000, 1000);
    for (int i = 0; i < 10000; ++i) {
        const float a = angle(random), x = coordinate(random), y = coordinate(random);
        const double before = std::hypot(double{x}, double{y});
        const double after = std::hypot(double{rotate_x(a, x, y)}, double{rotate_y(a, x, y)});
        EXPECT_NEAR(after, before, 1e-6 * before + 1e-6)
            << "angle " << a << " at " << x << " " << y;
    }
}

TEST(Angles, VectorHeadingTable) {
    struct Case {
        const char* name;
        float x, y;
        float expected;
    };
    const Case cases[] = {
        {"right and down", 1, 1, 135},
        {"left and down", -1, 1, 45},
        {"left and up", -1, -1, 315},
        {"right and up", 1, -1, 225},
        // y / r is rounded to a float before asin; taken exactly this would be 90.05730.
        {"steep right and down", 1, 1000, 90.05595397949219f},
        {"shallow left and up", -1000, -1, 359.9427185058594f},
        // Along an axis the result is 0, also where 180 - atan2 would give 90, 180 or 270.
        {"positive x axis", 5, 0, 0},
        {"negative y axis", 0, -5, 0},
        {"negative x axis", -5, 0, 0},
        {"positive y axis", 0, 5, 0},
        {"zero vector", 0, 0, 0},
        {"negative zero", -0.0f, 3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vector_heading(c.x, c.y), c.expected) << c.name;
    }
}

// Off the axes the heading is 180 - atan2(y, x). y / r is rounded to a float before asin,
// which costs up to about 0.015 degrees near the vertical, where asin is steep.
TEST(Angles, VectorHeadingMatchesAtan2OffTheAxes) {
    std::mt19937 random(99);
    std::uniform_real_distribution<float> coordinate(-2000, 2000);
    for (int i = 0; i < 20000; ++i) {
        const float x = coordinate(random), y = coordinate(random);
        if (x == 0 || y == 0) continue;
        const double expected = 180.0 - std::atan2(double{y}, double{x}) * 180.0 / std::acos(-1.0);
        const float got = vector_heading(x, y);
        const double sine = std::fabs(y / std::hypot(double{x}, double{y}));
        const double tolerance = sine < 0.99 ? 1e-3 : 0.02;
        EXPECT_NEAR(got, expected, tolerance) << "at " << x << " " << y;
        EXPECT_GT(got, 0.0f);
        EXPECT_LT(got, 360.0f);
    }
}

}  // namespace
