// Faults found in a reading of the editor against its written rules, each
// shown through the running game.
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "core/editor_values.h"
#include "core/texts.h"
#include "core/world.h"

#include "menu/file_panels.h"

#include "tests/support/editor_driver.h"

namespace review_test {
namespace {

namespace fs = std::filesystem;

// The built terrain sets and decoration images, so that the lists hold
// something to scroll through.
bool start_with_art(GameHarness& game) {
    const std::string build = std::string(BELMORAK_BUILD_DIR) + "/";
    fs::create_directory_symlink(build + "ozdobki", game.path("ozdobki"));
    fs::create_directory(game.path("tereny"));
    for (const fs::directory_entry& set : fs::directory_iterator(build + "tereny"))
        fs::create_directory_symlink(set.path(),
                                     game.path("tereny/" + set.path().filename().string()));
    if (!game.start()) return false;
    empty_the_world();
    open_editor(game);
    return true;
}

// [the editor's two lists]

struct ListCase {
    const char* name;
    int page;
    float* scroll;
    const int32_t* count;
    float four_rows;  // what " \/ x 4 " takes off per frame
};
void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.name;
}

class EditorListScroll : public ::testing::TestWithParam<ListCase> {};

// The editor's lists put their fourth scroll button at x = 120, ten pixels
// left of where the menu panels put theirs; a pointer just inside its left
// edge presses it.
TEST_P(EditorListScroll, DownByFourStandsAt120) {
    const ListCase& c = GetParam();
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_with_art(game));
    choose_page(game, c.page);
    ASSERT_GE(*c.count, 2);
    const LabelBox button = label_box(120, 60, " \\/ x 4 ");
    const LabelBox before = label_box(70, 60, " /\\ x 4 ");
    const int x = button.x + 2;
    ASSERT_GT(x, before.x + before.width);  // not on " /\ x 4 "
    *c.scroll = float(*c.count);
    game.frame();
    point_at(x, button.centre_y());
    hold_button(1);
    game.frame();
    release_button(1);
    game.frame();
    EXPECT_EQ(*c.scroll, float(*c.count) - c.four_rows);
}

INSTANTIATE_TEST_SUITE_P(
    Review, EditorListScroll,
    ::testing::Values(ListCase{"Terrain", 2, &list_scroll, &terrain_set_count, 1.0f},
                      ListCase{"Decorations", 8, &decoration_list_scroll, &decoration_image_count,
                               0.5f}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// [terrain piece numbers]

// A piece read from a map may carry a number that is not whole; its images
// live under the number rounded as every image number is (half to even), so
// that number is taken too: a new piece under it would replace them.
TEST(ReviewPieceNumbers, ARoundedNumberOfAReadPieceIsTaken) {
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_with_art(game));
    choose_page(game, 2);
    ASSERT_GE(terrain_set_count, 1);
    list_scroll = 1;
    game.frame();
    reset_list(terrain_piece_list);
    TerrainPieceRecord* read = add_element(terrain_piece_list);
    read->x = -5000;
    read->y = -5000;
    read->piece_id = 1.5f;  // its images: 1002, 2002, 3002, 4002
    hold_on(game, label_box(170, 60, " Dodaj "), 1);
    ASSERT_EQ(count_list(terrain_piece_list), 2);
    std::vector<float> numbers;
    for (const TerrainPieceRecord& piece : terrain_piece_list) numbers.push_back(piece.piece_id);
    EXPECT_EQ(numbers, (std::vector<float>{1.5f, 1.0f}));
}

}  // namespace
}  // namespace review_test
