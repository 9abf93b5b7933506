/*
 * Draws a round check mark with its label and turns presses on it into a 0 or 1 flag. Only the
 * square of text height at the circle's corner is hot, although the recorded widget box spans the
 * label too. apply_check_rule sets the flag to 0 on button 2 and 1 on button 1, each with an
 * optional status message.
 */
#include "platform/drawing.h"

#include "core/world.h"

#include "menu/widgets.h"

void draw_check_circle(int x, int y, const text& label, bool on) {
    // With th = 15, r = 7: the circle is centred at (x + 7, y + 7) and the label starts at x + 15.
    const int th = pf::text_height(label), r = th / 2;
    const int cx = x + r, cy = y + r;
    note_widget_box(x, y, 2 * r + 1 + pf::text_width(label), th);
    // The fourth disc covers the third: the ring shows two dark steps.
    const int radii[4] = {r, r - 1, r - 2, r - 2};
    for (int i = 0; i < 4; ++i) pf::draw_circle(cx, cy, radii[i], CHECK_RING_COLOURS[i]);
    if (on)
        for (int i = 0; i < 3; ++i) pf::draw_circle(cx, cy, 3 - i, CHECK_DOT_COLOURS[i]);
    // A black copy one pixel right and down, then the label over it.
    pf::draw_text(x + 2 * r + 1, y + 1, label, BLACK_COLOUR, UI_BACK_COLOUR);
    pf::draw_text(x + 2 * r, y, label, CIRCLE_LABEL_COLOUR, UI_BACK_COLOUR);
}

bool check_circle_hot(int x, int y, const text& label) {
    const int th = pf::text_height(label);
    return is_hot(x, y, th, th);
}

bool check_circle_pressed(int x, int y, const text& label, int button) {
    const int th = pf::text_height(label);
    return check_circle_hot(x, y, label) && pressed_on(button, x, y, th, th);
}

void apply_check_rule(int x, int y, const text& label, int32_t& flag, std::string_view message_off,
                      std::string_view message_on) {
    if (!check_circle_hot(x, y, label)) return;
    const int th = pf::text_height(label);
    // Both presses are tested, but mouse_button holds one value, so at most one of them applies in
    // a frame.
    if (pressed_on(2, x, y, th, th)) {
        flag = 0;
        if (!message_off.empty()) status_message = text(message_off);
    }
    if (pressed_on(1, x, y, th, th)) {
        flag = 1;
        if (!message_on.empty()) status_message = text(message_on);
    }
}

void draw_hover_disc(int x, int y) {
    // Centred 8 pixels in from the corner, radius 10, so the disc reaches 2 pixels past a 16-pixel
    // box.
    pf::draw_circle(x + 8, y + 8, 10, HOVER_DISC_COLOUR);
}
