#include <climits>
#include <gtest/gtest.h>

#include "platform/drawing.h"
#include "platform/sprites.h"

#include "tests/support/graphics_fixture.h"

namespace {

using test_support::GraphicsTest;
using test_support::make_sprite;

constexpr uint32_t MAGENTA = pf::rgb(255, 0, 255);
constexpr uint32_t RED = pf::rgb(255, 0, 0);
constexpr int A = 10;      // 4 x 4 keyed on magenta, visible only at (3, 3)
constexpr int B = 20;      // 4 x 4 keyed on black, visible only at (0, 0)
constexpr int SOLID = 30;  // 2 x 2, all visible
constexpr int EMPTY = 40;

class CollisionTest : public GraphicsTest {
  protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        std::vector<uint32_t> a(16, MAGENTA), b(16, 0);
        a[15] = RED;
        b[0] = RED;
        make_sprite(A, 4, 4, a);
        pf::set_sprite_transparent_colour(A, MAGENTA);
        make_sprite(B, 4, 4, b);
        make_sprite(SOLID, 2, 2, {RED, RED, RED, RED});
    }
};

struct Case {
    const char* what;
    int a, xa, ya, b, xb, yb;
    int expected;
};

TEST_F(CollisionTest, Table) {
    const Case cases[] = {
        {"visible pixels on one spot", A, 0, 0, B, 3, 3, 1},
        {"same, order swapped", B, 3, 3, A, 0, 0, 1},
        {"same, far negative", A, -1000, -1000, B, -997, -997, 1},
        {"overlap, but each visible pixel over the other's key", A, 0, 0, B, 2, 2, 0},
        {"overlap of transparent parts only", A, 0, 0, B, 1, 0, 0},
        {"rectangles touch along an edge", A, 0, 0, B, 4, 3, 0},
        {"rectangles touch at a corner", A, 0, 0, B, 4, 4, 0},
        {"far apart", A, 0, 0, B, 500, 500, 0},
        {"solid over solid", SOLID, 5, 5, SOLID, 6, 6, 1},
        {"solid with itself, one pixel overlap", SOLID, 0, 0, SOLID, 1, 1, 1},
        {"solid over the visible pixel of A", SOLID, 3, 3, A, 0, 0, 1},
        {"solid over A's key only", SOLID, 0, 0, A, 0, 0, 0},
        {"empty first", EMPTY, 0, 0, SOLID, 0, 0, 0},
        {"empty second", SOLID, 0, 0, EMPTY, 0, 0, 0},
        {"positions at the int limit", SOLID, INT_MAX, INT_MAX, SOLID, INT_MAX, INT_MAX, 1},
        {"positions at both limits", SOLID, INT_MIN, INT_MIN, SOLID, INT_MAX, INT_MAX, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pf::sprite_pixel_collision(c.a, c.xa, c.ya, c.b, c.xb, c.yb), c.expected)
            << c.what;
}

TEST_F(CollisionTest, FollowsTheKeyAndDrawingIntoTheSprite) {
    ASSERT_EQ(pf::sprite_pixel_collision(A, 0, 0, B, 3, 3), 1);
    pf::set_sprite_transparent_colour(B, RED);  // B's one visible pixel becomes key
    EXPECT_EQ(pf::sprite_pixel_collision(A, 0, 0, B, 3, 3), 0);
    pf::set_sprite_transparent_colour(B, 0);

    // A crater: a magenta disc drawn into A removes its visible pixel.
    ASSERT_TRUE(pf::start_drawing(pf::sprite_output(A)));
    pf::draw_circle(3, 3, 1, MAGENTA);
    pf::stop_drawing();
    EXPECT_EQ(pf::sprite_pixel_collision(A, 0, 0, B, 3, 3), 0);
}

}  // namespace
