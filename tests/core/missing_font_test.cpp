#include <gtest/gtest.h>

#include "platform/drawing.h"
#include "platform/headless.h"

#include "core/texts.h"
#include "core/world.h"

#include "tests/support/game_harness.h"

namespace {

// Without its font file the game still runs: texts draw nothing and measure 0.
TEST(MissingFont, TextsDrawNothingAndTheGameGoesOn) {
    pf::HeadlessConfig config;
    config.font_file = "/nonexistent/font.ttf";
    GameHarness game(config);
    ASSERT_TRUE(game.started());
    EXPECT_EQ(pf::text_width("Varnel"), 0);
    EXPECT_EQ(pf::text_height("Varnel"), 0);
    add_element(soldier_list)->name = "Varnel";  // a name label to draw
    simulation_running = 0;
    ASSERT_TRUE(game.frame());
    const uint32_t before = pf::screen_pixel(5, 5);
    ASSERT_TRUE(pf::start_drawing(pf::screen_output()));
    pf::draw_text(0, 0, std::string("Zażółć gęślą jaźń"_pl), pf::rgb(255, 0, 0),
                  pf::rgb(0, 0, 255));
    pf::stop_drawing();
    EXPECT_EQ(pf::screen_pixel(5, 5), before);
    ASSERT_TRUE(game.frames(3) == 3);
}

}  // namespace
