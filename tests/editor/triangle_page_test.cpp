// The "Trójkąt" page: which triangles stand in the way of a new one, and what
// the buttons do while the world runs.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

#include "core/texts.h"
#include "core/world.h"

#include "editor/placement.h"

#include "tests/support/editor_driver.h"

namespace {

constexpr int TRIANGLE_PAGE = 3;

LabelBox rock_button() {
    return label_box(10, 80, text(" Dodaj trujkąt skały"_pl));
}

// [what blocks a new triangle]

// A triangle already in the list, its corners given relative to the screen
// centre (512, 384 on the world at scroll 0).
struct BlockCase {
    const char* name;
    float x1, y1, x2, y2, x3, y3;
    bool blocks;
};
void PrintTo(const BlockCase& c, std::ostream* out) {
    *out << c.name;
}

class TriangleInTheWay : public testing::TestWithParam<BlockCase> {};

TEST_P(TriangleInTheWay, OnlyAFirstCornerExactlyAtTheCentreBlocks) {
    const BlockCase& c = GetParam();
    GameHarness game;
    open_editor_on_empty_world(game);
    choose_page(game, TRIANGLE_PAGE);
    TriangleRecord* t = add_element(triangle_list);
    *t = {512 + c.x1, 384 + c.y1, 512 + c.x2, 384 + c.y2, 512 + c.x3, 384 + c.y3, 1, 0};
    status_message = "-";
    hold_on(game, rock_button(), 3);
    EXPECT_EQ(count_list(triangle_list), c.blocks ? 1 : 2);
    EXPECT_EQ(status_message, c.blocks ? "-" : "Dodano trujkąt skały"_pl);
}

INSTANTIATE_TEST_SUITE_P(
    Corners, TriangleInTheWay,
    testing::Values(BlockCase{"first_corner_at_the_centre", 0, 0, 80, 0, 0, 80, true},
                    BlockCase{"first_corner_a_pixel_right", 1, 0, 80, 0, 0, 80, false},
                    BlockCase{"first_corner_half_a_pixel_down", 0, 0.5f, 80, 0, 0, 80, false},
                    BlockCase{"second_corner_at_the_centre", -80, 0, 0, 0, -80, 80, false},
                    BlockCase{"third_corner_at_the_centre", -80, -80, 0, -80, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrianglePage, ATriangleWhoseFirstCornerMovedAwayNoLongerBlocks) {
    GameHarness game;
    open_editor_on_empty_world(game);
    choose_page(game, TRIANGLE_PAGE);
    hold_on(game, rock_button(), 1);
    ASSERT_EQ(count_list(triangle_list), 1);
    const LabelBox grass = label_box(10, 100, text(" Dodaj trujkąt trawy"_pl));
    hold_on(game, grass, 2);
    EXPECT_EQ(count_list(triangle_list), 1);
    EXPECT_EQ(status_message, "Dodano trujkąt skały"_pl);
    // As the mouse leaves it after dragging the first corner away, an edit
    // the triangle list counts.
    triangle_list.begin()->x1 += 20;
    note_edit(triangle_list);
    hold_on(game, grass, 2);
    ASSERT_EQ(count_list(triangle_list), 2);
    EXPECT_EQ(newest(triangle_list)->material, 7);
    EXPECT_EQ(status_message, "Dodano trujkąt trawy"_pl);
    // The first triangle keeps its other corners where they were.
    EXPECT_EQ(triangle_list.begin()->x2, 562.0f);
}

// [water, and a running world]

TEST(TrianglePage, WaterStartsAtItsFirstFrameAndTheButtonsWorkWhileTheWorldRuns) {
    GameHarness game;
    open_editor_on_empty_world(game, true);
    ASSERT_EQ(simulation_running, 1);
    choose_page(game, TRIANGLE_PAGE);
    point_at(label_box(10, 60, text(" Dodaj trujkąt wody"_pl)));
    hold_button(1);
    game.frame();
    // The frame's world drawing ran before the page: the water is as added.
    ASSERT_EQ(count_list(triangle_list), 1);
    EXPECT_EQ(newest(triangle_list)->material, 2);
    EXPECT_EQ(status_message, "Dodano trujkąt wody"_pl);
    release_button(1);
    game.frame();
    hold_on(game, label_box(10, 160, text(" Dodaj trujkąt kamienie"_pl)), 1);
    EXPECT_EQ(count_list(triangle_list), 1);  // same point, refused
    scroll_x -= 7;
    hold_on(game, label_box(10, 160, text(" Dodaj trujkąt kamienie"_pl)), 1);
    ASSERT_EQ(count_list(triangle_list), 2);
    EXPECT_EQ(newest(triangle_list)->material, 10);
    EXPECT_EQ(newest(triangle_list)->x1, 519.0f);
}

}  // namespace
