#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/headless.h"

#include "core/world.h"

#include "tests/rendering/scene.h"

namespace {

using namespace scene;

class TriangleDrawing : public SceneTest {};

struct MaterialCase {
    int material;
    int quad;
    int alpha;
};

// Each material on its own quad and opacity; each triangle shows the half of
// the texture that the winding of its stored corners picks.
TEST_F(TriangleDrawing, InsideShowsTheMaterialsHalfPickedByTheWinding) {
    const MaterialCase cases[] = {
        {1, 1, 250},   {7, 4, 250},  {8, 95, 250}, {9, 96, 250},
        {10, 97, 250}, {2, 90, 100}, {4, 92, 100}, {6, 94, 100},
    };
    const uint32_t upper = pf::rgb(230, 20, 20), lower = pf::rgb(20, 20, 230);
    for (const MaterialCase& c : cases) {
        clear_list(triangle_list);
        make_half_texture(c.quad, 32, upper, lower);
        // Clockwise on the screen: the upper-left half; the same corners
        // counter-clockwise: the lower-right half.
        add_triangle(100, 100, 400, 100, 100, 400, c.material);
        add_triangle(600, 100, 600, 400, 900, 100, c.material);
        frame();
        const int cx1 = 200, cy1 = 200, cx2 = 700, cy2 = 200;  // the centroids
        EXPECT_TRUE(close(pf::screen_pixel(cx1, cy1), blend(upper, sky(cx1, cy1), c.alpha), 4))
            << "material " << c.material << " clockwise " << Rgb{pf::screen_pixel(cx1, cy1)};
        EXPECT_TRUE(close(pf::screen_pixel(cx2, cy2), blend(lower, sky(cx2, cy2), c.alpha), 4))
            << "material " << c.material << " counter-clockwise "
            << Rgb{pf::screen_pixel(cx2, cy2)};
        // Nothing beyond the triangle's long side.
        EXPECT_EQ(Rgb{pf::screen_pixel(330, 330)}, Rgb{sky(330, 330)}) << "material " << c.material;
    }
}

TEST_F(TriangleDrawing, MaterialsOutsideTheTableAreNotDrawn) {
    // Quads that a wrong lookup could reach.
    for (int quad : {1, 88, 89, 98, 99}) make_texture(quad, 16, 16, pf::rgb(200, 200, 30));
    for (int material : {0, 11, -1, 127}) {
        clear_list(triangle_list);
        add_triangle(100, 100, 400, 100, 100, 400, material);
        frame();
        EXPECT_EQ(Rgb{pf::screen_pixel(200, 200)}, Rgb{sky(200, 200)}) << "material " << material;
        EXPECT_EQ(triangle_list.begin()->material, material);
    }
}

// A quad holds one triangle at a time, so a triangle goes on the screen when
// the next one of its material comes, and the last of each material at the
// flush in table order. Rock A, grass B, rock C: A is drawn when C is met,
// then C and B at the flush, rock before grass, so B lies over C although C
// comes later in the list.
TEST_F(TriangleDrawing, EachMaterialIsDrawnOneStepBehind) {
    const uint32_t rock = pf::rgb(200, 60, 60), grass = pf::rgb(60, 200, 60);
    make_texture(1, 16, 16, rock);
    make_texture(4, 16, 16, grass);
    add_triangle(100, 100, 500, 100, 100, 500, 1);  // A
    add_triangle(300, 100, 700, 100, 300, 500, 7);  // B
    add_triangle(250, 120, 650, 120, 250, 520, 1);  // C, over A and B
    frame();
    // Where only A and C lie, rock; where B and C overlap, grass.
    EXPECT_TRUE(
        close(pf::screen_pixel(270, 200), blend(rock, blend(rock, sky(270, 200), 250), 250)));
    EXPECT_TRUE(close(pf::screen_pixel(350, 200), grass, 6))
        << "pixel " << Rgb{pf::screen_pixel(350, 200)};
}

// The water animation draws random(5) for every water triangle right after
// placing it and, on a 1, random(4) + 2 for its new frame: the calls of the
// game's random sequence, in list order, and nothing for other materials.
TEST_F(TriangleDrawing, WaterAnimationDrawsExactlyItsRandomNumbers) {
    std::vector<int> before;
    for (int i = 0; i < 3000; ++i) {
        const int material = i % 4 == 0 ? 1 : i % 7 == 0 ? 0 : 2 + i % 5;
        add_triangle(float(i % 50), 10, float(i % 50) + 30, 10, 10, 40, material);
        before.push_back(material);
    }
    pf::seed_random(4242);
    draw_only();
    const int32_t after_draw = pf::random(1000000);

    pf::seed_random(4242);
    std::vector<int> expected = before;
    int rerolled = 0;
    for (int& m : expected) {
        if (m < 2 || m > 6) continue;
        if (pf::random(5) == 1) {
            m = pf::random(4) + 2;
            ++rerolled;
        }
    }
    EXPECT_EQ(after_draw, pf::random(1000000));
    int i = 0;
    for (const TriangleRecord& t : triangle_list)
        ASSERT_EQ(t.material, expected[size_t(i++)]) << "triangle " << i;
    // One water triangle in six draws a new frame.
    const int water =
        int(std::count_if(before.begin(), before.end(), [](int m) { return m >= 2 && m <= 6; }));
    EXPECT_NEAR(double(rerolled) / water, 1.0 / 6, 0.03);
}

// The frame changes about once in 7.5 frames (a new draw in six, and one of
// those in five gives the same frame), while the world is stopped too.
TEST_F(TriangleDrawing, WaterChangesItsFrameWhileTheWorldIsStopped) {
    ASSERT_EQ(simulation_running, 0);
    TriangleRecord& water = add_triangle(100, 100, 400, 100, 100, 400, 3);
    int changes = 0, previous = water.material;
    const int frames = 900;
    for (int f = 0; f < frames; ++f) {
        frame();
        ASSERT_GE(water.material, 2);
        ASSERT_LE(water.material, 6);
        changes += water.material != previous;
        previous = water.material;
    }
    EXPECT_NEAR(double(changes) / frames, 1.0 / 6 * 4 / 5, 0.035);
}

}  // namespace
