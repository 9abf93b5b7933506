// The "Ozdobki" page as a map maker uses it: the image list, the opacity and
// angle fields, the layer radios, " Dodaj " into either set, and the preview
// of the next decoration at the screen centre.
#include <cstdlib>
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
#include "menu/widgets.h"

#include "editor/placement.h"

#include "tests/editor/terrain_and_decoration_game.h"
#include "tests/support/editor_driver.h"

namespace {

// EMPTY_PAGE is the page switched to in the preview test, so that the decoration page is closed
// while the world keeps drawing.
constexpr int DECORATION_PAGE = 8, EMPTY_PAGE = 9;
// The exact status line a full set must give. The full-set test compares it for both layers and
// for a last index past the end.
const text FULL = text("Brak miejsca: nie można dodać więcej"_pl);

// Every add in these tests goes through this one box. Moving the button means changing only this
// line.
LabelBox add_button() {
    return label_box(170, 60, " Dodaj ");
}

// One frame after setting the scroll is what turns it into decoration_selected. Scroll 2.0 then
// frame gives selection 2, and index 0 leaves nothing selected.
void choose_image(GameHarness& game, int32_t i) {
    decoration_list_scroll = float(i);
    game.frame();
}

// Layer 0 is the set behind the figures. Any other value, here only 1, is the front set, matching
// decoration_layer_choice.
DecorationSet layer_set(int32_t layer) {
    return layer == 0 ? back_decorations() : front_decorations();
}

// [the list]

TEST(DecorationList, DownByFourAtTheTopStaysAndEightFramesUpMoveOneImage) {
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, DECORATION_PAGE));
    ASSERT_GE(decoration_image_count, 2);
    // Held five frames at the top, the list must not scroll below 0 or change the selection.
    hold_on(game, label_box(120, 60, " \\/ x 4 "), 5);
    EXPECT_EQ(decoration_list_scroll, 0.0f);
    EXPECT_EQ(decoration_selected, 0);
    // Eight frames of holding the single up button add up to exactly one image: scroll 0 becomes 1
    // and the selection follows.
    hold_on(game, label_box(10, 60, " /\\ "), 8);
    EXPECT_EQ(decoration_list_scroll, 1.0f);
    EXPECT_EQ(decoration_selected, 1);
    // The list's scroll is its own.
    EXPECT_EQ(list_scroll, 0.0f);
}

TEST(DecorationList, DownByFourStandsAt120) {
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, DECORATION_PAGE));
    ASSERT_GE(decoration_image_count, 2);
    // Starts from the last image, so one press at the button's left edge is checked alone, away
    // from the top.
    decoration_list_scroll = float(decoration_image_count);
    press_down_by_four_at_its_left_edge(game);
    // The press moves the scroll back by half an image only. With 10 images, 10.0 becomes 9.5.
    EXPECT_EQ(decoration_list_scroll, float(decoration_image_count) - 0.5f);
}

TEST(DecorationList, TheScrollStopsAtTheLastImage) {
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, DECORATION_PAGE));
    // A quarter image short of the end, six held frames of up-by-four would overshoot. With 10
    // images, 9.75 must stop at 10.0, not beyond.
    decoration_list_scroll = float(decoration_image_count) - 0.25f;
    hold_on(game, label_box(70, 60, " /\\ x 4 "), 6);
    EXPECT_EQ(decoration_list_scroll, float(decoration_image_count));
    EXPECT_EQ(decoration_selected, decoration_image_count);
}

// [value fields]

struct FieldCase {
    const char* name;
    int from_bottom;     // the field's y is screen_height minus this
    const char* prefix;  // Windows-1250
    // The global the field edits. The test asserts it starts at 0 and writes 7 through it
    // directly.
    int32_t* value;
    const char* typed;                // three digits, one frame pair each
    std::vector<int32_t> after_each;  // after each of them
    const char* message;              // Windows-1250
};
// Lets googletest print a case by its name in failure output instead of raw bytes.
void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << c.name;
}

class DecorationField : public testing::TestWithParam<FieldCase> {};

TEST_P(DecorationField, TypedDigitsAreClampedAndAMinusChangesNothing) {
    const FieldCase& c = GetParam();
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, DECORATION_PAGE));
    ASSERT_EQ(*c.value, 0);
    // The box is built from the label the field shows for value 0. That only matches the screen
    // because every field starts at 0.
    const LabelBox box = label_box(10, screen_height - c.from_bottom, field_label(c.prefix, "0"));
    // At the field's right end: the pointer picture, drawn over everything,
    // stays off its left edge.
    point_at(box.x + box.width - 3, box.centre_y());
    // One frame is needed before the hover outline is drawn and can be read back.
    game.frame();
    const Rgb orange{pf::rgb(227, 97, 28)};
    EXPECT_EQ(pixel(box.x, box.centre_y()), orange);  // the outline while hovered
    const std::string typed = c.typed;
    // Digits arrive one at a time, so clamping shows on the third. Opacity goes 3, 30, then 300 is
    // held at 250; angle goes 4, 40, then 400 is held at 360.
    for (size_t k = 0; k < typed.size(); ++k) {
        type_text(game, typed.substr(k, 1));
        EXPECT_EQ(*c.value, c.after_each[k]) << "after " << typed.substr(0, k + 1);
    }
    EXPECT_EQ(status_message, text(c.message));
    // A minus sign is ignored: the clamped value stays as it was.
    type_text(game, "-");
    EXPECT_EQ(*c.value, c.after_each.back());
    // Backspace drops the last digit; on a single digit it leaves 0.
    hold_backspace(game, 1);
    // Backspace drops the last digit: 250 becomes 25, 360 becomes 36.
    EXPECT_EQ(*c.value, c.after_each.back() / 10);
    *c.value = 7;
    hold_backspace(game, 1);
    EXPECT_EQ(*c.value, 0);
    // Moving the pointer to the far right must take the orange outline off the field.
    point_at(screen_width - 5, screen_height / 2);
    game.frame();
    EXPECT_NE(pixel(box.x, box.centre_y()), orange);
}

// FieldCase keeps only c_str() pointers, so these strings live at namespace scope for the whole
// run. They are defined above the instantiation that uses them.
const std::string ANGLE_PREFIX = text(" Kąt "_pl);
const std::string OPACITY_MESSAGE = text("Zmiana wartości nasycenia ozdoby zaakceptowana"_pl);
const std::string ANGLE_MESSAGE = text("Zmiana wartości kąta ozdoby zaakceptowana"_pl);

INSTANTIATE_TEST_SUITE_P(TwoFields, DecorationField,
                         testing::Values(FieldCase{"opacity",
                                                   270,
                                                   " Nasycenie ",
                                                   &pending_decoration_alpha,
                                                   "300",
                                                   {3, 30, 250},
                                                   OPACITY_MESSAGE.c_str()},
                                         FieldCase{"angle",
                                                   250,
                                                   ANGLE_PREFIX.c_str(),
                                                   &pending_decoration_angle,
                                                   "400",
                                                   {4, 40, 360},
                                                   ANGLE_MESSAGE.c_str()}),
                         [](const auto& info) { return std::string(info.param.name); });

// [layer radios]

TEST(DecorationLayer, TheLeftButtonChoosesARadioAndTheRightDoesNothing) {
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, DECORATION_PAGE));
    EXPECT_EQ(decoration_layer_choice, 0);  // behind the figures at start
    // The two radios sit 20 pixels apart, behind above before. Presses land 5 pixels inside each
    // one's corner.
    const int behind_y = screen_height - 230, before_y = screen_height - 210;
    // Cleared so that the following check sees only this press's message.
    status_message = "";
    press_at(game, 10 + 5, before_y + 5);
    EXPECT_EQ(decoration_layer_choice, 1);
    EXPECT_EQ(status_message, "Wybrano ");
    // Button 2, the right button, must leave the choice at 1.
    press_at(game, 10 + 5, behind_y + 5, 2);
    EXPECT_EQ(decoration_layer_choice, 1);
    point_at(10 + 5, behind_y + 5);
    game.frame();
    // The hover disc is checked at one pixel inside the behind radio before it is pressed.
    EXPECT_EQ(pixel(10 + 8, behind_y + 17), Rgb{pf::rgb(255, 16, 0)});  // the hover disc
    press_at(game, 10 + 5, behind_y + 5);
    EXPECT_EQ(decoration_layer_choice, 0);
}

// [adding decorations]

struct LayerCase {
    const char* name;
    int32_t layer;
    const char* message;  // Windows-1250
};
void PrintTo(const LayerCase& c, std::ostream* out) {
    *out << c.name;
}

const std::string BEHIND_MESSAGE = text("Dodano ozdobę za postaciami"_pl);
const std::string BEFORE_MESSAGE = text("Dodano ozdobę przed postaciami"_pl);
// The index of each entry equals its layer, so LAYERS[1 - layer] gives the other set's message.
const LayerCase LAYERS[] = {{"behind_the_figures", 0, BEHIND_MESSAGE.c_str()},
                            {"before_the_figures", 1, BEFORE_MESSAGE.c_str()}};

class DecorationAdd : public testing::TestWithParam<LayerCase> {};

TEST_P(DecorationAdd, GoesIntoTheChosenSetWithThePendingValuesOnceAtAPoint) {
    const LayerCase& c = GetParam();
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, DECORATION_PAGE));
    ASSERT_GE(decoration_image_count, 2);
    pending_decoration_alpha = 120, pending_decoration_angle = 45;
    decoration_layer_choice = c.layer;
    choose_image(game, 2);
    // Taken before adding: the decoration must land exactly at this point.
    const PlacementPoint p = placement_point();
    // Held three frames, yet last must be 0, so the same point is added only once.
    hold_on(game, add_button(), 3);
    DecorationSet chosen = layer_set(c.layer), other = layer_set(1 - c.layer);
    // last is the index of the set's final entry, and -1 means empty.
    ASSERT_EQ(chosen.last, 0);
    EXPECT_EQ(other.last, -1);
    EXPECT_EQ(chosen.x[0], p.x);
    EXPECT_EQ(chosen.y[0], p.y);
    EXPECT_EQ(chosen.angle[0], 45);
    EXPECT_EQ(chosen.alpha[0], 120);
    EXPECT_EQ(chosen.image[0], 2);
    EXPECT_EQ(status_message, text(c.message));

    // The same point again: refused without a word.
    status_message = "";
    // A repeat at the same point in the same set leaves last and the status line untouched.
    hold_on(game, add_button(), 1);
    EXPECT_EQ(chosen.last, 0);
    EXPECT_EQ(status_message, "");

    // The other set may hold the same image at the same point.
    decoration_layer_choice = 1 - c.layer;
    hold_on(game, add_button(), 1);
    EXPECT_EQ(other.last, 0);
    EXPECT_EQ(other.x[0], p.x);
    EXPECT_EQ(other.image[0], 2);
    EXPECT_EQ(status_message, text(LAYERS[1 - c.layer].message));
}

TEST_P(DecorationAdd, NothingSelectedAddsNothing) {
    const LayerCase& c = GetParam();
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, DECORATION_PAGE));
    decoration_layer_choice = c.layer;
    // Image 0 means no selection. Neither set may grow and no message is set.
    choose_image(game, 0);
    status_message = "";
    hold_on(game, add_button(), 2);
    EXPECT_EQ(back_decoration_last, -1);
    EXPECT_EQ(front_decoration_last, -1);
    EXPECT_EQ(status_message, "");
}

TEST_P(DecorationAdd, AFullSetIsRefusedWithAMessageAndNothingWritten) {
    const LayerCase& c = GetParam();
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, DECORATION_PAGE));
    decoration_layer_choice = c.layer;
    choose_image(game, 1);
    DecorationSet chosen = layer_set(c.layer);
    // end is the final usable index. With 100 slots it is 99; last at 99 or 599 must be refused.
    const int32_t end = int32_t(chosen.x.size()) - 1;
    for (const int32_t last : {end, end + 500}) {
        chosen.last = last;
        status_message = "";
        hold_on(game, add_button(), 2);
        EXPECT_EQ(chosen.last, last);
        EXPECT_EQ(status_message, FULL);
    }
    // One below the end takes exactly one more.
    chosen.last = end - 1;
    hold_on(game, add_button(), 2);
    EXPECT_EQ(chosen.last, end);
    EXPECT_EQ(chosen.image[end], 1);
    EXPECT_EQ(status_message, text(c.message));
}

INSTANTIATE_TEST_SUITE_P(BothSets, DecorationAdd, testing::ValuesIn(LAYERS),
                         [](const auto& info) { return std::string(info.param.name); });

// [preview]

struct SolidPoint {
    int image, x, y;
    uint32_t colour;
};

// A pixel of a decoration image inside a patch of one colour, away from the
// key colour: filtering leaves it as it is.
SolidPoint find_solid_point() {
    // Images are numbered from 1; image i sits at sprite DECORATION_SPRITE_BASE + i.
    for (int i = 1; i <= decoration_image_count; ++i) {
        const int n = DECORATION_SPRITE_BASE + i;
        // x and y stay two pixels inside each edge so the 5×5 check below never reads outside the
        // sprite.
        for (int y = 2; y + 2 < pf::sprite_height(n); ++y)
            for (int x = 2; x + 2 < pf::sprite_width(n); ++x) {
                const uint32_t colour = pf::sprite_pixel(n, x, y);
                if (colour == COLOUR_KEY_MAGENTA) continue;
                bool same = true;
                for (int dy = -2; dy <= 2 && same; ++dy)
                    for (int dx = -2; dx <= 2 && same; ++dx)
                        same = pf::sprite_pixel(n, x + dx, y + dy) == colour;
                // The first pixel whose whole 5×5 neighbourhood has its colour wins, so filtering
                // cannot blend in a neighbour.
                if (same) return {i, x, y, colour};
            }
    }
    // Image 0 signals that nothing was found; the preview test asserts it never happens.
    return {0, 0, 0, 0};
}

bool near_colour(uint32_t a, uint32_t b) {
    // Only the three low bytes are compared, each within 12. 0x204060 and 0x2A4060 differ by 10 in
    // one byte and count as near.
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > 12) return false;
    return true;
}

TEST(DecorationPreview, TheChosenImageShowsAtTheScreenCentreOnlyWhileThePageIsOpen) {
    GameHarness game(pf::HeadlessConfig{}, false);
    ASSERT_TRUE(start_on_page(game, DECORATION_PAGE));
    const SolidPoint s = find_solid_point();
    ASSERT_GT(s.image, 0);
    // The test takes the preview's top-left corner to be at the screen centre, so the found pixel
    // lands at centre plus its offset.
    const int sx = screen_width / 2 + s.x, sy = screen_height / 2 + s.y;
    // 250 is the highest opacity the field allows, so the image's colour shows through almost
    // unmixed.
    pending_decoration_alpha = 250;
    choose_image(game, 0);
    game.frame();
    const uint32_t without = pf::screen_pixel(sx, sy);
    // Without this, a background that already matched the colour would let the later check pass
    // with no preview at all.
    ASSERT_FALSE(near_colour(without, s.colour));

    choose_image(game, s.image);
    game.frame();
    EXPECT_TRUE(near_colour(pf::screen_pixel(sx, sy), s.colour)) << "pixel " << pixel(sx, sy);

    choose_page(game, EMPTY_PAGE);
    game.frame();
    // Closing the page must restore the exact earlier pixel, while the selection survives.
    EXPECT_EQ(pixel(sx, sy), Rgb{without});
    EXPECT_EQ(decoration_selected, s.image);  // kept while the page is closed
}

}  // namespace
