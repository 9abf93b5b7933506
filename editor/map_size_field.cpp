#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/drawing.h"
#include "platform/keyboard.h"
#include "platform/text.h"

#include "core/editor_values.h"
#include "core/scan_codes.h"
#include "core/world.h"

#include "menu/widgets.h"

#include "editor/map_page.h"

namespace {

// The size as the field shows it: the nearest whole number, ties to even,
// held inside the 64-bit range (NaN shows 0), as every float field shows.
text shown_size(float size) {
    if (std::isnan(size)) return "0";
    const double r = std::nearbyint(double(size));
    if (r >= 9.2e18) return pf::int_to_text(std::numeric_limits<int64_t>::max());
    if (r <= -9.2e18) return pf::int_to_text(std::numeric_limits<int64_t>::min());
    return pf::int_to_text(int64_t(r));
}

// The typed text goes on from the previous frame only when that frame had
// the mouse over this same field and nothing else (a load, another page)
// changed the size since.
bool keeps_typed_text(int32_t field, float size) {
    return map_size_field == field && map_size_frame == frame_counter - 1 && map_size_value == size;
}

}  // namespace

std::optional<int64_t> read_map_size(const text& typed) {
    // More digits than the largest size has, less leading zeros, cannot be a
    // size; the bound also keeps the sum far from overflowing.
    constexpr size_t MAX_DIGITS = 18;
    if (typed.empty() || typed.size() > MAX_DIGITS) return std::nullopt;
    int64_t value = 0;
    for (char c : typed) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < MAP_SIZE_MIN || value > MAP_SIZE_MAX) return std::nullopt;
    return value;
}

void run_map_size_field(int x, int y, int32_t field, std::string_view prefix, float& size,
                        std::string_view message) {
    const bool typing = keeps_typed_text(field, size);
    const text shown = typing ? map_size_typed : shown_size(size);
    const text label = field_label(prefix, shown);
    draw_bevelled_button(x, y, label);
    // While typing, the label may shrink under the mouse (Backspace down to
    // the empty text); the field stays hot over the widest label it had.
    int width = pf::text_width(label);
    if (typing) width = std::max(width, map_size_width);
    if (!is_hot(x, y, width, pf::text_height(label))) {
        if (map_size_field == field) map_size_field = 0;
        return;
    }
    edit_buffer = shown;
    if (pf::key_released(KEY_BACKSPACE) && !edit_buffer.empty()) edit_buffer.pop_back();
    edit_buffer += pf::typed_characters();
    if (const std::optional<int64_t> typed = read_map_size(edit_buffer)) size = float(*typed);
    map_size_field = field;
    map_size_typed = edit_buffer;
    map_size_frame = frame_counter;
    map_size_value = size;
    map_size_width = width;
    if (!message.empty()) status_message = text(message);
}
