// The hiding tests look only at the triangles near each segment; their answer
// must be exactly that of testing every triangle of the list. Compared here
// with the plain walk on random worlds built to hit the boundaries: whole and
// half-pixel corners, shared corners, segments ending on sides and corners,
// upright and level segments (the one-pixel move of their first point),
// single points, collinear and repeated corners, huge triangles and
// coordinates far from the origin.
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

#include "geometry/geometry.h"

#include "core/numeric.h"
#include "core/world.h"

#include "rendering/visibility.h"

#include "tools/worldgen/plain_sight.h"

namespace {

struct WorldShape {
    const char* name;
    float spread;  // corners and points within +-spread of the centre
    float centre;  // far from the origin for the rounding of large values
    float size;    // typical triangle size
    bool whole;    // whole and half pixels only, so that many tests touch
    int triangles;
};

const WorldShape SHAPES[] = {
    {"tiny grid", 40, 0, 12, true, 60},
    {"small", 400, 0, 60, true, 300},
    {"screen", 2000, 500, 150, false, 800},
    {"sparse huge", 3000, 0, 5000, false, 40},
    {"far away", 3000, 1.0e6f, 200, true, 400},
    // Floats 128 apart: the crossing point strays from the line by many pixels.
    {"very far", 3000, 1.99e9f, 300, false, 300},
    {"wrapping", 2.0e8f, 2.1e9f, 1.0e7f, false, 100},  // some corners wrap past 2^31
    {"crowded", 300, -200, 30, true, 1500},
};

class RandomWorld {
  public:
    RandomWorld(const WorldShape& shape, uint32_t seed) : shape_(shape), rng_(seed) {}

    float coordinate() {
        float v = std::uniform_real_distribution<float>(-shape_.spread, shape_.spread)(rng_);
        if (shape_.whole) v = std::round(v * 2) / 2;  // halves test the ties to even
        return shape_.centre + v;
    }
    float near(float v, float size) {
        float d = std::uniform_real_distribution<float>(-size, size)(rng_);
        if (shape_.whole) d = std::round(d);
        return v + d;
    }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void build() {
        clear_list(triangle_list);
        std::vector<float> corners;  // to share corners between triangles
        for (int i = 0; i < shape_.triangles; ++i) {
            TriangleRecord* t = add_element(triangle_list);
            const float size = pick(25) == 0 ? shape_.size * 20 : shape_.size;
            float cx = coordinate(), cy = coordinate();
            if (!corners.empty() && pick(3) == 0) {
                const int c = pick(int(corners.size()) / 2);
                cx = corners[size_t(2 * c)], cy = corners[size_t(2 * c + 1)];
            }
            t->x1 = cx, t->y1 = cy;
            t->x2 = near(cx, size), t->y2 = near(cy, size);
            t->x3 = near(cx, size), t->y3 = near(cy, size);
            switch (pick(12)) {
                case 0:  // collinear
                    t->x3 = t->x2 + (t->x2 - t->x1), t->y3 = t->y2 + (t->y2 - t->y1);
                    break;
                case 1:  // a repeated corner
                    t->x3 = t->x1, t->y3 = t->y1;
                    break;
                case 2:  // an upright side
                    t->x2 = t->x1;
                    break;
                case 3:  // a level side
                    t->y3 = t->y2;
                    break;
                case 4:  // a point
                    t->x2 = t->x3 = t->x1, t->y2 = t->y3 = t->y1;
                    break;
                default:
                    break;
            }
            t->material = int8_t(pick(12));
            for (float v : {t->x1, t->y1, t->x2, t->y2, t->x3, t->y3}) corners.push_back(v);
        }
        points_ = corners;
    }

    // A point of the world: free, a triangle corner, or a point on a side.
    void point(float& x, float& y) {
        const int kind = pick(4);
        if (kind == 0 || points_.empty()) {
            x = coordinate(), y = coordinate();
            return;
        }
        const int a = pick(int(points_.size()) / 2);
        x = points_[size_t(2 * a)], y = points_[size_t(2 * a + 1)];
        if (kind == 1) return;
        const int t = a - a % 3;  // a side of the same triangle
        const int b = t + (a - t + 1) % 3;
        const float bx = points_[size_t(2 * b)], by = points_[size_t(2 * b + 1)];
        if (kind == 2) {
            x = (x + bx) / 2, y = (y + by) / 2;
            if (shape_.whole) x = std::round(x), y = std::round(y);
        } else {
            x = near(x, 30), y = near(y, 30);
        }
    }

    // A segment end near (x, y): sometimes straight above, beside or on it.
    void partner(float x, float y, float& px, float& py) {
        point(px, py);
        switch (pick(6)) {
            case 0:
                px = x;  // upright
                break;
            case 1:
                py = y;  // level
                break;
            case 2:
                px = x, py = y;  // a single point
                break;
            case 3:
                px = near(x, 3), py = near(y, 3);  // very short
                break;
            default:
                break;
        }
    }

  private:
    const WorldShape& shape_;
    std::mt19937 rng_;
    std::vector<float> points_;
};

TEST(SightEquality, IndexedTestsGiveThePlainWalksAnswers) {
    viewer_found = 1;
    int hidden_one = 0, hidden_four = 0, tested = 0;
    for (const WorldShape& shape : SHAPES) {
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            RandomWorld world(shape, seed * 7919 + uint32_t(shape.triangles));
            world.build();
            prepare_line_of_sight();
            for (int q = 0; q < 300; ++q) {
                float vx, vy;
                world.point(vx, vy);
                viewer_x = to_int32(vx), viewer_y = to_int32(vy);

                // One segment from the viewer.
                float x, y;
                world.partner(float(viewer_x), float(viewer_y), x, y);
                const bool one = hidden_by_triangles(x, y);
                ASSERT_EQ(one, worldgen::plain_hidden(sight_line(viewer_x, viewer_y, x, y)))
                    << shape.name << " seed " << seed << " query " << q;
                hidden_one += one;

                // Four segments from the viewer to the corners of a box.
                const float bw = float(1 + world.pick(30)), bh = float(1 + world.pick(40));
                world.point(x, y);
                const SightPoint corners[4] = {{x, y + bh}, {x + bw, y}, {x + bw, y + bh}, {x, y}};
                SightLine lines[4];
                for (int k = 0; k < 4; ++k)
                    lines[k] = sight_line(viewer_x, viewer_y, corners[k].x, corners[k].y);
                const bool box = hidden_by_triangles(corners);
                ASSERT_EQ(box, worldgen::plain_hidden(lines))
                    << shape.name << " seed " << seed << " box " << q;
                hidden_four += box;

                // Four free segments, some of them upright, level or points.
                SightLine free_lines[4];
                for (SightLine& l : free_lines) {
                    float ax, ay, bx, by;
                    world.point(ax, ay);
                    world.partner(ax, ay, bx, by);
                    l = sight_line(to_int32(ax), to_int32(ay), bx, by);
                }
                ASSERT_EQ(hidden_by_triangles(free_lines), worldgen::plain_hidden(free_lines))
                    << shape.name << " seed " << seed << " free " << q;
                ++tested;
            }
        }
    }
    // The worlds must exercise both answers of both forms.
    EXPECT_GT(hidden_one, tested / 10);
    EXPECT_LT(hidden_one, tested * 9 / 10);
    EXPECT_GT(hidden_four, tested / 50);
    clear_list(triangle_list);
    viewer_found = 0;
}

// Four segments in a row that only touch the corners of the triangle or its
// upright side, in every direction from the viewer: the cases where the
// one-pixel move decides.
TEST(SightEquality, AxisAlignedSegmentsAroundOneTriangle) {
    viewer_found = 1;
    clear_list(triangle_list);
    TriangleRecord* t = add_element(triangle_list);
    t->x1 = 10, t->y1 = 0, t->x2 = 10, t->y2 = 10, t->x3 = 15, t->y3 = 5;
    t = add_element(triangle_list);
    t->x1 = 0, t->y1 = 20, t->x2 = 10, t->y2 = 20, t->x3 = 5, t->y3 = 28;
    prepare_line_of_sight();
    int hidden = 0;
    for (int vx = -3; vx <= 18; ++vx)
        for (int vy = -3; vy <= 31; ++vy)
            for (int ex = -3; ex <= 18; ex += 3)
                for (int ey = -3; ey <= 31; ey += 2) {
                    viewer_x = vx, viewer_y = vy;
                    const bool got = hidden_by_triangles(float(ex), float(ey));
                    ASSERT_EQ(got, worldgen::plain_hidden(sight_line(vx, vy, float(ex), float(ey))))
                        << "from " << vx << "," << vy << " to " << ex << "," << ey;
                    hidden += got;
                }
    EXPECT_GT(hidden, 100);
    clear_list(triangle_list);
    viewer_found = 0;
}

TEST(SightEquality, NothingIsHiddenWithoutAFollowedUnit) {
    clear_list(triangle_list);
    TriangleRecord* t = add_element(triangle_list);
    t->x1 = 0, t->y1 = 0, t->x2 = 100, t->y2 = 0, t->x3 = 50, t->y3 = 100;
    t->material = 1;
    prepare_line_of_sight();
    viewer_x = 50, viewer_y = -50;
    viewer_found = 1;
    ASSERT_TRUE(hidden_by_triangles(50.0f, 150.0f));
    viewer_found = 0;
    EXPECT_FALSE(hidden_by_triangles(50.0f, 150.0f));
    const SightPoint corners[4] = {{40, 150}, {60, 150}, {40, 160}, {60, 160}};
    EXPECT_FALSE(hidden_by_triangles(corners));
    viewer_found = 1;
    EXPECT_TRUE(hidden_by_triangles(corners));
    clear_list(triangle_list);
    viewer_found = 0;
}

}  // namespace
