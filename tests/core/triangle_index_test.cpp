#include "core/triangle_index.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

#include "core/numeric.h"
#include "core/world.h"

namespace {

// The grid must give exactly the triangles whose rounded bounding box
// overlaps the query box, in list order: compared with the plain filter on
// random worlds mixing small, huge and far-apart triangles.
TEST(TriangleIndex, GivesExactlyTheOverlappingBoxesInListOrder) {
    std::mt19937 rng(7);
    auto coord = [&](float spread) {
        return std::uniform_real_distribution<float>(-spread, spread)(rng);
    };
    for (int world = 0; world < 20; ++world) {
        clear_list(triangle_list);
        const int n = 50 + world * 40;
        for (int i = 0; i < n; ++i) {
            TriangleRecord* t = add_element(triangle_list);
            const float cx = coord(20000), cy = coord(3000);
            const float size = i % 17 == 0 ? 50000.0f : i % 5 == 0 ? 600.0f : 40.0f;
            t->x1 = cx + coord(size), t->y1 = cy + coord(size);
            t->x2 = cx + coord(size), t->y2 = cy + coord(size);
            t->x3 = cx + coord(size), t->y3 = cy + coord(size);
            t->material = int8_t(1 + i % 10);
        }
        if (world == 3) triangle_list.begin()->x1 = 2.0e9f;  // beyond any grid
        rebuild_triangle_index();
        const auto& all = indexed_triangles();
        ASSERT_EQ(all.size(), size_t(n));
        for (int q = 0; q < 200; ++q) {
            const int64_t x0 = int64_t(coord(25000)), y0 = int64_t(coord(4000));
            const int64_t x1 = x0 + int64_t(std::abs(coord(q % 10 == 0 ? 20000 : 300)));
            const int64_t y1 = y0 + int64_t(std::abs(coord(q % 10 == 0 ? 3000 : 300)));
            std::vector<int32_t> expected;
            for (int32_t i = 0; i < int32_t(all.size()); ++i) {
                const IndexedTriangle& e = all[size_t(i)];
                if (e.max_x >= x0 && e.min_x <= x1 && e.max_y >= y0 && e.min_y <= y1)
                    expected.push_back(i);
            }
            ASSERT_EQ(triangles_in_box(x0, y0, x1, y1), expected)
                << "world " << world << " query " << q;
            // The quick test never turns away a box that holds some.
            if (!expected.empty()) {
                ASSERT_TRUE(triangles_may_meet_box(x0, y0, x1, y1))
                    << "world " << world << " query " << q;
            }
        }
    }
    clear_list(triangle_list);
    rebuild_triangle_index();
    EXPECT_TRUE(triangles_in_box(-10, -10, 10, 10).empty());
    EXPECT_FALSE(triangles_may_meet_box(-10, -10, 10, 10));
}

// The quick test turns away the empty boxes of a ground band: above it,
// beyond its ends and between two hills; a huge triangle kept outside the
// cells counts only where its box reaches.
TEST(TriangleIndex, TheQuickTestTurnsAwayEmptyBoxes) {
    clear_list(triangle_list);
    const auto add = [](float x1, float y1, float x2, float y2, float x3, float y3) {
        TriangleRecord* t = add_element(triangle_list);
        t->x1 = x1, t->y1 = y1, t->x2 = x2, t->y2 = y2, t->x3 = x3, t->y3 = y3;
    };
    for (int c = 0; c < 100; ++c) {
        const float x = float(c) * 40, top = c >= 40 && c < 60 ? 2000.0f : 1000.0f;
        add(x, top, x + 40, top, x, top + 40);
        add(x + 40, top, x + 40, top + 40, x, top + 40);
    }
    rebuild_triangle_index();
    const struct {
        int64_t x0, y0, x1, y1;
        bool meets;
    } boxes[] = {
        {0, 0, 3999, 600, false},                                           // above the band
        {-5000, 900, -1000, 1100, false},                                   // beyond its ends
        {4300, 900, 9000, 1100, false},   {1800, 1200, 2200, 1700, false},  // over the valley
        {0, 900, 100, 1100, true},        {1500, 1990, 1700, 2010, true},
    };

    for (const auto& b : boxes) {
        EXPECT_EQ(triangles_may_meet_box(b.x0, b.y0, b.x1, b.y1), b.meets)
            << "box from " << b.x0 << " " << b.y0;
        EXPECT_EQ(triangles_in_box(b.x0, b.y0, b.x1, b.y1).empty(), !b.meets);
    }
    add(-100000, -100000, 100000, -100000, 0, 100000);  // kept outside the cells
    rebuild_triangle_index();
    EXPECT_TRUE(triangles_may_meet_box(0, 0, 100, 600));
    EXPECT_FALSE(triangles_may_meet_box(200000, 0, 200100, 600));
    clear_list(triangle_list);
    rebuild_triangle_index();
}

}  // namespace

namespace {

TEST(TriangleIndex, FollowsTrianglesMovedAddedOrRemovedBetweenBuilds) {
    clear_list(triangle_list);
    TriangleRecord* t = add_element(triangle_list);
    t->x1 = 0, t->y1 = 0, t->x2 = 10, t->y2 = 0, t->x3 = 0, t->y3 = 10;
    rebuild_triangle_index();
    EXPECT_EQ(triangles_in_box(0, 0, 5, 5).size(), 1u);
    t->x1 = 5000, t->x2 = 5010, t->x3 = 5000;  // moved in place, as the editor does
    note_edit(triangle_list);
    rebuild_triangle_index();
    EXPECT_TRUE(triangles_in_box(0, 0, 5, 5).empty());
    EXPECT_EQ(triangles_in_box(5000, 0, 5005, 5).size(), 1u);
    add_element(triangle_list)->x1 = 1;
    rebuild_triangle_index();
    EXPECT_EQ(indexed_triangles().size(), 2u);
    clear_list(triangle_list);
    rebuild_triangle_index();
    EXPECT_TRUE(indexed_triangles().empty());
}

}  // namespace

namespace {

// The grid is rebuilt only when the list counts an edit, so every way the
// triangles change must count one: after random adds, removals, walks that
// delete, clears and noted moves, the grid must be the one a build from
// scratch gives, record for record, and answer every box as the plain filter.
TEST(TriangleIndex, StaysTheFreshBuildThroughRandomEditsOfEveryKind) {
    std::mt19937 rng(11);
    const auto below = [&](int n) {
        return int(std::uniform_int_distribution<int>(0, n - 1)(rng));
    };
    const auto coord = [&](int spread) {
        return float(below(2 * spread) - spread) + 0.5f * below(3);
    };
    const auto place = [&](TriangleRecord& t) {
        const float cx = coord(3000), cy = coord(800);
        const int size = below(10) == 0 ? 40000 : 60;
        t.x1 = cx + coord(size), t.y1 = cy + coord(size);
        t.x2 = cx + coord(size), t.y2 = cy + coord(size);
        t.x3 = cx + coord(size), t.y3 = cy + coord(size);
    };
    clear_list(triangle_list);
    for (int step = 0; step < 600; ++step) {
        const int n = count_list(triangle_list);
        switch (below(8)) {
            case 0:
            case 1:  // added after a chosen element, or at the head
                select_element(triangle_list, below(n + 1) - 1);
                place(*add_element(triangle_list));
                break;
            case 2:  // the chosen element removed
                select_element(triangle_list, below(n + 1));
                delete_element(triangle_list);
                break;
            case 3:  // a walk that drops some
                keep_where(triangle_list, [&](TriangleRecord&) { return below(6) != 0; });
                break;
            case 4:  // a few moved in place, as the editor moves them
                for (int k = 0; k < 3 && n > 0; ++k) {
                    TriangleRecord* t = select_element(triangle_list, below(n));
                    note_edit(triangle_list);
                    if (below(2) == 0)
                        t->x2 += 0.25f;  // less than a pixel
                    else
                        place(*t);
                }
                break;
            case 5:  // another material only: nothing the grid reads
                if (n > 0) select_element(triangle_list, below(n))->material = int8_t(below(11));
                break;
            case 6:
                if (below(20) == 0) clear_list(triangle_list);
                break;
            default:  // nothing changed since the last build
                break;
        }
        rebuild_triangle_index();
        const auto& all = indexed_triangles();
        ASSERT_EQ(all.size(), size_t(count_list(triangle_list))) << "step " << step;
        size_t i = 0;
        for (TriangleRecord& t : triangle_list) {
            const IndexedTriangle& e = all[i++];
            ASSERT_EQ(e.record, &t) << "step " << step;
            const int32_t fresh[] = {to_int32(t.x1), to_int32(t.y1), to_int32(t.x2),
                                     to_int32(t.y2), to_int32(t.x3), to_int32(t.y3)};
            const int32_t kept[] = {e.x1, e.y1, e.x2, e.y2, e.x3, e.y3};
            ASSERT_TRUE(std::equal(fresh, fresh + 6, kept)) << "step " << step;
        }
        for (int q = 0; q < 20; ++q) {
            const int64_t x0 = int64_t(coord(3500)), y0 = int64_t(coord(1000));
            const int64_t x1 = x0 + below(q == 0 ? 8000 : 300), y1 = y0 + below(300);
            std::vector<int32_t> expected;
            i = 0;
            for (TriangleRecord& t : triangle_list) {
                const int32_t xs[] = {to_int32(t.x1), to_int32(t.x2), to_int32(t.x3)};
                const int32_t ys[] = {to_int32(t.y1), to_int32(t.y2), to_int32(t.y3)};
                if (*std::max_element(xs, xs + 3) >= x0 && *std::min_element(xs, xs + 3) <= x1 &&
                    *std::max_element(ys, ys + 3) >= y0 && *std::min_element(ys, ys + 3) <= y1)
                    expected.push_back(int32_t(i));
                ++i;
            }
            ASSERT_EQ(triangles_in_box(x0, y0, x1, y1), expected) << "step " << step;
        }
    }
    clear_list(triangle_list);
    rebuild_triangle_index();
}

}  // namespace
