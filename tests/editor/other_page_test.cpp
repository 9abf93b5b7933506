// The "Inne" page beyond its three adds: the limits of its value fields, the
// two pickup pictures, what an untouched page gives, and the outline that
// shows where the next ladder goes.
#include <gtest/gtest.h>
#include <string>
#include <string_view>

#include "platform/drawing.h"
#include "platform/headless.h"

#include "core/editor_values.h"
#include "core/images.h"
#include "core/scan_codes.h"
#include "core/texts.h"
#include "core/world.h"

#include "tests/support/editor_driver.h"

namespace {

constexpr int OTHER_PAGE = 7;

// [value fields]

struct FieldCase {
    const char* name;
    int x, y;
    std::string_view prefix;
    int32_t* value;
    int32_t start;
    // Typed one key at a time; with at_once, Backspace and these keys are
    // released together in one frame (as a quick typist or an input tool
    // can), which is how a minus sign reaches a field that shows 0.
    const char* typed;
    bool at_once;
    int32_t expected;
    std::string_view message;
};
void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << c.name;
}

// Backspace and the characters released in the same frame: the field drops
// its one digit and reads what follows.
void backspace_and_type_at_once(GameHarness& game, const std::string& typed) {
    pf::script_key_down(KEY_BACKSPACE);
    for (size_t i = 0; i < typed.size(); ++i)
        pf::script_typing_key_down(30 + int(i), typed.substr(i, 1));
    game.frame();
    pf::script_key_up(KEY_BACKSPACE);
    for (size_t i = 0; i < typed.size(); ++i) pf::script_key_up(30 + int(i));
    game.frame();
}

const text LADDER_WIDTH_MESSAGE = text("Zmiana wartości szerokosci drabiny zaakceptowana"_pl);
const text LADDER_HEIGHT_MESSAGE = text("Zmiana wartości wysokosci drabiny zaakceptowana"_pl);
const text AMOUNT_MESSAGE = text("Zmiana wartości paczki zaakceptowana"_pl);
constexpr std::string_view AMOUNT_PREFIX = " Wartość(Ilość jednostek w jednej paczce):"_pl;

class OtherPageField : public testing::TestWithParam<FieldCase> {};

TEST_P(OtherPageField, TypedValuesStayWithinTheirLimits) {
    const FieldCase& c = GetParam();
    GameHarness game;
    open_editor_on_empty_world(game);
    choose_page(game, OTHER_PAGE);
    *c.value = c.start;
    status_message = "";
    point_at(c.x + 5, c.y + 5);
    game.frame();
    EXPECT_EQ(status_message, c.message);  // every hovered frame says so
    if (c.at_once)
        backspace_and_type_at_once(game, c.typed);
    else
        type_text(game, c.typed);
    game.frame();
    EXPECT_EQ(*c.value, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, OtherPageField,
    testing::Values(FieldCase{"width_above_100_is_set_back_to_100", 150, 80, " Szerokosc: ",
                              &pending_ladder_width, 0, "150", false, 100, LADDER_WIDTH_MESSAGE},
                    FieldCase{"width_100_is_kept", 150, 80, " Szerokosc: ", &pending_ladder_width,
                              10, "0", false, 100, LADDER_WIDTH_MESSAGE},
                    FieldCase{"width_negative_becomes_0", 150, 80, " Szerokosc: ",
                              &pending_ladder_width, 7, "-5", true, 0, LADDER_WIDTH_MESSAGE},
                    FieldCase{"height_1000_is_accepted", 300, 80, " Wysokosc: ",
                              &pending_ladder_height, 100, "0", false, 1000, LADDER_HEIGHT_MESSAGE},
                    FieldCase{"height_above_1000_is_set_back_to_1000", 300, 80, " Wysokosc: ",
                              &pending_ladder_height, 100, "1", false, 1000, LADDER_HEIGHT_MESSAGE},
                    FieldCase{"height_negative_becomes_0", 300, 80, " Wysokosc: ",
                              &pending_ladder_height, 7, "-5", true, 0, LADDER_HEIGHT_MESSAGE},
                    FieldCase{"amount_within_limits_is_kept", 10, 190, AMOUNT_PREFIX,
                              &pending_pickup_amount, 0, "55", false, 55, AMOUNT_MESSAGE},
                    FieldCase{"amount_above_100_is_set_back_to_100", 10, 190, AMOUNT_PREFIX,
                              &pending_pickup_amount, 10, "1", false, 100, AMOUNT_MESSAGE},
                    FieldCase{"amount_negative_becomes_0", 10, 190, AMOUNT_PREFIX,
                              &pending_pickup_amount, 7, "-5", true, 0, AMOUNT_MESSAGE}),
    [](const auto& info) { return std::string(info.param.name); });

// The fields sit where the page says, each showing its value and a blank.
TEST(OtherPageField, TheLadderFieldsStandBesideTheirButton) {
    GameHarness game;
    open_editor_on_empty_world(game);
    choose_page(game, OTHER_PAGE);
    pending_ladder_width = 25;
    const LabelBox width = label_box(150, 80, text(" Szerokosc: 25 "));
    // Just inside the label's right end it is still the width field; past it
    // the typing goes nowhere.
    point_at(width.x + width.width - 1, width.y + 5);
    type_text(game, "0");
    EXPECT_EQ(pending_ladder_width, 100);
    pending_ladder_width = 25;
    point_at(width.x + width.width + 1, width.y + 5);
    type_text(game, "0");
    EXPECT_EQ(pending_ladder_width, 25);
}

// [pickup pictures]

struct PictureCase {
    const char* name;
    int picture, x;
    int32_t start_kind, kind;
    std::string_view message;
};
void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.name;
}

class PickupPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(PickupPicture, ChoosesTheKindOfTheNextPickup) {
    const PictureCase& c = GetParam();
    // The pictures come from the generated assets.
    pf::HeadlessConfig config;
    config.base_folder = std::string(BELMORAK_BUILD_DIR) + "/";
    GameHarness game(config);
    open_editor_on_empty_world(game);
    choose_page(game, OTHER_PAGE);
    pending_pickup_kind = c.start_kind;
    pending_pickup_amount = 20;
    const int handle = pf::image_handle(c.picture);
    const int width = pf::image_width(handle), height = pf::image_height(handle);
    ASSERT_GT(width, 2);
    ASSERT_GT(height, 2);
    // Hovering alone chooses nothing.
    status_message = "";
    point_at(c.x + width / 2, 160 + height / 2);
    game.frame();
    EXPECT_EQ(pending_pickup_kind, c.start_kind);
    press_at(game, c.x + width / 2, 160 + height / 2);
    EXPECT_EQ(pending_pickup_kind, c.kind);
    EXPECT_EQ(status_message, c.message);
    hold_on(game, label_box(10, 210, text(" Dodaj "_pl)), 1);
    const PickupRecord* pickup = newest(pickup_list);
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->kind, c.kind);
    EXPECT_EQ(pickup->amount, 20);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PickupPicture,
                         testing::Values(PictureCase{"medkit", SPRITE_MEDKIT, 10, 1, 0,
                                                     "Wybrano apteczkę"_pl},
                                         PictureCase{"bazooka_ammunition", SPRITE_ROCKET_PACK, 40,
                                                     0, 1, "Wybrano amunicję do bazuki"_pl}),
                         [](const auto& info) { return std::string(info.param.name); });

// [an untouched page]

TEST(OtherPage, BeforeAnyFieldIsTouchedALadderIsEmptyAndAPickupIsAnEmptyMedkit) {
    GameHarness game;
    open_editor_on_empty_world(game);
    choose_page(game, OTHER_PAGE);
    hold_on(game, label_box(10, 80, text(" Dodaj drabinę "_pl)), 1);
    hold_on(game, label_box(10, 210, text(" Dodaj "_pl)), 1);
    const LadderRecord* ladder = newest(ladder_list);
    ASSERT_NE(ladder, nullptr);
    EXPECT_EQ(ladder->width, 0.0f);
    EXPECT_EQ(ladder->height, 0.0f);
    const PickupRecord* pickup = newest(pickup_list);
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->kind, 0);
    EXPECT_EQ(pickup->amount, 0);
    // A pickup of no units is gone in the first running frame; the ladder
    // stays.
    click(game, menu_bar_button(11));
    EXPECT_EQ(count_list(pickup_list), 0);
    EXPECT_EQ(count_list(ladder_list), 1);
}

// The values wait for the next add however the world changes meanwhile.
TEST(OtherPage, PendingValuesOutliveAMapLoadAndTheEditorClosing) {
    GameHarness game;
    open_editor_on_empty_world(game);
    choose_page(game, OTHER_PAGE);
    point_at(150 + 5, 85);
    type_text(game, "42");
    ASSERT_EQ(pending_ladder_width, 42);
    hold_on(game, label_box(10, 80, text(" Dodaj drabinę "_pl)), 1);
    game.tap(KEY_F12);
    clear_list(ladder_list);
    game.tap(KEY_F11);
    ASSERT_EQ(count_list(ladder_list), 1);  // the quick save came back
    game.tap(KEY_F2);
    game.tap(KEY_F2);
    EXPECT_EQ(pending_ladder_width, 42);
}

// [the ladder outline]

struct OutlineCase {
    const char* name;
    int screen_width, screen_height;
    int32_t width, height;
    bool running;
    int page;  // the outline belongs to page 7 alone
};
void PrintTo(const OutlineCase& c, std::ostream* out) {
    *out << c.name;
}

class LadderOutline : public testing::TestWithParam<OutlineCase> {};

TEST_P(LadderOutline, FramesTheNextLadderFromTheScreenCentre) {
    const OutlineCase& c = GetParam();
    pf::HeadlessConfig config;
    config.desktop_width = c.screen_width;
    config.desktop_height = c.screen_height;
    GameHarness game(config);
    snow_enabled = 0;  // no flake over the pixels read
    open_editor_on_empty_world(game, c.running);
    choose_page(game, c.page);
    pending_ladder_width = c.width;
    pending_ladder_height = c.height;
    game.frame();
    const Rgb yellow{pf::rgb(234, 200, 21)};
    const int left = c.screen_width / 2, top = c.screen_height / 2;
    const int right = left + c.width, bottom = top + c.height;
    if (c.page != OTHER_PAGE) {
        EXPECT_NE(pixel(left, top), yellow);
        return;
    }
    // The corners and a point inside each edge; nothing just outside.
    for (auto [x, y] : {std::pair{left, top}, std::pair{right, top}, std::pair{left, bottom},
                        std::pair{right, bottom}, std::pair{(left + right) / 2, top},
                        std::pair{left, (top + bottom) / 2}, std::pair{right, (top + bottom) / 2},
                        std::pair{(left + right) / 2, bottom}}) {
        EXPECT_EQ(pixel(x, y), yellow) << "at " << x << "," << y;
    }
    for (auto [x, y] : {std::pair{left - 1, top}, std::pair{left, top - 1},
                        std::pair{right + 1, bottom}, std::pair{right, bottom + 1}}) {
        EXPECT_NE(pixel(x, y), yellow) << "at " << x << "," << y;
    }
    if (c.width > 2 && c.height > 2) {
        EXPECT_NE(pixel((left + right) / 2, (top + bottom) / 2), yellow);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LadderOutline,
    testing::Values(OutlineCase{"stopped_world", 1024, 768, 40, 60, false, OTHER_PAGE},
                    OutlineCase{"running_world", 1024, 768, 40, 60, true, OTHER_PAGE},
                    OutlineCase{"empty_ladder_is_one_point", 1024, 768, 0, 0, false, OTHER_PAGE},
                    OutlineCase{"widest_ladder", 1024, 768, 100, 300, false, OTHER_PAGE},
                    OutlineCase{"odd_screen_rounds_the_centre_down", 1365, 767, 40, 60, false,
                                OTHER_PAGE},
                    OutlineCase{"not_on_another_page", 1024, 768, 40, 60, false, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
