#include "rendering/world_drawing.h"

#include <gtest/gtest.h>

#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/sprites.h"

#include "core/world.h"

#include "rendering/hud.h"
#include "rendering/ladders.h"

#include "tests/rendering/scene.h"

namespace {

using namespace scene;

class WorldDrawing : public SceneTest {};

// Everything stacked on one spot; taking the layers away from the top shows
// each one under the next: sky, back decorations, ground and second layers,
// ladders, triangles, front decorations, front layer, cover.
TEST_F(WorldDrawing, LayersStackInTheirOrder) {
    const uint32_t back = pf::rgb(200, 30, 30), ground = pf::rgb(120, 90, 40),
                   second = pf::rgb(40, 120, 60), rock = pf::rgb(100, 100, 110),
                   front_deco = pf::rgb(30, 30, 200), front = pf::rgb(200, 200, 40),
                   cover = pf::rgb(90, 40, 150);
    make_texture(6001, 100, 100, back);
    make_texture(6002, 100, 100, front_deco);
    decoration_image_count = 2;
    make_texture(1, 16, 16, rock);
    for (auto [n, colour] : {std::pair{1005, ground}, {2005, second}, {3005, front}, {4005, cover}})
        make_image(n, 100, 100, colour);
    back_decoration_last = front_decoration_last = 0;
    back_decoration_x[0] = front_decoration_x[0] = world_x(300);
    back_decoration_y[0] = front_decoration_y[0] = world_y(300);
    back_decoration_image[0] = 1, front_decoration_image[0] = 2;
    back_decoration_alpha[0] = front_decoration_alpha[0] = 255;
    add_piece(300, 300, 5, 100, 100);
    add_ladder(300, 300, 100, 100);  // a rung on row 351, none on 353
    add_triangle(250, 250, 500, 250, 250, 500, 1);
    viewer_kind = "kolo";  // the front layer needs a known viewer kind

    const auto spot = [] { return pf::screen_pixel(350, 353); };
    const auto rung = [] { return pf::screen_pixel(350, 351); };
    frame();
    EXPECT_EQ(Rgb{spot()}, Rgb{cover});
    pf::free_sprite(4005);
    frame();
    EXPECT_EQ(Rgb{spot()}, Rgb{front});
    pf::free_sprite(3005);
    frame();
    EXPECT_EQ(Rgb{spot()}, Rgb{front_deco});
    front_decoration_last = -1;
    frame();
    EXPECT_TRUE(close(spot(), blend(rock, second, 250))) << "pixel " << Rgb{spot()};
    EXPECT_TRUE(close(rung(), blend(rock, LADDER_COLOUR, 250))) << "pixel " << Rgb{rung()};
    clear_list(triangle_list);
    frame();
    EXPECT_EQ(Rgb{spot()}, Rgb{second});
    EXPECT_EQ(Rgb{rung()}, Rgb{LADDER_COLOUR});
    clear_list(ladder_list);
    pf::free_sprite(2005);
    frame();
    EXPECT_EQ(Rgb{spot()}, Rgb{ground});
    pf::free_sprite(1005);
    frame();
    EXPECT_EQ(Rgb{spot()}, Rgb{back});
    back_decoration_last = -1;
    frame();
    EXPECT_EQ(Rgb{spot()}, Rgb{sky(350, 353)});
}

// The outline of the world rectangle, in the editor only. A map narrower and
// lower than the screen puts its edges on the screen.
TEST_F(WorldDrawing, MapOutlineOnlyInTheEditor) {
    map_width = 500;
    map_height = 400;
    frame();  // the camera clamp holds the view at (524, 368)
    ASSERT_EQ(scroll_x, 524);
    ASSERT_EQ(scroll_y, 368);
    EXPECT_EQ(Rgb{pf::screen_pixel(524, 500)}, Rgb{sky(524, 500)});
    editor_mode = 1;
    frame();
    EXPECT_EQ(Rgb{pf::screen_pixel(524, 500)}, Rgb{MAP_BORDER_COLOUR});  // left edge
    EXPECT_EQ(Rgb{pf::screen_pixel(700, 368)}, Rgb{MAP_BORDER_COLOUR});  // top edge
    EXPECT_EQ(Rgb{pf::screen_pixel(700, 768 - 1)}, Rgb{sky(700, 767)});  // bottom at 768
    EXPECT_EQ(Rgb{pf::screen_pixel(525, 500)}, Rgb{sky(525, 500)});
    // Edges off the screen are drawn too, and clipped: scrolled so that the
    // bottom and right edges lie on it.
    scroll_x = -100.4f, scroll_y = -200.6f;
    frame();
    EXPECT_EQ(Rgb{pf::screen_pixel(400, 100)}, Rgb{MAP_BORDER_COLOUR});  // right: 500 - 100.4
    EXPECT_EQ(Rgb{pf::screen_pixel(300, 199)}, Rgb{MAP_BORDER_COLOUR});  // bottom: 400 - 200.6
    EXPECT_EQ(Rgb{pf::screen_pixel(300, 200)}, Rgb{sky(300, 200)});
}

// Drawing the pointer in running play leaves the game's state to the phases
// that update it: the editor's page in particular stays as it was.
TEST_F(WorldDrawing, ThePlayCursorChangesNoState) {
    editor_mode = 0;
    simulation_running = 1;
    editor_page = 6;
    status_message = "stan";
    draw_play_cursor();
    EXPECT_EQ(editor_page, 6);
    EXPECT_EQ(editor_mode, 0);
    EXPECT_EQ(simulation_running, 1);
    EXPECT_EQ(status_message, "stan");
}

}  // namespace
