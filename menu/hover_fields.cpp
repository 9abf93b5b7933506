#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/drawing.h"
#include "platform/keyboard.h"
#include "platform/text.h"

#include "core/scan_codes.h"
#include "core/world.h"

#include "menu/widgets.h"

text edit_buffer;

namespace {

int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// The number syntax of the game's text reading (blanks, a sign, decimal, or
// "$" hexadecimal, or "%" binary, up to the first other character; no digit
// gives 0), but held at the ends of the 64-bit range: a field that keeps
// having digits appended must never wrap into a small or negative value.
int64_t read_field_number(const text& t) {
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
    int base = 10;
    if (i < t.size() && (t[i] == '$' || t[i] == '%')) base = t[i++] == '$' ? 16 : 2;
    constexpr uint64_t LIMIT = uint64_t(std::numeric_limits<int64_t>::max()) + 1;
    uint64_t magnitude = 0;
    for (; i < t.size(); ++i) {
        const int digit = digit_value(t[i]);
        if (digit >= base) break;
        if (magnitude > (LIMIT - uint64_t(digit)) / uint64_t(base)) {
            magnitude = LIMIT;
            continue;  // the remaining digits only make it larger
        }
        magnitude = magnitude * uint64_t(base) + uint64_t(digit);
    }
    if (negative)
        return magnitude >= LIMIT ? std::numeric_limits<int64_t>::min() : -int64_t(magnitude);
    return magnitude >= LIMIT ? std::numeric_limits<int64_t>::max() : int64_t(magnitude);
}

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

template <class T>
void run_integer_field(int x, int y, std::string_view prefix, T& value,
                       std::optional<FieldLimits> limits, std::string_view message) {
    const text shown = pf::int_to_text(value);
    if (!draw_field(x, y, prefix, shown)) return;
    int64_t number = edit_number_text(shown, limits);
    number =
        std::clamp<int64_t>(number, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    value = T(number);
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

text field_label(std::string_view prefix, const text& shown) {
    return text(prefix) + shown + " ";
}

int64_t edit_number_text(const text& shown, std::optional<FieldLimits> limits) {
    edit_buffer_from(shown);
    int64_t number = read_field_number(edit_buffer);
    if (limits) {
        if (number > limits->maximum) number = limits->maximum;
        if (number < limits->minimum) number = limits->minimum;
    }
    return number;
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
    value = float(edit_number_text(shown, limits));
    set_message(message);
}

void run_text_field(int x, int y, std::string_view prefix, text& value, std::string_view message) {
    if (!draw_field(x, y, prefix, value)) return;
    edit_buffer_from(value);
    value = edit_buffer;
    set_message(message);
}
