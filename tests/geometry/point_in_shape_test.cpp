#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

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
        // The corners' mean truncated to whole pixels, (0, 1), lies on the side x = 0; the
        // point (1, 1) is inside all the same.
        {"thin, truncated mean on a side", 0, 0, 0, 2, 2, 1, 1, 1, 1},
        // The truncated mean (1, 1) lies across the side (3,4)-(0,0); (7, 7), beyond that
        // side, stays outside.
        {"thin, truncated mean across a side", 0, 0, 0, 1, 3, 4, 7, 7, 0},
        // The mean (-17/3, -17/3) truncates toward zero to (-5, -5), across the slanted
        // side; that point is outside.
        {"negative mean truncated across a side", -6, -6, -6, -5, -5, -6, -5, -5, 0},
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
    // on two side lines; the points inside are inside all the same.
    const int32_t mean_on_corner[10] = {3, 12, 7, 8, 12, 4, 10, 8, 5, 12};
    // The mean's y, -4/5, truncates toward zero onto the top side y = 0.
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
        {"truncated mean on a corner, point inside", mean_on_corner, 5, 11, 1},
        {"truncated mean on a corner, point outside", mean_on_corner, 2, 12, 0},
        {"truncated mean on the top side, point inside", mean_on_top, 5, -1, 1},
        {"truncated mean on the top side, point above", mean_on_top, 5, 1, 0},
    };
    for (const Case& c : cases) {
        const int32_t* k = c.corners;
        EXPECT_EQ(point_in_pentagon(k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[8], k[9],
                                    c.px, c.py),
                  c.expected)
            << c.name;
    }
}

// The mean-point test: every side measured against the corners' mean truncated toward
// zero. It is right wherever that mean lies strictly inside, at any size, so there it
// checks the answers where plain_inside's 64 bits do not reach; on thin shapes the mean
// falls on or across a side and it goes wrong.
namespace mean_point {

__extension__ typedef __int128 Wide;

int side(int32_t ux, int32_t uy, int32_t wx, int32_t wy, int64_t x, int64_t y) {
    const Wide v =
        Wide{int64_t{uy} - wy} * x + Wide{int64_t{wx} - ux} * y + (Wide{ux} * wy - Wide{uy} * wx);
    return (v > 0) - (v < 0);
}

template <size_t N>
int polygon(const int32_t (&xs)[N], const int32_t (&ys)[N], int64_t rx, int64_t ry, int32_t px,
            int32_t py) {
    for (size_t i = 0; i < N; ++i) {
        const size_t j = (i + 1) % N;
        if (side(xs[i], ys[i], xs[j], ys[j], rx, ry) * side(xs[i], ys[i], xs[j], ys[j], px, py) <=
            0)
            return 0;
    }
    return 1;
}

template <size_t N>
void truncated_mean(const int32_t (&xs)[N], const int32_t (&ys)[N], int64_t& rx, int64_t& ry) {
    int64_t sx = 0, sy = 0;
    for (size_t i = 0; i < N; ++i) sx += xs[i], sy += ys[i];
    rx = sx / int64_t(N);
    ry = sy / int64_t(N);
}

template <size_t N>
int polygon(const int32_t (&xs)[N], const int32_t (&ys)[N], int32_t px, int32_t py) {
    int64_t rx, ry;
    truncated_mean(xs, ys, rx, ry);
    return polygon(xs, ys, rx, ry, px, py);
}

}  // namespace mean_point

// The plain definition, for coordinates small enough for 64 bits: the point is inside when
// it lies strictly to the same side of every side as the corners turn.
template <size_t N>
int plain_inside(const int32_t (&xs)[N], const int32_t (&ys)[N], int64_t px, int64_t py) {
    int64_t area = 0;
    for (size_t i = 0; i < N; ++i) {
        const size_t j = (i + 1) % N;
        area += int64_t{xs[i]} * ys[j] - int64_t{xs[j]} * ys[i];
    }
    const int64_t turn = (area > 0) - (area < 0);
    if (turn == 0) return 0;
    for (size_t i = 0; i < N; ++i) {
        const size_t j = (i + 1) % N;
        const int64_t cross =
            (int64_t{xs[j]} - xs[i]) * (py - ys[i]) - (int64_t{ys[j]} - ys[i]) * (px - xs[i]);
        if ((cross > 0) - (cross < 0) != turn) return 0;
    }
    return 1;
}

int triangle(const int32_t (&xs)[3], const int32_t (&ys)[3], int32_t px, int32_t py) {
    return point_in_triangle(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], px, py);
}

int pentagon(const int32_t (&xs)[5], const int32_t (&ys)[5], int32_t px, int32_t py) {
    return point_in_pentagon(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], xs[3], ys[3], xs[4], ys[4],
                             px, py);
}

int64_t gcd(int64_t a, int64_t b) {
    a = a < 0 ? -a : a, b = b < 0 ? -b : b;
    while (b != 0) a = std::exchange(b, a % b);
    return a;
}

// Whole points strictly inside a triangle by Pick's theorem: twice the area, less the
// points on the border, plus two, halved.
int64_t pick_interior_points(const int32_t (&xs)[3], const int32_t (&ys)[3]) {
    int64_t twice_area = 0, border = 0;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        twice_area += int64_t{xs[i]} * ys[j] - int64_t{xs[j]} * ys[i];
        border += gcd(int64_t{xs[j]} - xs[i], int64_t{ys[j]} - ys[i]);
    }
    twice_area = twice_area < 0 ? -twice_area : twice_area;
    return twice_area == 0 ? 0 : (twice_area - border + 2) / 2;
}

struct Sliver {
    const char* name;
    int32_t xs[3], ys[3];
};

// Thin triangles whose truncated corner mean lies on or across a side line; the first is
// a 20 x 1 px triangle that the mean-point test takes to hold points far away from it,
// where a soldier would stand in mid-air.
const Sliver SLIVERS[] = {
    {"flat_20x1_at_3000_1000", {3000, 3010, 3020}, {1000, 1001, 1001}},
    {"flat_20x1_other_way_round", {3020, 3010, 3000}, {1001, 1001, 1000}},
    {"upright_1x20", {3000, 3001, 3001}, {1000, 1010, 1020}},
    {"slanted_sliver", {0, 100, 201}, {0, 101, 203}},
    {"sliver_with_points_inside", {0, 40, 81}, {0, 1, 3}},
    {"mean_on_a_side", {0, 0, 2}, {0, 2, 1}},
    {"mean_across_a_side", {0, 0, 3}, {0, 1, 4}},
    {"negative_mean_truncated_across_a_side", {-6, -6, -5}, {-6, -5, -6}},
    // Corners on one line hold nothing, whether or not the mean lies on it.
    {"collinear_mean_on_the_line", {0, 10, 20}, {0, 10, 20}},
    {"collinear_mean_off_the_line", {0, 1, 3}, {2, 1, -1}},
    {"two_corners_in_one_place", {5, 5, 30}, {5, 5, 17}},
};

void PrintTo(const Sliver& sliver, std::ostream* out) {
    *out << sliver.name;
}

class SliverTriangle : public ::testing::TestWithParam<Sliver> {};

// Every whole point in and around the box: the accepted ones are exactly those of the
// plain definition, they lie within the box, and Pick's theorem counts them.
TEST_P(SliverTriangle, HoldsExactlyThePointsStrictlyInside) {
    const Sliver& t = GetParam();
    const int32_t x0 = *std::min_element(t.xs, t.xs + 3), x1 = *std::max_element(t.xs, t.xs + 3);
    const int32_t y0 = *std::min_element(t.ys, t.ys + 3), y1 = *std::max_element(t.ys, t.ys + 3);
    int64_t inside = 0;
    for (int32_t y = y0 - 5; y <= y1 + 5; ++y) {
        for (int32_t x = x0 - 5; x <= x1 + 5; ++x) {
            const int got = triangle(t.xs, t.ys, x, y);
            ASSERT_EQ(got, plain_inside(t.xs, t.ys, x, y)) << "at " << x << ", " << y;
            if (got) {
                EXPECT_TRUE(x > x0 && x < x1 && y > y0 && y < y1) << "at " << x << ", " << y;
            }
            inside += got;
        }
    }
    EXPECT_EQ(inside, pick_interior_points(t.xs, t.ys));
}

// Far from the triangle nothing is inside, in every direction, though the mean-point
// test finds points inside there.
TEST_P(SliverTriangle, HoldsNothingFarAway) {
    const Sliver& t = GetParam();
    const int32_t far[][2] = {
        {1000, 300},        {-100000, 0}, {100000, 0}, {0, -100000}, {0, 100000}, {100000, 100000},
        {-100000, -100000}, {LO, LO},     {HI, HI},    {LO, HI},     {HI, LO}};
    for (const auto& p : far)
        EXPECT_EQ(triangle(t.xs, t.ys, p[0], p[1]), 0) << "at " << p[0] << ", " << p[1];
}

INSTANTIATE_TEST_SUITE_P(Slivers, SliverTriangle, ::testing::ValuesIn(SLIVERS),
                         [](const ::testing::TestParamInfo<Sliver>& info) {
                             return std::string(info.param.name);
                         });

// Slivers at the far ends of the int range, where the line values need more than 64 bits.
TEST(PointInShape, HugeSlivers) {
    struct Case {
        const char* name;
        int32_t xs[3], ys[3];
        int32_t px, py;
        int expected;
    };
    const Case cases[] = {
        // The truncated means, (0, HI - 1) and (HI - 10, HI - 1), lie below the long sides:
        // the mean-point test takes the origin and the far corners for inside.
        {"flat along the top, origin", {LO, 0, HI}, {HI - 1, HI, HI}, 0, 0, 0},
        {"flat along the top, far corner", {LO, 0, HI}, {HI - 1, HI, HI}, HI, LO, 0},
        {"20 x 1 in the far corner, origin", {HI - 20, HI - 10, HI}, {HI - 1, HI, HI}, 0, 0, 0},
        {"20 x 1 in the far corner, other corner",
         {HI - 20, HI - 10, HI},
         {HI - 1, HI, HI},
         LO,
         LO,
         0},
        {"flat, far point below", {LO, HI, HI}, {LO, LO + 1, LO + 2}, 0, HI, 0},
        {"flat, far point above", {LO, HI, HI}, {LO, LO + 1, LO + 2}, 0, LO, 0},
        {"flat, inside near the short side", {LO, HI, HI}, {LO, LO + 1, LO + 2}, HI - 1, LO + 1, 1},
        {"upright, far point", {LO, LO + 1, LO + 2}, {LO, HI, HI}, HI, 0, 0},
        {"upright, inside near the short side",
         {LO, LO + 1, LO + 2},
         {LO, HI, HI},
         LO + 1,
         HI - 1,
         1},
        {"long diagonal through the range", {LO, HI, HI - 1}, {LO, HI, HI}, 0, 0, 0},
        {"collinear across the range", {LO, 0, HI}, {LO, 0, HI}, 1, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(triangle(c.xs, c.ys, c.px, c.py), c.expected) << c.name;
    EXPECT_EQ(mean_point::polygon(cases[0].xs, cases[0].ys, 0, 0),
              1);  // the mean-point test's mistake
    EXPECT_EQ(mean_point::polygon(cases[2].xs, cases[2].ys, 0, 0), 1);
}

// Where the truncated mean lies strictly inside, every answer is the mean-point test's:
// random triangles at several sizes, and points around and far beyond them.
TEST(PointInShape, TriangleAnswersAgreeWithTheMeanPointTestWhereTheMeanIsInside) {
    std::mt19937 rng(2024);
    const auto pick = [&](int64_t lo, int64_t hi) {
        return int32_t(std::uniform_int_distribution<int64_t>(lo, hi)(rng));
    };
    const int64_t scales[] = {3, 20, 1000, 1 << 20, int64_t{1} << 30};
    int64_t compared = 0, inside = 0, mean_outside = 0, mean_point_wrong = 0;
    for (int n = 0; n < 20000; ++n) {
        const int64_t s = scales[n % 5];
        const int64_t cx = pick(-s, s), cy = pick(-s, s);
        int32_t xs[3], ys[3];
        for (int i = 0; i < 3; ++i) {
            xs[i] = int32_t(std::clamp<int64_t>(cx + pick(-s, s), LO, HI));
            ys[i] = int32_t(std::clamp<int64_t>(cy + pick(-s, s), LO, HI));
        }
        if (n % 7 == 0) xs[2] = xs[1] + pick(-1, 1), ys[2] = ys[1] + pick(-1, 1);  // thin
        int64_t rx, ry;
        mean_point::truncated_mean(xs, ys, rx, ry);
        const bool mean_inside = triangle(xs, ys, int32_t(rx), int32_t(ry)) == 1;
        const int32_t x0 = *std::min_element(xs, xs + 3), x1 = *std::max_element(xs, xs + 3);
        const int32_t y0 = *std::min_element(ys, ys + 3), y1 = *std::max_element(ys, ys + 3);
        for (int k = 0; k < 40; ++k) {
            // Within the box, around it, and anywhere.
            const int64_t reach = k < 30 ? 2 * s : int64_t{HI};
            int32_t px = int32_t(std::clamp<int64_t>(cx + pick(-reach, reach), LO, HI));
            int32_t py = int32_t(std::clamp<int64_t>(cy + pick(-reach, reach), LO, HI));
            if (k < 20) px = pick(x0, x1), py = pick(y0, y1);
            const int answer = triangle(xs, ys, px, py);
            const int by_mean = mean_point::polygon(xs, ys, px, py);
            if (mean_inside) {
                ASSERT_EQ(answer, by_mean) << "shape " << n << " point " << k;
                ++compared;
                inside += answer;
            } else {
                ++mean_outside;
                mean_point_wrong += answer != by_mean;
            }
        }
    }
    EXPECT_GT(compared, 400000);
    EXPECT_GT(inside, compared / 20);
    // The thin ones are there, and the mean-point test goes wrong on them.
    EXPECT_GT(mean_outside, 10000);
    EXPECT_GT(mean_point_wrong, 1000);
}

// The same for pentagons, convex or with notches, and thin ones.
TEST(PointInShape, PentagonAnswersAgreeWithTheMeanPointTestWhereTheMeanIsInside) {
    std::mt19937 rng(77);
    const auto pick = [&](int64_t lo, int64_t hi) {
        return int32_t(std::uniform_int_distribution<int64_t>(lo, hi)(rng));
    };
    const int64_t scales[] = {4, 30, 1000, 1 << 24};
    int64_t compared = 0, inside = 0, mean_point_wrong = 0;
    for (int n = 0; n < 20000; ++n) {
        const int64_t s = scales[n % 4];
        const int64_t cx = pick(-s, s), cy = pick(-s, s);
        int32_t xs[5], ys[5];
        for (int i = 0; i < 5; ++i) {
            // Corners by angle, so most pentagons are simple; radii vary for notches.
            const double a =
                6.283185307179586 * (i + std::uniform_real_distribution<>(-0.3, 0.3)(rng)) / 5;
            const double r = double(s) * std::uniform_real_distribution<>(0.2, 1.0)(rng);
            const double squash = n % 5 == 0 ? 1.0 / double(s) : 1.0;  // thin
            xs[i] = int32_t(cx + int64_t(std::lround(r * std::cos(a))));
            ys[i] = int32_t(cy + int64_t(std::lround(r * std::sin(a) * squash)));
        }
        int64_t rx, ry;
        mean_point::truncated_mean(xs, ys, rx, ry);
        const bool mean_inside = pentagon(xs, ys, int32_t(rx), int32_t(ry)) == 1;
        const int32_t x0 = *std::min_element(xs, xs + 5), x1 = *std::max_element(xs, xs + 5);
        const int32_t y0 = *std::min_element(ys, ys + 5), y1 = *std::max_element(ys, ys + 5);
        for (int k = 0; k < 40; ++k) {
            int32_t px = int32_t(cx + pick(-2 * s, 2 * s));
            int32_t py = int32_t(cy + pick(-2 * s, 2 * s));
            if (k < 20) px = pick(x0, x1), py = pick(y0, y1);
            const int answer = pentagon(xs, ys, px, py);
            const int by_mean = mean_point::polygon(xs, ys, px, py);
            ASSERT_EQ(answer, plain_inside(xs, ys, px, py));
            if (mean_inside) {
                ASSERT_EQ(answer, by_mean) << "shape " << n << " point " << k;
                ++compared;
                inside += answer;
            } else {
                mean_point_wrong += answer != by_mean;
            }
        }
    }
    EXPECT_GT(compared, 400000);
    EXPECT_GT(inside, compared / 20);
    EXPECT_GT(mean_point_wrong, 100);
}

// A thin convex pentagon whose truncated mean, (22, 1), falls below its lower side: the
// mean-point test takes everything far below it for inside.
TEST(PointInShape, ThinPentagonHoldsNothingFarAway) {
    const int32_t xs[5] = {0, 36, 33, 32, 9}, ys[5] = {0, 2, 3, 3, 1};
    EXPECT_EQ(mean_point::polygon(xs, ys, 1000, -3000), 1);  // the mean-point test's mistake
    EXPECT_EQ(pentagon(xs, ys, 1000, -3000), 0);
    EXPECT_EQ(pentagon(xs, ys, 0, -3000), 0);
    EXPECT_EQ(pentagon(xs, ys, 10, 1), 1);
    EXPECT_EQ(pentagon(xs, ys, 35, 2), 1);
    EXPECT_EQ(pentagon(xs, ys, 9, 1), 0);   // a corner
    EXPECT_EQ(pentagon(xs, ys, 22, 1), 0);  // the truncated mean
}

}  // namespace
