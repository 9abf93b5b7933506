// Long names and messages in the real editor frames: every place that shows
// them draws the same picture from the part of the text that can reach the
// screen as from the whole text, and the names themselves stay whole.
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "platform/headless.h"

#include "core/editor_values.h"
#include "core/texts.h"
#include "core/world.h"

#include "tests/editor/map_page_driver.h"
#include "tests/support/editor_driver.h"

namespace {

// Below the frame counter and the frame rate, which change every frame.
constexpr int FIRST_COMPARED_ROW = 25;

std::vector<uint32_t> picture_below_the_counters() {
    std::vector<uint32_t> pixels;
    for (int y = FIRST_COMPARED_ROW; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x) pixels.push_back(pf::screen_pixel(x, y));
    return pixels;
}

// Every Windows-1250 byte but the zero byte, kerned pairs among them.
text long_name(int length) {
    std::mt19937 random{uint32_t(length)};
    text t;
    for (int i = 0; i < length; ++i)
        t += i % 3 == 0 ? "AVT.Wy"[random() % 6] : char(1 + random() % 255);
    return t;
}

struct Place {
    const char* name;
    std::function<void(GameHarness&)> show;
};

class LongTexts : public ::testing::Test {
  protected:
    ShippedGame game_;
};

TEST_F(LongTexts, EveryPlaceDrawsTheCutTextAsTheWholeText) {
    const text name = long_name(1800);
    const std::vector<Place> places = {
        {"map name field",
         [&](GameHarness& g) {
             choose_page(g, 1);
             map_name = name;
             rest_away(g);
         }},
        {"map name field under the pointer",
         [&](GameHarness& g) {
             choose_page(g, 1);
             map_name = name;
             const LabelBox box = map_field_box(100, " map name: "_pl, "");
             rest_at(g, box.x + 4, box.y + box.height / 2);
         }},
        {"refused file name on the status line",
         [&](GameHarness& g) {
             status_message = text("Niedozwolona nazwa pliku: "_pl) + name;
             rest_away(g);
         }},
        {"soldier name field",
         [&](GameHarness& g) {
             choose_page(g, 4);
             pending_soldier_name = name;
             rest_away(g);
         }},
        {"waypoint names on and left of the screen",
         [&](GameHarness& g) {
             choose_page(g, 6);
             edit_waypoints = 1;
             waypoint_last = 1;
             waypoint_x[0] = 300, waypoint_y[0] = 300, waypoint_name[0] = name;
             waypoint_x[1] = -900, waypoint_y[1] = 400, waypoint_name[1] = name;
             rest_away(g);
         }},
    };
    ASSERT_TRUE(game_.started());
    open_editor_on_empty_world(game_);
    for (const Place& place : places) {
        place.show(game_);
        game_.frame();
        const std::vector<uint32_t> cut = picture_below_the_counters();
        pf::set_text_cutting(false);
        game_.frame();
        const std::vector<uint32_t> whole = picture_below_the_counters();
        pf::set_text_cutting(true);
        EXPECT_EQ(cut, whole) << place.name;
    }
    // The names stay whole in the world.
    EXPECT_EQ(map_name, name);
    EXPECT_EQ(pending_soldier_name, name);
    EXPECT_EQ(waypoint_name[1], name);
}

}  // namespace
