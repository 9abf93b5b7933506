/*
 * Draws the bevelled buttons, frames and headings of the menus and tells whether the mouse is over
 * a box and whether a press on it counts. is_hot records each box with note_widget_box and then
 * tests the mouse strictly inside it. pressed_on checks only the button number, except in editor
 * mode, where the press must also have started inside the box. run_button and run_image_button
 * draw first, then test hover, then the press, so a widget is drawn every frame whether or not it
 * is hot.
 */
#include "platform/drawing.h"
#include "platform/sprites.h"

#include "core/world.h"

#include "menu/widgets.h"

// Integer halves and quarters: a 800 by 600 screen gives (400 - 200, 150) = (200, 150).
PanelOrigin panel_origin() {
    return {screen_width / 2 - screen_width / 4, screen_height / 4};
}

// The tests are strict, so the edge pixels are not hot: with x = 10 and width = 20, only mouse_x
// 11 to 29 counts. Widening to 64 bits keeps x + width from overflowing int.
bool is_hot(int x, int y, int width, int height) {
    note_widget_box(x, y, width, height);
    return int64_t(x) < mouse_x && mouse_x < int64_t(x) + width && int64_t(y) < mouse_y &&
           mouse_y < int64_t(y) + height;
}

bool pressed_on(int button, int x, int y, int width, int height) {
    if (mouse_button != button) return false;
    // Outside editor mode any press of that button counts. In editor mode the press must have
    // started inside the box, so a drag begun elsewhere does not trigger it.
    if (editor_mode != 1) return true;
    return int64_t(x) < press_start_x && press_start_x < int64_t(x) + width &&
           int64_t(y) < press_start_y && press_start_y < int64_t(y) + height;
}

namespace {

void draw_outline(int x0, int y0, int x1, int y1, uint32_t colour) {
    pf::draw_line_to(x0, y0, x1, y0, colour);
    pf::draw_line_to(x0, y0, x0, y1, colour);
    pf::draw_line_to(x1, y0, x1, y1, colour);
    pf::draw_line_to(x0, y1, x1, y1, colour);
}

}  // namespace

// Every side of one outline has the same colour: the bevel comes from the
// grey steps alone.
void draw_bevelled_frame(int x, int y, int width, int height) {
    // A black outline one pixel outside the box, around the three grey steps inside it.
    draw_outline(x - 1, y - 1, x + width + 1, y + height + 1, BLACK_COLOUR);
    for (int step = 0; step < 3; ++step)
        draw_outline(x + step, y + step, x + width - step, y + height - step,
                     BUTTON_FRAME_COLOURS[step]);
    // The face starts inside the three steps, at x + 3, and is width - 5 wide.
    pf::draw_box(x + 3, y + 3, width - 5, height - 5, BUTTON_FACE_COLOUR);
}

void draw_bevelled_button(int x, int y, const text& label) {
    draw_bevelled_frame(x, y, pf::text_width(label), pf::text_height(label));
    // White first, then black one pixel up and left over it, so the white shows as an edge below
    // and right of the label.
    pf::draw_text(x, y, label, WHITE_COLOUR, UI_BACK_COLOUR);
    pf::draw_text(x - 1, y - 1, label, BLACK_COLOUR, UI_BACK_COLOUR);
}

bool bevelled_button_hot(int x, int y, const text& label) {
    return is_hot(x, y, pf::text_width(label), pf::text_height(label));
}

void draw_hover_outline(int x, int y, int width, int height) {
    draw_outline(x, y, x + width, y + height, HOVER_OUTLINE_COLOUR);
}

bool run_button(int x, int y, const text& label, bool outline) {
    draw_bevelled_button(x, y, label);
    if (!bevelled_button_hot(x, y, label)) return false;
    const int width = pf::text_width(label), height = pf::text_height(label);
    if (outline) draw_hover_outline(x, y, width, height);
    return pressed_on(1, x, y, width, height);
}

bool run_image_button(int x, int y, int picture) {
    const int handle = pf::image_handle(picture);
    const int width = pf::image_width(handle), height = pf::image_height(handle);
    draw_bevelled_frame(x, y, width, height);
    pf::draw_image(handle, x, y);
    // Unlike run_button, there is no hover outline; the box takes its size from the image.
    return is_hot(x, y, width, height) && pressed_on(1, x, y, width, height);
}

void draw_page_heading(int x, int y, const text& heading) {
    pf::draw_text(x, y, heading, UI_FRONT_COLOUR, UI_BACK_COLOUR);
}
