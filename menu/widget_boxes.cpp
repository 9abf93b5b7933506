#include <vector>

#include "core/world.h"

#include "menu/widgets.h"

namespace {

struct Box {
    int x, y, width, height;
};
std::vector<Box> this_frame, last_frame;

// A page draws a few dozen widgets; far more means a widget is drawn in a
// loop that never starts a frame, and the notes past the limit are dropped.
constexpr size_t BOX_LIMIT = 4096;

}  // namespace

void note_widget_box(int x, int y, int width, int height) {
    if (editor_mode != 1 || this_frame.size() >= BOX_LIMIT) return;
    this_frame.push_back({x, y, width, height});
}

void start_widget_frame() {
    last_frame.swap(this_frame);
    this_frame.clear();
}

namespace {

bool mouse_over_any(const std::vector<Box>& boxes) {
    for (const Box& b : boxes)
        if (int64_t(b.x) <= mouse_x && mouse_x <= int64_t(b.x) + b.width &&
            int64_t(b.y) <= mouse_y && mouse_y <= int64_t(b.y) + b.height)
            return true;
    return false;
}

}  // namespace

bool mouse_over_widget() {
    return mouse_over_any(last_frame);
}

bool mouse_over_widget_before_editor() {
    return mouse_over_any(this_frame);
}

void reset_widget_kit() {
    this_frame.clear();
    last_frame.clear();
    edit_buffer.clear();
}

namespace {

// Back to their start with the rest of the world (clear_world_model).
[[maybe_unused]] const bool reset_with_world = add_lasting_values_reset(reset_widget_kit);

}  // namespace
