#include <cmath>
#include <limits>

#include "platform/drawing.h"
#include "platform/keyboard.h"
#include "platform/text.h"

#include "core/numeric.h"
#include "core/scan_codes.h"
#include "core/world.h"

#include "menu/widgets.h"

text edit_buffer;

namespace {

// Steps 1 to 3 of every hovered field: the buffer from the shown value, one
// character off per Backspace release, the typed characters on.
void edit_buffer_from(const text& shown) {
    edit_buffer = shown;
    if (pf::key_released(KEY_BACKSPACE) && !edit_buffer.empty()) edit_buffer.pop_back();
    edit_buffer += pf::typed_characters();
}

void set_message(std::string_view message) {
    if (!message.empty()) status_message = text(message);
}

// Draws the field and tells whether the mouse is over its label's box.
bool draw_field(int x, int y, std::string_view prefix, const text& shown) {
    const text label = field_label(prefix, shown);
    draw_bevelled_button(x, y, label);
    return bevelled_button_hot(x, y, label);
}

// Steps 1 to 4: the number that the edited buffer reads as, 64 bits,
// wrapping on overflow.
int64_t edited_number(const text& shown) {
    edit_buffer_from(shown);
    return pf::text_to_int(edit_buffer);
}

// Step 5, on the value as stored: above the maximum first, then below the
// minimum.
template <class T>
T clamped(T value, std::optional<FieldLimits> limits) {
    if (!limits) return value;
    if (value > limits->maximum) value = T(limits->maximum);
    if (value < limits->minimum) value = T(limits->minimum);
    return value;
}

template <class T>
void run_integer_field(int x, int y, std::string_view prefix, T& value,
                       std::optional<FieldLimits> limits, std::string_view message) {
    const text shown = pf::int_to_text(value);
    if (!draw_field(x, y, prefix, shown)) return;
    value = clamped(wrap_int<T>(edited_number(shown)), limits);
    set_message(message);
}

// A float field's shown whole number: nearest, ties to even, held inside the
// 64-bit range (NaN shows 0).
int64_t shown_whole_number(float value) {
    if (std::isnan(value)) return 0;
    const double r = std::nearbyint(double(value));
    if (r >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (r <= -9.2e18) return std::numeric_limits<int64_t>::min();
    return int64_t(r);
}

}  // namespace

// A long value is cut where no screen can show it any more: the label is
// built, measured and drawn every frame.
text field_label(std::string_view prefix, const text& shown) {
    const size_t reaching = pf::text_reaching_length(shown, pf::TEXT_WIDTH_REACH);
    text label(prefix);
    label.append(shown, 0, reaching);
    label += ' ';
    return label;
}

void run_number_field(int x, int y, std::string_view prefix, int32_t& value,
                      std::optional<FieldLimits> limits, std::string_view message) {
    run_integer_field(x, y, prefix, value, limits, message);
}
void run_number_field(int x, int y, std::string_view prefix, int16_t& value,
                      std::optional<FieldLimits> limits, std::string_view message) {
    run_integer_field(x, y, prefix, value, limits, message);
}
void run_number_field(int x, int y, std::string_view prefix, int8_t& value,
                      std::optional<FieldLimits> limits, std::string_view message) {
    run_integer_field(x, y, prefix, value, limits, message);
}
void run_number_field(int x, int y, std::string_view prefix, uint8_t& value,
                      std::optional<FieldLimits> limits, std::string_view message) {
    run_integer_field(x, y, prefix, value, limits, message);
}

// A float shows its value rounded to the nearest whole number, ties to even,
// and receives the whole number typed.
void run_number_field(int x, int y, std::string_view prefix, float& value,
                      std::optional<FieldLimits> limits, std::string_view message) {
    const text shown = pf::int_to_text(shown_whole_number(value));
    if (!draw_field(x, y, prefix, shown)) return;
    value = clamped(float(edited_number(shown)), limits);
    set_message(message);
}

// Edited in place, with the same steps as the buffer: a long name is not
// copied twice a frame while the mouse rests on it.
void run_text_field(int x, int y, std::string_view prefix, text& value, std::string_view message) {
    if (!draw_field(x, y, prefix, value)) return;
    if (pf::key_released(KEY_BACKSPACE) && !value.empty()) value.pop_back();
    value += pf::typed_characters();
    set_message(message);
}
