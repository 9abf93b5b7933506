// The head-up display's lines and the play cursor, read back from the
// composed picture of whole frames.
#include "rendering/hud.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/mouse.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "rendering/overlay.h"

#include "tests/rendering/scene.h"

namespace {

using namespace scene;

class Hud : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        snow_enabled = 0;
        editor_mode = 0;
        menu_state = 0;
    }
};

// The play cursor belongs to running play: while the world is paused outside
// the menu and the editor no pointer is drawn.
TEST_F(Hud, ThePlayCursorIsDrawnOnlyWhileTheWorldRuns) {
    const uint32_t pointer = pf::rgb(250, 20, 200);
    make_image(SPRITE_MOUSE_CURSOR, 8, 8, pointer);
    pf::move_mouse(200, 300);
    simulation_running = 1;
    frame();
    EXPECT_EQ(Rgb{pf::screen_pixel(200, 300)}, Rgb{pointer});
    simulation_running = 0;
    frame();
    EXPECT_EQ(Rgb{pf::screen_pixel(200, 300)}, Rgb{sky(200, 300)});
}

// The line at the top: the frame count, eight blanks, the last frame's
// elapsed time as a float's text. Drawn again by hand over the bare sky, with the FPS line
// that overlaps it, the picture must be the same.
TEST_F(Hud, TheFrameLineHasEightBlanksBetweenItsNumbers) {
    simulation_running = 1;
    pf::set_flip_ms(25);
    frame();
    frame();  // draws the 25 ms the first one took
    ASSERT_EQ(frame_elapsed_ms, 25);
    const int w = screen_width;
    const std::string line = std::to_string(frame_counter) + "        " + "25.000000";
    const int band_height = 10 + pf::text_height(line) + 2;
    const int band_width = pf::text_width(line) + 40;
    std::vector<uint32_t> drawn;
    for (int y = 0; y < band_height; ++y)
        for (int x = w / 2 - 5; x < w / 2 + band_width; ++x)
            drawn.push_back(pf::screen_pixel(x, y));

    pf::display_sprite(SPRITE_SKY, 0, 0);
    ASSERT_TRUE(begin_overlay_drawing());
    pf::draw_text(w / 2, 10, line, pf::rgb(247, 121, 77), UI_BACK_COLOUR);
    pf::draw_text(w / 2, 1, "FPS: " + fps_text, UI_FRONT_COLOUR, UI_BACK_COLOUR);
    pf::stop_drawing();
    size_t i = 0, differing = 0;
    for (int y = 0; y < band_height; ++y)
        for (int x = w / 2 - 5; x < w / 2 + band_width; ++x)
            if (pf::screen_pixel(x, y) != drawn[i++]) ++differing;
    EXPECT_EQ(differing, 0u) << "the line drawn is not \"" << line << "\"";
}

}  // namespace
