// Most sight lines of a battle pass above the ground, and the sight test
// settles them from the highest triangle top of the columns under them,
// without walking the cells. That may only ever answer "free" where walking
// every triangle would. Compared here with the plain walk over landscapes
// made for it: hills, overhangs and caves (tops below open air), fine ground
// of many small triangles, lines along and grazing triangle tops, upright and
// level lines, maps far wider than the table of columns and far from the
// origin; each with the column tops used and switched off.
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

#include "core/column_tops.h"
#include "core/numeric.h"
#include "core/sight_lines.h"
#include "core/triangle_index.h"
#include "core/world.h"

#include "rendering/visibility.h"

#include "tools/worldgen/plain_sight.h"

namespace {

struct Landscape {
    const char* name;
    double left, width;  // the ground runs from left to left + width
    double ground_y;     // the ground's mean top
    double step;         // the width of one ground triangle
    double hills;        // the height of the hills
    int overhangs;       // shelves and cave roofs hanging over open ground
};

const Landscape LANDSCAPES[] = {
    {"hills", 0, 4000, 600, 60, 150, 0},
    {"fine ground", -300, 1500, 400, 6, 20, 0},
    {"overhangs and caves", 0, 5000, 700, 80, 100, 40},
    {"wider than the table", -7.5e5, 1.5e6, 300, 4000, 400, 20},
    {"far from the origin", 3.0e7, 6000, -2.0e6, 100, 200, 10},
};

void add_triangle(double x1, double y1, double x2, double y2, double x3, double y3) {
    TriangleRecord* t = add_element(triangle_list);
    t->x1 = float(x1), t->y1 = float(y1);
    t->x2 = float(x2), t->y2 = float(y2);
    t->x3 = float(x3), t->y3 = float(y3);
}

class World {
  public:
    World(const Landscape& land, uint32_t seed) : land_(land), rng_(seed) {}

    double uniform(double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(rng_);
    }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // The ground's top at x, as the triangles' upper sides run.
    double top(double x) const {
        const double k = std::floor((x - land_.left) / land_.step);
        const auto height = [&](double i) {
            return land_.ground_y - land_.hills * std::sin(i * 0.37) * std::cos(i * 0.11);
        };
        const double f = (x - land_.left) / land_.step - k;
        return std::round(height(k) * (1 - f) + height(k + 1) * f);
    }

    void build() {
        clear_list(triangle_list);
        const int steps = int(land_.width / land_.step);
        for (int i = 0; i < steps; ++i) {
            const double x0 = land_.left + i * land_.step, x1 = x0 + land_.step;
            const double t0 = top(x0), t1 = top(x1), bottom = land_.ground_y + 500;
            add_triangle(x0, t0, x1, t1, x0, bottom);
            add_triangle(x1, t1, x1, bottom, x0, bottom);
        }
        for (int i = 0; i < land_.overhangs; ++i) {
            const double x = uniform(land_.left, land_.left + land_.width);
            const double w = uniform(20, 400), h = uniform(4, 40);
            const double y = top(x) - uniform(30, 300);
            roofs_.push_back({x, y, w});
            if (pick(2) == 0) {
                add_triangle(x, y, x + w, y, x + w / 2, y + h);  // hangs down
            } else {
                add_triangle(x, y, x + w, y + h, x, y + h);  // a shelf
            }
        }
        rebuild_triangle_index();
    }

    // A line of the kinds a battle has, and the ones at the tops' edges.
    SightLine line() {
        const double l = land_.left, r = land_.left + land_.width;
        double ax = uniform(l, r), bx = ax + uniform(-1200, 1200);
        double ay = top(ax) - uniform(0, 300), by = top(bx) - uniform(0, 300);
        switch (pick(9)) {
            case 0:  // along the ground's top, touching it at its corners
                bx = ax + land_.step * (1 + pick(6));
                ay = top(ax), by = top(bx);
                break;
            case 1:  // grazing: one pixel above the higher end's top
                ay = top(ax) - 1, by = top(bx) - 1;
                break;
            case 2:  // upright
                bx = ax;
                break;
            case 3:  // level, at a top
                by = ay = top(ax);
                break;
            case 4:  // under, on or over a roof
                if (!roofs_.empty()) {
                    const Roof& roof = roofs_[size_t(pick(int(roofs_.size())))];
                    ax = roof.x + uniform(-50, roof.w + 50), bx = ax + uniform(-300, 300);
                    ay = roof.y + uniform(-3, 60), by = roof.y + uniform(-3, 60);
                }
                break;
            case 5:  // high above everything
                ay -= 3000, by -= 3000;
                break;
            case 6:  // long, across the map
                bx = ax + uniform(-1, 1) * land_.width;
                break;
            default:
                break;
        }
        return SightLine{to_int32(float(std::round(ax))), to_int32(float(std::round(ay))),
                         to_int32(float(std::round(bx))), to_int32(float(std::round(by)))};
    }

  private:
    struct Roof {
        double x, y, w;
    };
    const Landscape& land_;
    std::mt19937 rng_;
    std::vector<Roof> roofs_;
};

TEST(SightOverGround, ColumnTopsAnswerAsTheWalkOverEveryTriangle) {
    viewer_found = 1;  // the plain walk answers only with a viewer
    for (const Landscape& land : LANDSCAPES) {
        int blocked = 0, settled = 0, lines = 0;
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            World world(land, seed * 104729u);
            world.build();
            for (int q = 0; q < 1500; ++q) {
                const SightLine line = world.line();
                const bool plain = worldgen::plain_hidden(line);
                use_column_tops(true);
                const bool game = any_triangle_crosses(line);
                use_column_tops(false);
                const bool walk = any_triangle_crosses(line);
                use_column_tops(true);
                ASSERT_EQ(game, plain) << land.name << " seed " << seed << " line " << line.ax
                                       << "," << line.ay << " - " << line.bx << "," << line.by;
                ASSERT_EQ(walk, plain) << land.name << " seed " << seed << " line " << q;
                blocked += plain;
                settled += !cell_triangles_may_reach(std::min(line.ax, line.bx),
                                                     std::max(line.ax, line.bx),
                                                     std::max(line.ay, line.by) + 1);
                ++lines;

                // The drawing's four lines to a box's corners take the same test.
                SightLine four[4];
                for (SightLine& l : four) l = world.line();
                ASSERT_EQ(one_triangle_crosses_all(four), worldgen::plain_hidden(four))
                    << land.name << " seed " << seed << " box " << q;
            }
        }
        // Both answers are met, and the tops settle many lines on their own.
        EXPECT_GT(blocked, lines / 20) << land.name;
        EXPECT_LT(blocked, lines * 19 / 20) << land.name;
        EXPECT_GT(settled, lines / 10) << land.name;
    }
    clear_list(triangle_list);
    rebuild_triangle_index();
    viewer_found = 0;
}

// A line whose lowest point lies exactly at a top is not settled by the
// tops: it may touch the triangle there.
TEST(SightOverGround, ALineAtATopIsWalked) {
    viewer_found = 1;
    clear_list(triangle_list);
    add_triangle(100, 500, 200, 500, 150, 600);  // a flat top at y = 500
    add_triangle(300, 400, 340, 480, 260, 480);  // a peak at (300, 400)
    rebuild_triangle_index();
    const struct {
        SightLine line;
        bool hidden;
    } cases[] = {
        {{90, 499, 210, 499}, false},   // just above the flat top
        {{90, 520, 210, 520}, true},    // through it
        {{150, 400, 150, 560}, true},   // down into it
        {{250, 450, 350, 450}, true},   // through the peak
        {{250, 399, 350, 399}, false},  // over the peak
        {{300, 300, 300, 410}, true},   // down onto the peak
        {{0, 100, 1000, 100}, false},   // high above
    };
    for (const auto& c : cases) {
        EXPECT_EQ(any_triangle_crosses(c.line), worldgen::plain_hidden(c.line))
            << c.line.ax << "," << c.line.ay << " - " << c.line.bx << "," << c.line.by;
        EXPECT_EQ(worldgen::plain_hidden(c.line), c.hidden)
            << c.line.ax << "," << c.line.ay << " - " << c.line.bx << "," << c.line.by;
    }
    clear_list(triangle_list);
    rebuild_triangle_index();
    viewer_found = 0;
}

// The table answers the smallest top over any run of columns, whatever the
// widths of the boxes added and however wide the table had to be cut.
TEST(SightOverGround, ColumnTopsAreTheSmallestTopOverTheColumns) {
    std::mt19937 rng(5);
    for (int64_t span : {int64_t(50), int64_t(5000), int64_t(3000000)}) {
        const int64_t left = -1234;
        ColumnTops tops;
        tops.start(left, left + span - 1);
        struct Box {
            int64_t x0, x1;
            int32_t top;
        };
        std::vector<Box> boxes;
        for (int i = 0; i < 300; ++i) {
            // Inside the table, as the grid's triangles are.
            const int64_t x0 = left + int64_t(rng() % uint64_t(span));
            const int64_t x1 =
                std::min(left + span - 1, x0 + int64_t(rng() % uint64_t(span / 3 + 1)));
            const int32_t top = int32_t(rng() % 100000) - 50000;
            boxes.push_back({x0, x1, top});
            tops.add(x0, x1, top);
        }
        tops.finish();
        for (int q = 0; q < 2000; ++q) {
            const int64_t x0 = left - 30 + int64_t(rng() % uint64_t(span + 60));
            const int64_t x1 = x0 + int64_t(rng() % uint64_t(span / 2 + 1));
            int64_t exact = INT32_MAX;
            for (const Box& b : boxes)
                if (b.x1 >= x0 && b.x0 <= x1) exact = std::min<int64_t>(exact, b.top);
            const int64_t got = tops.highest_top(x0, x1);
            // Never above a top that is there; exact where columns are 8 px.
            ASSERT_LE(std::min<int64_t>(got, INT32_MAX), exact) << span << ": " << x0 << ".." << x1;
            const bool whole_columns =
                x0 >= left && (x0 - left) % 8 == 0 && (x1 + 1 - left) % 8 == 0;
            if (span <= 5000 && whole_columns) {
                EXPECT_EQ(std::min<int64_t>(got, INT32_MAX), exact)
                    << span << ": " << x0 << ".." << x1;
            }
        }
    }
}

}  // namespace
