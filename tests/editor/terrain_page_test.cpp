// The "Teren" page as a map maker uses it: choosing a set in the list, the
// size outline at the screen centre, and " Dodaj " with the numbers and
// images of the new pieces, on the shipped sets and on broken ones.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/sprites.h"

#include "core/editor_values.h"
#include "core/images.h"
#include "core/texts.h"
#include "core/world.h"

#include "menu/file_panels.h"

#include "editor/placement.h"

#include "tests/editor/terrain_and_decoration_game.h"
#include "tests/support/editor_driver.h"

namespace {

constexpr int TERRAIN_PAGE = 2;
const text NO_FREE_NUMBER = text("Brak wolnego numeru terenu: nie można dodać więcej"_pl);
const text ADDED = text("Dodano teren"_pl);

LabelBox add_button() {
    return label_box(170, 60, " Dodaj ");
}

// Chooses set i through the shared list scroll; the page reads it in the
// next frame.
void choose_set(GameHarness& game, int32_t i) {
    list_scroll = float(i);
    game.frame();
}

// " Dodaj " held for `frames` frames, then released.
void hold_add(GameHarness& game, int frames = 1) {
    hold_on(game, add_button(), frames);
}

std::vector<float> piece_numbers() {
    std::vector<float> numbers;
    for (const TerrainPieceRecord& piece : terrain_piece_list) numbers.push_back(piece.piece_id);
    return numbers;
}

// Moves the view, so that the screen centre is a new world point.
void move_view(GameHarness& game) {
    scroll_x -= 100;
    game.frame();
}

// [the list]

TEST(TerrainList, TheSelectionFollowsTheScrollInTheFrameAfterIt) {
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, TERRAIN_PAGE));
    ASSERT_GE(terrain_set_count, 3);
    list_scroll = 1.75f;
    game.frame();
    EXPECT_EQ(terrain_selected, 1);
    point_at(label_box(10, 60, " /\\ "));
    hold_button(1);
    game.frame();
    EXPECT_EQ(list_scroll, 2.0f);
    EXPECT_EQ(terrain_selected, 1);  // the buttons run after the selection
    release_button(1);
    game.frame();
    EXPECT_EQ(terrain_selected, 2);
}

struct ClampCase {
    const char* name;
    int x;
    const char* label;
    bool from_top;  // starts half a row below the end, else half a row above 0
};
void PrintTo(const ClampCase& c, std::ostream* out) {
    *out << c.name;
}

class TerrainListClamp : public testing::TestWithParam<ClampCase> {};

TEST_P(TerrainListClamp, HeldButtonsStopAtTheEndsOfTheList) {
    const ClampCase& c = GetParam();
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, TERRAIN_PAGE));
    const float end = c.from_top ? float(terrain_set_count) : 0.0f;
    list_scroll = c.from_top ? end - 0.5f : 0.5f;
    hold_on(game, label_box(c.x, 60, c.label), 12);
    EXPECT_EQ(list_scroll, end);
    EXPECT_EQ(terrain_selected, int32_t(end));
}

INSTANTIATE_TEST_SUITE_P(FourButtons, TerrainListClamp,
                         testing::Values(ClampCase{"up", 10, " /\\ ", true},
                                         ClampCase{"down", 40, " \\/ ", false},
                                         ClampCase{"up_by_four", 70, " /\\ x 4 ", true},
                                         ClampCase{"down_by_four", 120, " \\/ x 4 ", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TerrainList, DownByFourStandsAt120) {
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, TERRAIN_PAGE));
    ASSERT_GE(terrain_set_count, 2);
    list_scroll = float(terrain_set_count);
    press_down_by_four_at_its_left_edge(game);
    EXPECT_EQ(list_scroll, float(terrain_set_count) - 1.0f);
}

// [adding pieces]

TEST(TerrainAdd, PiecesOfAnEmptyMapAreNumberedOneTwoThreeWithTheirSetsImages) {
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, TERRAIN_PAGE));
    choose_set(game, 1);
    for (int k = 0; k < 3; ++k) {
        if (k > 0) move_view(game);
        const PlacementPoint p = placement_point();
        hold_add(game, 3);  // held: the later frames find the point taken
        ASSERT_EQ(count_list(terrain_piece_list), k + 1);
        const TerrainPieceRecord& piece = *select_element(terrain_piece_list, k);
        EXPECT_EQ(piece.x, p.x);
        EXPECT_EQ(piece.y, p.y);
        EXPECT_EQ(status_message, ADDED);
    }
    EXPECT_EQ(piece_numbers(), (std::vector<float>{1, 2, 3}));
    for (const TerrainPieceRecord& piece : terrain_piece_list) {
        const int ground = int(piece.piece_id) + 1000;
        EXPECT_GT(piece.width, 0);
        EXPECT_EQ(piece.width, float(pf::sprite_width(ground)));
        EXPECT_EQ(piece.height, float(pf::sprite_height(ground)));
        for (int layer = 1; layer <= 4; ++layer) {
            const int n = int(piece.piece_id) + layer * 1000;
            EXPECT_TRUE(pf::sprite_exists(n)) << "image " << n;
            EXPECT_EQ(pf::sprite_transparent_colour(n), COLOUR_KEY_MAGENTA) << "image " << n;
        }
    }
}

TEST(TerrainAdd, AfterADeletionTheNextPieceTakesANumberNoPieceHasAndLeavesTheirImages) {
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, TERRAIN_PAGE));
    ASSERT_GE(terrain_set_count, 2);
    choose_set(game, 1);
    for (int k = 0; k < 3; ++k) {
        move_view(game);
        hold_add(game);
    }
    ASSERT_EQ(piece_numbers(), (std::vector<float>{1, 2, 3}));
    const int third_width = pf::sprite_width(3 + 1000);
    select_element(terrain_piece_list, 1);
    delete_element(terrain_piece_list);

    // The count + 1 of two pieces is 3, which the last piece has.
    choose_set(game, 2);
    move_view(game);
    hold_add(game);
    const std::vector<float> numbers = piece_numbers();
    ASSERT_EQ(numbers.size(), 3u);
    EXPECT_EQ(numbers[2], 2.0f);
    EXPECT_EQ(pf::sprite_width(3 + 1000), third_width);
    EXPECT_EQ(select_element(terrain_piece_list, 2)->width, float(pf::sprite_width(2 + 1000)));
}

TEST(TerrainAdd, EntryZeroAtTheTopOfTheListAddsNothing) {
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, TERRAIN_PAGE));
    choose_set(game, 0);
    status_message = "";
    hold_add(game, 2);
    EXPECT_EQ(count_list(terrain_piece_list), 0);
    EXPECT_EQ(status_message, "");
}

struct NumberCase {
    const char* name;
    std::vector<float> taken;  // the numbers of the pieces already there
    float expected;            // 0: refused
};
void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<float> one_to(int last, float except = 0) {
    std::vector<float> numbers;
    for (int n = 1; n <= last; ++n)
        if (float(n) != except) numbers.push_back(float(n));
    return numbers;
}

std::vector<float> plus(std::vector<float> numbers, std::initializer_list<float> more) {
    numbers.insert(numbers.end(), more);
    return numbers;
}

class TerrainNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(TerrainNumbers, ANewPieceTakesAFreeNumberUpToAThousandOrIsRefused) {
    const NumberCase& c = GetParam();
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, TERRAIN_PAGE));
    choose_set(game, 1);
    // Away from the screen centre, where the new piece goes.
    float x = 0;
    for (float number : c.taken) {
        TerrainPieceRecord* piece = add_element(terrain_piece_list);
        piece->x = x, piece->y = -5000, piece->piece_id = number;
        piece->width = piece->height = 10;
        x += 20;
    }
    status_message = "";
    hold_add(game);
    const std::vector<float> numbers = piece_numbers();
    if (c.expected == 0) {
        EXPECT_EQ(numbers, c.taken);
        EXPECT_EQ(status_message, NO_FREE_NUMBER);
        return;
    }
    ASSERT_EQ(numbers.size(), c.taken.size() + 1);
    EXPECT_EQ(std::vector<float>(numbers.begin(), numbers.end() - 1), c.taken);
    EXPECT_EQ(numbers.back(), c.expected);
    EXPECT_EQ(status_message, ADDED);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, TerrainNumbers,
    testing::Values(
        NumberCase{"count_plus_one_free", {7, 1}, 3},
        NumberCase{"count_plus_one_taken_gives_lowest_free", {2, 3, 4}, 1},
        NumberCase{"odd_numbers_from_a_file_block_nothing", {1.5f, 3}, 1},
        NumberCase{"numbers_past_the_limit_block_nothing", {1001, 2000, 4}, 1},
        // Its images live under the number rounded half to even, 2, so a new
        // piece under 2 would replace them.
        NumberCase{"the_rounded_number_of_a_read_piece_is_taken", {1.5f}, 1},
        NumberCase{"all_thousand_used_is_refused", one_to(1000), 0},
        NumberCase{"more_pieces_than_numbers_take_the_gap", plus(one_to(1000, 700), {5, 9}), 700},
        NumberCase{"more_pieces_than_numbers_all_used_is_refused", plus(one_to(1000), {5}), 0}),
    [](const auto& info) { return std::string(info.param.name); });

// [broken sets]

TEST(TerrainBrokenSet, ASetWithoutImagesAddsAnEmptyPieceAndLeavesNoOldImageUnderItsNumber) {
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, TERRAIN_PAGE));
    // Piece 1 of a real set, deleted: its images stay loaded under 1.
    choose_set(game, 1);
    hold_add(game);
    ASSERT_TRUE(pf::sprite_exists(1 + 1000));
    clear_list(terrain_piece_list);

    add_bare_terrain_set(game, "pusty");
    const int32_t bare = terrain_set_index("pusty");
    ASSERT_GT(bare, 0);
    terrain_preview_width = 77, terrain_preview_height = 55;
    choose_set(game, bare);
    move_view(game);
    hold_add(game);
    ASSERT_EQ(count_list(terrain_piece_list), 1);
    const TerrainPieceRecord& piece = *select_element(terrain_piece_list, 0);
    EXPECT_EQ(piece.piece_id, 1.0f);
    EXPECT_EQ(piece.width, 0.0f);
    EXPECT_EQ(piece.height, 0.0f);
    for (int layer = 1; layer <= 4; ++layer) EXPECT_FALSE(pf::sprite_exists(1 + layer * 1000));
    EXPECT_EQ(status_message, ADDED);
    // Drawn, and its set read for its size, in frame after frame: no
    // "info.ini" leaves the outline as it was.
    EXPECT_EQ(game.frames(400), 400);
    EXPECT_EQ(terrain_preview_width, 77);
    EXPECT_EQ(terrain_preview_height, 55);
}

TEST(TerrainBrokenSet, ACountBeyondTheNamesListedReadsNoNameAndAddsNothing) {
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, TERRAIN_PAGE));
    terrain_set_count = int32_t(terrain_set_names.size()) + 5;
    choose_set(game, terrain_set_count);
    ASSERT_EQ(terrain_selected, terrain_set_count);
    hold_add(game, 2);
    EXPECT_EQ(count_list(terrain_piece_list), 0);
    EXPECT_EQ(game.frames(200), 200);
}

// [the size outline]

TEST(TerrainOutline, InfoLinesAreTrimmedAndReadAsWholeNumbersForTheYellowOutline) {
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, TERRAIN_PAGE));
    add_bare_terrain_set(game, "ramka", std::string(" 200 \r\n100abc\r\n"));
    choose_set(game, terrain_set_index("ramka"));
    // Read now and then: about once a second.
    for (int i = 0; i < 3000 && terrain_preview_width != 200; ++i) game.frame();
    EXPECT_EQ(terrain_set_name, "ramka");
    EXPECT_EQ(terrain_info_line1, "200");
    EXPECT_EQ(terrain_info_line2, "100abc");
    ASSERT_EQ(terrain_preview_width, 200);
    ASSERT_EQ(terrain_preview_height, 100);

    game.frame();
    const Rgb yellow{pf::rgb(224, 216, 31)};
    const int cx = screen_width / 2, cy = screen_height / 2;
    EXPECT_EQ(pixel(cx + 100, cy), yellow);        // top
    EXPECT_EQ(pixel(cx, cy + 50), yellow);         // left
    EXPECT_EQ(pixel(cx + 200, cy + 50), yellow);   // right
    EXPECT_EQ(pixel(cx + 100, cy + 100), yellow);  // bottom
    EXPECT_NE(pixel(cx + 201, cy + 50), yellow);
    EXPECT_NE(pixel(cx + 100, cy + 101), yellow);
    EXPECT_NE(pixel(cx + 100, cy + 50), yellow);
}

// The info file is read in about one frame of 51 (a draw of 0 to 50 that
// comes out 1): over 2,040 frames about 40 reads, give or take three
// standard deviations.
TEST(TerrainOutline, TheInfoFileIsReadInAboutOneFrameOf51) {
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, TERRAIN_PAGE));
    add_bare_terrain_set(game, "ramka", std::string("200\r\n100\r\n"));
    choose_set(game, terrain_set_index("ramka"));
    int reads = 0;
    for (int i = 0; i < 2040; ++i) {
        terrain_info_line1.clear();
        game.frame();
        if (terrain_info_line1 == "200") ++reads;
    }
    EXPECT_GE(reads, 22);
    EXPECT_LE(reads, 58);
}

}  // namespace
