/*
 * Builds the screen boxes the tests aim at from the same text and picture measures the editor
 * draws with, scripts typing in one-frame chunks, and puts soldiers straight into the active and
 * dormant lists. Boxes come from label_box, a label's text height or a picture's size. Typing is
 * scripted key presses followed by harness frames. The soldier helpers append records without the
 * editor's add, so they draw no random numbers and set no message.
 */
#include "tests/editor/soldier_and_helicopter_driver.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/text.h"

#include "core/world.h"

#include "menu/widgets.h"

LabelBox field_box(int x, int y, std::string_view prefix, const text& shown) {
    return label_box(x, y, field_label(prefix, shown));
}

LabelBox field_box(int x, int y, std::string_view prefix, int32_t shown) {
    // The number is shown as its text, so a value of 15 gives the box of the prefix followed by
    // "15".
    return field_box(x, y, prefix, pf::int_to_text(shown));
}

LabelBox circle_square(int x, int y, std::string_view label) {
    // Width equals the text height, so the box covers only the circle and never the label written
    // to its right.
    const int side = pf::text_height(text(label));
    return {x, y, side, side};
}

LabelBox picture_box(int x, int y, int picture) {
    // The size comes from the loaded picture, which is why the tests need a game folder that holds
    // the pictures.
    const int handle = pf::image_handle(picture);
    return {x, y, pf::image_width(handle), pf::image_height(handle)};
}

void type_into(GameHarness& game, const LabelBox& box, const std::string& utf8) {
    point_at(box);
    type_text(game, utf8);
}

namespace {

// One letter key per character: keys released in one frame type in the order
// they go up.
constexpr int LETTER_KEYS[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32,
                               33, 34, 35, 36, 37, 38, 44, 45, 46, 47, 48, 49, 50};

}  // namespace

void type_chunk(GameHarness& game, const std::string& ascii) {
    // One key per character, so a longer string is cut after its 26th character.
    const size_t n = std::min(ascii.size(), std::size(LETTER_KEYS));
    // All keys go down before the frame, so the frame sees every character of the chunk at once.
    for (size_t i = 0; i < n; ++i) pf::script_typing_key_down(LETTER_KEYS[i], ascii.substr(i, 1));
    game.frame();
    // Keys go up in the same order they went down, so the characters type in string order.
    for (size_t i = 0; i < n; ++i) pf::script_key_up(LETTER_KEYS[i]);
    game.frame();
}

int32_t soldier_count() {
    return count_list(soldier_list) + count_list(dormant_soldier_list);
}

namespace {

template <class R>
R& put_soldier(WorldList<R>& list, float x, float y, const text& name, int16_t route_id) {
    // The cursor is reset and walked past the last element before add_element runs.
    reset_list(list);
    while (next_element(list)) {
    }
    R& s = *add_element(list);
    s.x = x;
    s.y = y;
    s.name = name;
    s.route_id = route_id;
    // New records start with step -1, the same as a soldier added through the editor page.
    s.route_step = -1;
    return s;
}

}  // namespace

SoldierRecord& put_active_soldier(float x, float y, const text& name, int16_t route_id) {
    return put_soldier(soldier_list, x, y, name, route_id);
}

DormantSoldierRecord& put_dormant_soldier(float x, float y, const text& name, int16_t route_id) {
    return put_soldier(dormant_soldier_list, x, y, name, route_id);
}
