/*
 * Tests the editor's helicopter page on an empty, stopped world: the three model radios, the three
 * value fields, the Add button and the outline drawn where a new helicopter would go. Every test
 * starts from the HelicopterPage fixture, which opens page 5 and checks that the world stands. The
 * parameterised suites reuse that fixture through WithParamInterface, so each case begins from the
 * same state. Tests drive whole frames with presses, typing and hovers, then read the shared
 * editor values (pending_heli_*, status_message) and the helicopter list.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/headless.h"

#include "core/editor_values.h"
#include "core/texts.h"
#include "core/world.h"

#include "menu/widgets.h"

#include "tests/editor/soldier_and_helicopter_driver.h"

namespace {

// The page number that choose_page selects and that editor_page holds afterwards.
constexpr int HELICOPTER_PAGE = 5;
// The outline test expects this colour on the edges of the new helicopter's box and not inside it.
constexpr uint32_t OUTLINE_COLOUR = pf::rgb(233, 246, 22);

// Must match where the page draws its Add label, because press_at aims at this box.
LabelBox add_button() {
    return label_box(10, 260, text(" Dodaj "_pl));
}

class HelicopterPage : public ::testing::Test {
  protected:
    // The ASSERTs end the test here if the page or the stopped world did not take, so no case runs
    // against another page.
    void SetUp() override {
        open_editor_on_empty_world(game);
        choose_page(game, HELICOPTER_PAGE);
        ASSERT_EQ(editor_page, HELICOPTER_PAGE);
        ASSERT_EQ(simulation_running, 0);
    }
    GameHarness game;
};

// [SECTION] model radios

struct RadioCase {
    // The row of the radio; the label's text height sets the size of its square.
    int y;
    std::string_view label;
    // The exact string expected in pending_heli_model after the press.
    const char* model;
    std::string_view message;
};
void PrintTo(const RadioCase& c, std::ostream* os) {
    *os << c.model;
}
const RadioCase RADIOS[] = {
    {60, " Cobra"_pl, "cobra", "Wybrano model Cobra"_pl},
    {80, " Huey"_pl, "huey", "Wybrano model Huey"_pl},
    {100, " Schweizer"_pl, "Schweizer", "Wybrano model Schweizer"_pl},
};

class ModelRadios : public HelicopterPage, public ::testing::WithParamInterface<RadioCase> {};

TEST_P(ModelRadios, SetTheModelWithItsTextAndShowItFromTheNextFrame) {
    const RadioCase& c = GetParam();
    const LabelBox square = circle_square(10, c.y, c.label);
    press_at(game, square);
    EXPECT_EQ(pending_heli_model, c.model);
    EXPECT_EQ(status_message, pl(c.message));
    rest_away(game);
    // Only the chosen radio's dot may show the check colour. The square is text height on both
    // sides, so width / 2 reaches its centre on both axes.
    for (const RadioCase& r : RADIOS) {
        const LabelBox other = circle_square(10, r.y, r.label);
        const uint32_t centre =
            pf::screen_pixel(other.x + other.width / 2, other.y + other.width / 2);
        if (r.y == c.y)
            EXPECT_EQ(centre, CHECK_DOT_COLOURS[2]) << "model " << r.model;
        else
            EXPECT_NE(centre, CHECK_DOT_COLOURS[2]) << "model " << r.model;
    }
    // The right button is no part of a radio.
    pending_heli_model = "other";
    // Button 2 on the same square must leave the value just set by hand untouched.
    press_at(game, square, 2);
    EXPECT_EQ(pending_heli_model, "other");
}

INSTANTIATE_TEST_SUITE_P(HelicopterPage, ModelRadios, ::testing::ValuesIn(RADIOS),
                         [](const auto& info) { return std::string(info.param.model); });

// [SECTION] value fields

struct HeliFieldCase {
    const char* name;
    int y;
    std::string_view prefix;
    // Points at the pending global that this field edits, so one test body serves all three
    // fields.
    int32_t* value;
    int32_t start;
    // Chunks typed one after another; after_each gives the expected value after each chunk, so
    // both vectors must have the same size.
    std::vector<std::string> typed;
    std::vector<int32_t> after_each;
    std::string_view message;
};
void PrintTo(const HeliFieldCase& c, std::ostream* os) {
    *os << c.name;
}

class HeliFields : public HelicopterPage, public ::testing::WithParamInterface<HeliFieldCase> {};

// Each chunk is appended to the digits already there and the result is clamped. For example,
// State250 goes 0, "2" to 2, "5" to 25, "0" to 250, which is clamped to 100. State30Then5 makes
// 305, which also becomes 100.
TEST_P(HeliFields, ClampToZeroToHundredWithTheirText) {
    const HeliFieldCase& c = GetParam();
    *c.value = c.start;
    // One frame draws the field with its starting value before its box is measured.
    game.frame();
    ASSERT_EQ(c.typed.size(), c.after_each.size());
    for (size_t i = 0; i < c.typed.size(); ++i) {
        // The box is measured again before each chunk, because its width follows the digits of the
        // current value.
        point_at(field_box(10, c.y, c.prefix, *c.value));
        type_chunk(game, c.typed[i]);
        EXPECT_EQ(*c.value, c.after_each[i]) << "after " << c.typed[i];
    }
    // Hovering alone rewrites the message in every frame.
    point_at(field_box(10, c.y, c.prefix, *c.value));
    // A stale message proves that the hover frame alone writes the field's message.
    status_message = "other";
    game.frame();
    EXPECT_EQ(status_message, pl(c.message));
}

const std::string_view HEALTH = " Stan techniczny(energia,życie): "_pl;
const std::string_view HEALTH_MESSAGE =
    "Zmiana wartości Stanu technicznego(energia,życie) zaakceptowana"_pl;
const std::string_view ACCURACY = " Celnosc: "_pl;
const std::string_view ACCURACY_MESSAGE = "Zmiana wartości Celnosci zaakceptowana"_pl;
const std::string_view ROCKETS = " Naboje bazuka: "_pl;
const std::string_view ROCKETS_MESSAGE = "Zmiana wartości naboi bazuki zaakceptowana"_pl;

INSTANTIATE_TEST_SUITE_P(
    HelicopterPage, HeliFields,
    ::testing::Values(
        HeliFieldCase{"State250",
                      200,
                      HEALTH,
                      &pending_heli_health,
                      0,
                      {"2", "5", "0"},
                      {2, 25, 100},
                      HEALTH_MESSAGE},
        HeliFieldCase{
            "State30Then5", 200, HEALTH, &pending_heli_health, 30, {"5"}, {100}, HEALTH_MESSAGE},
        // The low 32 bits of 04294967290 are -6.
        HeliFieldCase{"StateBelowZero",
                      200,
                      HEALTH,
                      &pending_heli_health,
                      0,
                      {"4294967290"},
                      {0},
                      HEALTH_MESSAGE},
        HeliFieldCase{"Accuracy",
                      220,
                      ACCURACY,
                      &pending_heli_accuracy,
                      0,
                      {"7", "7", "7"},
                      {7, 77, 100},
                      ACCURACY_MESSAGE},
        HeliFieldCase{"Rockets",
                      240,
                      ROCKETS,
                      &pending_heli_rockets,
                      0,
                      {"4", "2"},
                      {4, 42},
                      ROCKETS_MESSAGE},
        HeliFieldCase{
            "RocketsHoverOnly", 240, ROCKETS, &pending_heli_rockets, 42, {}, {}, ROCKETS_MESSAGE}),
    [](const auto& info) { return std::string(info.param.name); });

// [SECTION] the add

const HelicopterRecord* last_helicopter() {
    // Walks the whole list and returns its last element, or nullptr when the list is empty.
    const HelicopterRecord* last = nullptr;
    for (const HelicopterRecord& h : helicopter_list) last = &h;
    return last;
}

TEST_F(HelicopterPage, AddAppendsTheWrittenEmptyHelicopter) {
    pending_heli_model = "huey";
    pending_heli_health = 30;
    pending_heli_accuracy = 40;
    pending_heli_rockets = 50;
    // 2500.4 rounds to 2500, which bounds the random destination checked below.
    map_width = 2500.4f;
    scroll_x = -100;
    scroll_y = 20;
    // Placed at x -3000, far from the placement point, so it does not block the add and the list
    // ends with two helicopters.
    HelicopterRecord& before = *add_element(helicopter_list);  // a helicopter of the map
    before.x = -3000;
    before.pilot_name = "Pusty";
    game.frame();
    press_at(game, add_button());
    ASSERT_EQ(count_list(helicopter_list), 2);
    const HelicopterRecord& h = *last_helicopter();
    ASSERT_NE(&h, &before);
    // The new helicopter sits at the world point under the screen centre, which is the centre
    // minus the scroll: 512 - (-100) = 612 and 384 - 20 = 364.
    EXPECT_EQ(h.x, 612.0f);
    EXPECT_EQ(h.y, 364.0f);
    EXPECT_EQ(h.vertical_speed, 5.0f);
    EXPECT_EQ(h.horizontal_speed, 0.0f);
    EXPECT_EQ(h.tilt, 1.0f);
    EXPECT_EQ(h.health, 30);
    EXPECT_EQ(h.accuracy, 40);
    EXPECT_EQ(h.rockets, 50);
    EXPECT_EQ(h.rocket_reload, 0);
    EXPECT_EQ(h.pilot_name, "Pusty");
    EXPECT_EQ(h.aim_x, 200.0f);
    EXPECT_EQ(h.aim_y, 200.0f);
    EXPECT_EQ(h.team, 0);
    EXPECT_EQ(h.target_name, " ");
    EXPECT_EQ(h.has_target, 0);
    // The destination is random, so only its range and that it is whole can be checked.
    EXPECT_GE(h.destination_x, 0.0f);
    EXPECT_LE(h.destination_x, 2500.0f);
    EXPECT_EQ(h.destination_x, std::floor(h.destination_x));
    EXPECT_EQ(h.gun_x, 200.0f);
    EXPECT_EQ(h.gun_y, 80.0f);
    EXPECT_EQ(h.gun_angle, 1.0f);
    EXPECT_EQ(h.has_pilot, 0);
    EXPECT_EQ(h.facing_left, 0);
    EXPECT_EQ(h.model, "huey");
    EXPECT_EQ(h.passengers, 0);
    EXPECT_EQ(h.guided_missiles, 0);
    EXPECT_EQ(h.guided_reload, 0);
    EXPECT_EQ(status_message, pl("Dodano helikopter"_pl));
}

// The destination is random(nearest whole map width): every whole number
// from 0 to the rounded width, that one included, and no other.
struct DestinationCase {
    const char* name;
    float map_width;
    int32_t widest;
};
void PrintTo(const DestinationCase& c, std::ostream* os) {
    *os << c.name;
}

class HelicopterDestination : public HelicopterPage,
                              public ::testing::WithParamInterface<DestinationCase> {};

// Sixty adds must hit every whole number from 0 to widest. For example, 3.6 rounds to 4, so five
// values share the sixty draws.
TEST_P(HelicopterDestination, IsEveryWholeNumberUpToTheRoundedMapWidth) {
    const DestinationCase& c = GetParam();
    map_width = c.map_width;
    // One counter per value 0..widest; the ASSERT_LE below keeps each index in range.
    std::vector<int> seen(size_t(c.widest) + 1, 0);
    for (int i = 0; i < 60; ++i) {
        // The same point is refused, so each add needs the placement point moved by one pixel.
        scroll_x -= 1;  // each helicopter at a point of its own
        press_at(game, add_button());
        ASSERT_EQ(count_list(helicopter_list), i + 1);
        const float d = last_helicopter()->destination_x;
        ASSERT_EQ(d, std::floor(d));
        ASSERT_GE(d, 0.0f);
        ASSERT_LE(d, float(c.widest));
        seen[size_t(d)] += 1;
    }
    for (int32_t x = 0; x <= c.widest; ++x) EXPECT_GT(seen[size_t(x)], 0) << "at " << x;
}

// 2.5 and 3.5 check that ties round to even, to 2 and 4.
INSTANTIATE_TEST_SUITE_P(Widths, HelicopterDestination,
                         ::testing::Values(DestinationCase{"rounded_up", 3.6f, 4},
                                           DestinationCase{"tie_to_even_down", 2.5f, 2},
                                           DestinationCase{"tie_to_even_up", 3.5f, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelicopterPage, BeforeAModelWasChosenTheModelIsEmpty) {
    press_at(game, add_button());
    ASSERT_EQ(count_list(helicopter_list), 1);
    EXPECT_EQ(last_helicopter()->model, "");
    EXPECT_EQ(last_helicopter()->health, 0);
}

TEST_F(HelicopterPage, HeldAddAddsOneAndTheSamePointIsRefusedSilently) {
    // Holding the button for ten frames adds once; only the press acts.
    hold_on(game, add_button(), 10);
    EXPECT_EQ(count_list(helicopter_list), 1);
    status_message = "before";
    press_at(game, add_button());
    EXPECT_EQ(count_list(helicopter_list), 1);
    // The refusal of a second helicopter at the same point leaves the status line as it was.
    EXPECT_EQ(status_message, "before");
    scroll_x -= 1;  // one pixel on is another point
    press_at(game, add_button());
    EXPECT_EQ(count_list(helicopter_list), 2);
}

TEST_F(HelicopterPage, SoldiersAtThePointDoNotBlockIt) {
    // With the scroll at zero, (512, 384) is the placement point itself; soldiers there, active or
    // dormant, do not count as taken.
    put_active_soldier(512, 384, "a");
    put_dormant_soldier(512, 384, "b");
    press_at(game, add_button());
    EXPECT_EQ(count_list(helicopter_list), 1);
    EXPECT_EQ(status_message, pl("Dodano helikopter"_pl));
}

TEST_F(HelicopterPage, TheOutlineShowsTheNewHelicoptersBox) {
    // The pointer rests away so that no hover drawing covers the outline.
    rest_away(game);
    const int x0 = screen_width / 2, y0 = screen_height / 2;
    // The five points lie on the edges of a 256-pixel box whose top-left corner is at the screen
    // centre: its corner, the middles of the top, right and bottom edges, and a point on the left
    // edge.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {x0, y0}, {x0 + 128, y0}, {x0 + 256, y0 + 128}, {x0 + 128, y0 + 256}, {x0, y0 + 200}})
        EXPECT_EQ(pf::screen_pixel(x, y), OUTLINE_COLOUR) << "at " << x << "," << y;
    // The box's centre keeps another colour, so the outline is drawn but not filled.
    EXPECT_NE(pf::screen_pixel(x0 + 128, y0 + 128), OUTLINE_COLOUR);
}

}  // namespace
