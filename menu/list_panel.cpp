#include <algorithm>

#include "platform/drawing.h"
#include "platform/text.h"

#include "core/world.h"

#include "menu/widgets.h"

void draw_inset_panel(int x, int y, int width, int height) {
    note_widget_box(x - 1, y - 1, width + 2, height + 2);
    pf::draw_box(x - 1, y - 1, width + 2, height + 2, INSET_PANEL_COLOURS[0]);
    for (int i = 1; i < 6; ++i) {
        const int inset = i - 1;
        pf::draw_box(x + inset, y + inset, width - 2 * inset, height - 2 * inset,
                     INSET_PANEL_COLOURS[i]);
    }
}

// The rows run on below the panel's lower edge when there are more than fit,
// down to the screen's lower edge: a row that starts below the screen shows
// nothing, and hundreds of saves would otherwise be drawn far off the screen
// in every frame.
void draw_list_panel(const std::vector<text>& names, int32_t count, float& scroll, int32_t& first,
                     int heading_x, int heading_y, const text& heading, const ListBox& box) {
    const int64_t from_scroll = pf::trunc_int64(scroll);
    first = int32_t(std::clamp<int64_t>(from_scroll, INT32_MIN, INT32_MAX));
    draw_page_heading(heading_x, heading_y, heading);
    draw_inset_panel(box.x, box.y, box.width, box.height);
    if (first > count) first = count;
    if (first < 0) first = 0;
    // The list is read only as far as it really holds names.
    const int32_t last = std::min<int64_t>(count, int64_t(names.size()) - 1);
    int row_y = box.y;
    for (int32_t i = first; i <= last && row_y < screen_height; ++i) {
        const text& name = names[size_t(i)];
        const int th = pf::text_height(name);
        pf::draw_text(box.x + 6, row_y + 1, name, BLACK_COLOUR, UI_BACK_COLOUR);
        pf::draw_text(box.x + 5, row_y, name, LIST_TEXT_COLOUR, UI_BACK_COLOUR);
        row_y += th;
    }
    if (scroll < 0) scroll = 0;
    if (scroll > float(count)) scroll = float(count);
}

void run_scroll_buttons(int x, int y, float& scroll, float step, int far_x) {
    if (run_button(x, y, " /\\ ")) scroll += step;
    if (run_button(x + 30, y, " \\/ ")) scroll -= step;
    if (run_button(x + 60, y, " /\\ x 4 ")) scroll += 4 * step;
    if (run_button(x + far_x, y, " \\/ x 4 ")) scroll -= 4 * step;
}
