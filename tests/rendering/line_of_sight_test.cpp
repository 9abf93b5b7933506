#include <gtest/gtest.h>

#include "core/world.h"

#include "rendering/visibility.h"

#include "tests/rendering/scene.h"

namespace {

using namespace scene;

// The followed soldier stands at (100, 300) on the screen: the viewer point
// is (112, 315). Objects are tested after a frame, whose world drawing
// prepared the triangles of that frame.
class LineOfSight : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        varnel_ = &add_soldier(100, 300, "Varnel");
    }
    bool hidden_point(float sx, float sy) { return hidden_by_triangles(world_x(sx), world_y(sy)); }
    // The four corners of a soldier's 24 x 32 box at (sx, sy) on the screen.
    bool hidden_box(float sx, float sy) {
        const float x = world_x(sx), y = world_y(sy);
        const SightPoint corners[4] = {{x, y + 32}, {x + 24, y}, {x + 24, y + 32}, {x, y}};
        return hidden_by_triangles(corners);
    }
    SoldierRecord* varnel_;
};

TEST_F(LineOfSight, ObjectBehindATriangleIsHiddenOnlyWhileAUnitIsFollowed) {
    // A wall whose slanted side the sight line to (700, 315) crosses.
    TriangleRecord& wall = add_triangle(400, 100, 450, 350, 400, 600, 1);
    frame();
    ASSERT_EQ(viewer_found, 1);
    ASSERT_EQ(viewer_x, int(world_x(112)));
    EXPECT_TRUE(hidden_point(700, 315));
    EXPECT_FALSE(hidden_point(300, 315));  // in front of the wall
    // Water blocks the sight like rock; so does a material that is not drawn.
    for (int material : {3, 0}) {
        wall.material = int8_t(material);
        frame();
        EXPECT_TRUE(hidden_point(700, 315)) << "material " << material;
    }
    // Nobody bears the followed name: nothing is hidden.
    varnel_->name = "Nikt";
    frame();
    ASSERT_EQ(viewer_found, 0);
    EXPECT_FALSE(hidden_point(700, 315));
    EXPECT_FALSE(hidden_box(700, 300));
}

// A box is hidden only when one triangle crosses all four lines to its
// corners: two small triangles each covering two of the lines leave it seen.
TEST_F(LineOfSight, FourLinesNeedOneTriangleForAll) {
    add_triangle(590, 296, 610, 296, 600, 310, 1);  // the lines to the top corners
    add_triangle(590, 322, 610, 322, 600, 336, 1);  // the lines to the bottom corners
    frame();
    const float x = world_x(700), y = world_y(300);
    ASSERT_TRUE(hidden_by_triangles(x, y));
    ASSERT_TRUE(hidden_by_triangles(x + 24, y + 32));
    EXPECT_FALSE(hidden_box(700, 300));
    add_triangle(580, 200, 620, 200, 600, 450, 7);  // a tall spike across all four
    frame();
    EXPECT_TRUE(hidden_box(700, 300));
    // Rockets look from four points around the viewer.
    const SightLine from_around[4] = {
        sight_line(viewer_x - 12, viewer_y - 16, world_x(708), world_y(308)),
        sight_line(viewer_x + 12, viewer_y - 16, world_x(708), world_y(308)),
        sight_line(viewer_x - 12, viewer_y + 16, world_x(708), world_y(308)),
        sight_line(viewer_x + 12, viewer_y + 16, world_x(708), world_y(308)),
    };
    EXPECT_TRUE(hidden_by_triangles(from_around));
    clear_list(triangle_list);
    frame();
    EXPECT_FALSE(hidden_by_triangles(from_around));
}

}  // namespace
