// The widget kit's rules, each on the real game: the pointer, buttons and
// keys go through the platform layer's scripted input and the frame loop
// samples them as in play.
#include "menu/widgets.h"

#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/keyboard.h"

#include "core/scan_codes.h"
#include "core/world.h"

#include "menu/file_panels.h"

#include "tests/support/menu_driver.h"

namespace {

// [hot boxes]

struct HotCase {
    const char* name;
    int mouse_x, mouse_y;
    bool hot;
};
void PrintTo(const HotCase& c, std::ostream* out) {
    *out << c.name;
}

class HotBox : public testing::TestWithParam<HotCase> {};

// The box (100, 50) sized 40 x 20: only points strictly inside count.
TEST_P(HotBox, OnlyStrictlyInsideCounts) {
    const HotCase& c = GetParam();
    mouse_x = c.mouse_x;
    mouse_y = c.mouse_y;
    EXPECT_EQ(is_hot(100, 50, 40, 20), c.hot);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, HotBox,
    testing::Values(HotCase{"inside", 101, 51, true}, HotCase{"far_corner_inside", 139, 69, true},
                    HotCase{"left_edge", 100, 60, false}, HotCase{"top_edge", 120, 50, false},
                    HotCase{"right_edge", 140, 60, false}, HotCase{"bottom_edge", 120, 70, false},
                    HotCase{"outside", 10, 10, false}),
    [](const auto& info) { return std::string(info.param.name); });

// [buttons repeat while held]

TEST(Buttons, ActInEveryFrameTheLeftButtonIsHeldAndNeverOnTheRight) {
    GameHarness game;
    put_empty_saves(game, {"a", "b", "c"});
    open_panel(game, " Wyczytaj ", 1);
    ASSERT_EQ(load_dialog_open, 1);
    ASSERT_EQ(save_file_count, 3);
    const PanelOrigin o = panel_origin();
    point_at(label_box(o.x, o.y - 40, " /\\ "));
    game.frame();
    EXPECT_EQ(list_scroll, 0.0f);  // hovering alone does nothing
    hold_button(2);
    game.frame();
    EXPECT_EQ(list_scroll, 0.0f);
    release_button(2);
    hold_button(1);
    for (int i = 0; i < 4; ++i) game.frame();
    EXPECT_EQ(list_scroll, 1.0f);  // four frames at 0.25 are one row
    release_button(1);
    game.frame();
    EXPECT_EQ(file_list_first, 1);
    point_at(label_box(o.x + 60, o.y - 40, " /\\ x 4 "));
    hold_button(1);
    game.frame();
    EXPECT_EQ(list_scroll, 2.0f);
}

// The frame's steps from the outside in on one row through the middle of a
// 40 x 20 frame at (100, 50): the black outline one pixel outside, the three
// greys, then the face, which leaves the innermost grey on both sides.
TEST(Buttons, TheBevelledFrameHasThreeGreyStepsRoundItsFace) {
    GameHarness game;
    ASSERT_TRUE(begin_overlay_drawing());
    draw_bevelled_frame(100, 50, 40, 20);
    pf::stop_drawing();
    const uint32_t face = BUTTON_FACE_COLOUR, black = BLACK_COLOUR;
    const uint32_t* grey = BUTTON_FRAME_COLOURS;
    const std::pair<int, uint32_t> across[] = {
        {99, black}, {100, grey[0]}, {101, grey[1]}, {102, grey[2]}, {103, face},
        {137, face}, {138, grey[2]}, {139, grey[1]}, {140, grey[0]}, {141, black}};
    for (const auto& [x, colour] : across) EXPECT_EQ(pf::screen_pixel(x, 60), colour) << "x " << x;
    const std::pair<int, uint32_t> down[] = {
        {49, black}, {50, grey[0]}, {51, grey[1]}, {52, grey[2]}, {53, face},
        {67, face},  {68, grey[2]}, {69, grey[1]}, {70, grey[0]}, {71, black}};
    for (const auto& [y, colour] : down) EXPECT_EQ(pf::screen_pixel(120, y), colour) << "y " << y;
}

// [panel origin]

// (W / 2 - W / 4, H / 4), each division whole on its own: on a screen whose
// width is no multiple of four the origin is not W / 4.
TEST(PanelOrigin, EachDivisionIsRoundedOnItsOwn) {
    struct Screen {
        int width, height, x, y;
    };
    for (const Screen& s :
         {Screen{1024, 768, 256, 192}, Screen{1366, 768, 342, 192}, Screen{1023, 767, 256, 191}}) {
        pf::HeadlessConfig config;
        config.desktop_width = s.width;
        config.desktop_height = s.height;
        GameHarness game(config);
        const PanelOrigin o = panel_origin();
        EXPECT_EQ(o.x, s.x) << s.width << " x " << s.height;
        EXPECT_EQ(o.y, s.y) << s.width << " x " << s.height;
    }
}

// [value fields]

// Runs one field after every frame, as an owning page would, with the
// pointer over it.
class FieldProbe {
  public:
    explicit FieldProbe(std::function<void()> field) : field_(std::move(field)) {}
    void frame(GameHarness& game) {
        game.frame();
        if (begin_overlay_drawing()) {
            field_();
            pf::stop_drawing();
        }
    }
    void type(GameHarness& game, const std::string& utf8) {
        for (char c : utf8) {
            if (c == '\b') {
                pf::script_key_down(KEY_BACKSPACE);
                frame(game);
                pf::script_key_up(KEY_BACKSPACE);
                frame(game);
                continue;
            }
            pf::script_typing_key_down(30, std::string(1, c));
            frame(game);
            pf::script_key_up(30);
            frame(game);
        }
    }

  private:
    std::function<void()> field_;
};

constexpr int FIELD_X = 300, FIELD_Y = 300;

struct NumberCase {
    const char* name;
    int32_t start;
    const char* typed;  // '\b' is a Backspace press
    std::optional<FieldLimits> limits;
    int32_t expected;
};
void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << c.name;
}

class NumberField : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberField, TypedKeysEditTheShownDigits) {
    const NumberCase& c = GetParam();
    GameHarness game;
    int32_t value = c.start;
    FieldProbe probe([&] { run_number_field(FIELD_X, FIELD_Y, " Liczba: ", value, c.limits); });
    point_at(FIELD_X + 5, FIELD_Y + 5);
    probe.frame(game);
    probe.type(game, c.typed);
    probe.frame(game);
    EXPECT_EQ(value, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberField,
    testing::Values(
        NumberCase{"appends_to_the_value", 7, "3", std::nullopt, 73},
        NumberCase{"zero_is_replaced", 0, "5", std::nullopt, 5},
        NumberCase{"backspace_drops_a_digit", 73, "\b", std::nullopt, 7},
        NumberCase{"backspace_on_one_digit_gives_zero", 7, "\b", std::nullopt, 0},
        NumberCase{"above_the_maximum_is_the_maximum", 50, "0", FieldLimits{0, 100}, 100},
        NumberCase{"below_the_minimum_is_the_minimum", 5, "\b", FieldLimits{3, 100}, 3},
        NumberCase{"letters_read_as_zero", 0, "x", FieldLimits{-5, 5}, 0},
        NumberCase{"a_minus_sign_on_zero_keeps_zero", 0, "-", std::nullopt, 0},
        // The value keeps the low 32 bits of the number read, as every integer
        // store does; the limits apply to that value.
        NumberCase{"past_the_top_wraps_round", 2147483647, "9", std::nullopt, -1},
        NumberCase{"past_32_bits_wraps_to_a_small_number", 429496730, "1", std::nullopt, 5},
        NumberCase{"low_32_bits_before_the_limits", 429496729, "5", FieldLimits{0, 1000000000}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberField, SmallFieldsKeepTheirLowBitsAndFloatsShowWholeNumbers) {
    GameHarness game;
    int8_t small = 30;
    float real = 2.5f;  // shown as 2 (ties to even)
    point_at(FIELD_X + 5, FIELD_Y + 5);
    FieldProbe small_probe([&] { run_number_field(FIELD_X, FIELD_Y, " A: ", small); });
    small_probe.frame(game);
    small_probe.type(game, "0");
    EXPECT_EQ(small, 44);  // 300 into an int8
    FieldProbe real_probe([&] { run_number_field(FIELD_X, FIELD_Y, " B: ", real); });
    real_probe.type(game, "1");
    EXPECT_EQ(real, 21.0f);
}

// Hovered, a float field takes the whole number it shows: the nearest one,
// ties to the even one, on both sides of zero.
TEST(NumberField, AHoveredFloatTakesItsNearestWholeNumberTiesToEven) {
    GameHarness game;
    point_at(FIELD_X + 5, FIELD_Y + 5);
    const std::pair<float, float> cases[] = {
        {2.6f, 3.0f}, {2.5f, 2.0f}, {3.5f, 4.0f}, {-2.6f, -3.0f}, {-2.5f, -2.0f}};
    for (const auto& [start, expected] : cases) {
        float value = start;
        FieldProbe probe([&] { run_number_field(FIELD_X, FIELD_Y, " B: ", value); });
        probe.frame(game);
        EXPECT_EQ(value, expected) << "from " << start;
    }
}

TEST(NumberField, BackspaceRemovesOneCharacterPerReleaseHoweverLongItIsHeld) {
    GameHarness game;
    int32_t value = 12345;
    FieldProbe probe([&] { run_number_field(FIELD_X, FIELD_Y, " C: ", value); });
    point_at(FIELD_X + 5, FIELD_Y + 5);
    probe.frame(game);
    pf::script_key_down(KEY_BACKSPACE);
    for (int i = 0; i < 10; ++i) probe.frame(game);
    pf::script_key_up(KEY_BACKSPACE);
    probe.frame(game);
    probe.frame(game);
    EXPECT_EQ(value, 1234);
}

TEST(NumberField, OutsideTheFieldTypingDoesNothingAndTheMessageComesOnlyWhileHovered) {
    GameHarness game;
    int32_t value = 4;
    FieldProbe probe(
        [&] { run_number_field(FIELD_X, FIELD_Y, " D: ", value, std::nullopt, "komunikat"); });
    point_at(10, 10);
    status_message = "before";
    probe.frame(game);
    probe.type(game, "8");
    EXPECT_EQ(value, 4);
    EXPECT_EQ(status_message, "before");
    // On the field's left edge it is still outside.
    point_at(FIELD_X, FIELD_Y + 5);
    probe.frame(game);
    EXPECT_EQ(status_message, "before");
    point_at(FIELD_X + 1, FIELD_Y + 5);
    probe.frame(game);
    EXPECT_EQ(status_message, "komunikat");
    EXPECT_EQ(value, 4);
}

// [check circles]

struct CircleCase {
    const char* name;
    int dx;  // from the circle's left edge
    bool left, right;
    int32_t start, expected;
};
void PrintTo(const CircleCase& c, std::ostream* out) {
    *out << c.name;
}

class CheckCircle : public testing::TestWithParam<CircleCase> {};

TEST_P(CheckCircle, ReactsOnlyOverItsSquareAndTheRightButtonWins) {
    const CircleCase& c = GetParam();
    GameHarness game;
    int32_t flag = c.start;
    const int x = 200, y = 200;
    const text label = " Opcja ";
    FieldProbe probe([&] { apply_check_rule(x, y, label, flag, "off", "on"); });
    point_at(x + c.dx, y + 5);
    if (c.left) hold_button(1);
    if (c.right) hold_button(2);
    probe.frame(game);
    EXPECT_EQ(flag, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckCircle,
                         testing::Values(CircleCase{"left_turns_on", 5, true, false, 0, 1},
                                         CircleCase{"right_turns_off", 5, false, true, 1, 0},
                                         CircleCase{"both_turn_off", 5, true, true, 1, 0},
                                         CircleCase{"label_does_nothing", 30, true, false, 0, 0},
                                         CircleCase{"no_button_does_nothing", 5, false, false, 0,
                                                    0}),
                         [](const auto& info) { return std::string(info.param.name); });

// [lists]

TEST(ListPanel, ClampsItsFirstRowAndScrollToAListThatShrank) {
    GameHarness game;
    std::vector<text> names = {"", "a.dat", "b.dat", "c.dat"};
    float scroll = 3.75f;
    int32_t first = 0;
    ASSERT_TRUE(begin_overlay_drawing());
    draw_list_panel(names, 3, scroll, first, 10, 10, "x", {10, 30, 200, 200});
    EXPECT_EQ(first, 3);
    EXPECT_EQ(scroll, 3.0f);
    names.resize(2);  // a rescan found fewer saves
    scroll = 3.0f;
    draw_list_panel(names, 1, scroll, first, 10, 10, "x", {10, 30, 200, 200});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(scroll, 1.0f);
    scroll = -2.0f;
    draw_list_panel(names, 1, scroll, first, 10, 10, "x", {10, 30, 200, 200});
    EXPECT_EQ(first, 0);
    EXPECT_EQ(scroll, 0.0f);
    // A count that claims more names than the list holds draws what is there.
    scroll = 9.0f;
    draw_list_panel(names, 9, scroll, first, 10, 10, "x", {10, 30, 200, 200});
    EXPECT_EQ(first, 9);
    pf::stop_drawing();
}

// A list far longer than the screen, as 700 saves make it: the rows run on
// below the panel down to the screen's lower edge; the rows that start below
// the screen cannot show and are not drawn.
class LongList : public testing::TestWithParam<int> {
  protected:
    static constexpr int PANEL_X = 10, PANEL_WIDTH = 200, PANEL_HEIGHT = 100, SCROLL = 1;
    static std::vector<text> save_names(int32_t count) {
        std::vector<text> names(size_t(count) + 1);
        for (int32_t i = 1; i <= count; ++i)
            names[size_t(i)] = "Misja " + std::to_string(i) + ".dat";
        return names;
    }
    // The list drawn on a cleared screen from its first save on; the
    // texts it drew and the picture of the list's columns.
    struct Drawn {
        int texts;
        std::vector<uint32_t> picture;
    };
    static Drawn draw(const std::vector<text>& names, int panel_y) {
        float scroll = SCROLL;
        int32_t first = 0;
        EXPECT_TRUE(begin_overlay_drawing());
        pf::draw_box(0, 0, screen_width, screen_height, pf::rgb(0, 0, 80));
        const int before = pf::screen_text_draws();
        draw_list_panel(names, int32_t(names.size()) - 1, scroll, first, PANEL_X, panel_y - 20,
                        "Wyczytaj:", {PANEL_X, panel_y, PANEL_WIDTH, PANEL_HEIGHT});
        const int texts = pf::screen_text_draws() - before;
        pf::stop_drawing();
        std::vector<uint32_t> picture;
        for (int y = 0; y < screen_height; ++y)
            for (int x = 0; x < PANEL_X + PANEL_WIDTH + 10; ++x)
                picture.push_back(pf::screen_pixel(x, y));
        return {texts, picture};
    }
};

// The parameter: how many pixel lines of the lowest row the screen shows, 0
// when a row starts exactly on the line below the screen; a negative one
// counts from the row's height (-1: all of it but its last line).
TEST_P(LongList, DrawsDownToTheScreensEdgeWithTheSamePicture) {
    GameHarness game;
    status_message.clear();
    const std::vector<text> names = save_names(700);
    const int row = pf::text_height(names[1]);
    const int shown = GetParam() >= 0 ? GetParam() : row + GetParam();
    ASSERT_TRUE(0 <= shown && shown < row) << "shown " << shown;
    // The panel stands so that a row starts `shown` lines above the bottom.
    const int panel_y = 40 + (screen_height - shown - 40) % row;
    const int rows_on_screen = (screen_height - 1 - panel_y) / row + 1;
    ASSERT_LT(rows_on_screen, 700);
    const Drawn long_list = draw(names, panel_y);
    // The heading, and each row on the screen in black, then in green.
    EXPECT_EQ(long_list.texts, 1 + 2 * rows_on_screen);
    // Those rows alone, no row left to skip: the same picture.
    const Drawn on_screen = draw(save_names(rows_on_screen), panel_y);
    EXPECT_EQ(on_screen.texts, 1 + 2 * rows_on_screen);
    EXPECT_TRUE(long_list.picture == on_screen.picture);
}

INSTANTIATE_TEST_SUITE_P(LowestRow, LongList, testing::Values(0, 1, -8, -1));

}  // namespace
