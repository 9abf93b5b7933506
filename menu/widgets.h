// The interface's widget kit, immediate-mode: no widget object exists. The
// code that owns an instance draws it every frame from its position, its
// label and the value it shows, tests the mouse against it and applies the
// reaction. Nothing survives the frame but the values edited and the shared
// scroll positions. Every test reads mouse_button as sampled at the frame
// start; there is no click edge, so a reaction repeats in every frame its
// condition holds.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/records.h"

#include "rendering/overlay.h"

constexpr uint32_t BLACK_COLOUR = pf::rgb(0, 0, 0);
constexpr uint32_t WHITE_COLOUR = pf::rgb(255, 255, 255);
constexpr uint32_t BUTTON_FRAME_COLOURS[3] = {pf::rgb(76, 76, 76), pf::rgb(123, 123, 123),
                                              pf::rgb(181, 181, 181)};
constexpr uint32_t BUTTON_FACE_COLOUR = pf::rgb(194, 194, 194);
constexpr uint32_t HOVER_OUTLINE_COLOUR = pf::rgb(227, 97, 28);
constexpr uint32_t CHECK_RING_COLOURS[4] = {pf::rgb(64, 44, 0), pf::rgb(120, 82, 0),
                                            pf::rgb(64, 44, 0), pf::rgb(254, 195, 114)};
constexpr uint32_t CHECK_DOT_COLOURS[3] = {pf::rgb(189, 125, 0), pf::rgb(216, 143, 0),
                                           pf::rgb(238, 158, 0)};
constexpr uint32_t CIRCLE_LABEL_COLOUR = pf::rgb(217, 217, 222);
constexpr uint32_t HOVER_DISC_COLOUR = pf::rgb(255, 16, 0);
constexpr uint32_t INSET_PANEL_COLOURS[6] = {pf::rgb(0, 0, 0),       pf::rgb(255, 255, 255),
                                             pf::rgb(228, 228, 228), pf::rgb(211, 211, 211),
                                             pf::rgb(184, 184, 184), pf::rgb(154, 154, 154)};
constexpr uint32_t LIST_TEXT_COLOUR = pf::rgb(130, 255, 125);
constexpr uint32_t SLIDER_TRACK_COLOURS[4] = {pf::rgb(240, 240, 240), pf::rgb(220, 220, 220),
                                              pf::rgb(180, 180, 180), pf::rgb(170, 170, 170)};

// The text of the value field under the mouse, rebuilt from its value in
// every hovered frame; one buffer for all fields.
extern text edit_buffer;

struct PanelOrigin {
    int x, y;
};
// The anchor of the menu panels: (W / 2 - W / 4, H / 4).
PanelOrigin panel_origin();

// [SECTION] boxes and buttons
// The mouse strictly inside the box: a pointer on its edge is outside.
bool is_hot(int x, int y, int width, int height);
// The button (1 left, 2 right) is held in a press that may act on the box.
// While the editor is on, the mouse that presses its widgets also drags the
// world, so only a press that began strictly inside the box acts on it: a
// drag begun elsewhere passes over the widgets without pressing them. In the
// menu alone every press acts wherever it began.
bool pressed_on(int button, int x, int y, int width, int height);
void draw_bevelled_frame(int x, int y, int width, int height);
void draw_bevelled_button(int x, int y, const text& label);
bool bevelled_button_hot(int x, int y, const text& label);
void draw_hover_outline(int x, int y, int width, int height);
// Draws the button, then tells whether it acts this frame: hot with the left
// button held in a press that may act on it. With an outline, the outline is
// drawn while it is hot.
bool run_button(int x, int y, const text& label, bool outline = false);
// A picture in a bevelled frame; acts as a button does.
bool run_image_button(int x, int y, int picture);
// A panel's or page's title in the front colour.
void draw_page_heading(int x, int y, const text& heading);

// [SECTION] value fields
// A field's label: its prefix, the value's text and one blank. It is drawn
// as a bevelled button and edited by typing while the mouse is over it (no
// button needed); the label shows the value from before the frame's edit.
struct FieldLimits {
    int64_t minimum, maximum;
};
// One field per value type. A float field shows and receives whole numbers;
// an integer field keeps the low bits of its width of the number read, as
// every integer store does, and then clamps. message, when given, is set in
// every hovered frame.
void run_number_field(int x, int y, std::string_view prefix, int32_t& value,
                      std::optional<FieldLimits> limits = std::nullopt,
                      std::string_view message = {});
void run_number_field(int x, int y, std::string_view prefix, int16_t& value,
                      std::optional<FieldLimits> limits = std::nullopt,
                      std::string_view message = {});
void run_number_field(int x, int y, std::string_view prefix, int8_t& value,
                      std::optional<FieldLimits> limits = std::nullopt,
                      std::string_view message = {});
void run_number_field(int x, int y, std::string_view prefix, uint8_t& value,
                      std::optional<FieldLimits> limits = std::nullopt,
                      std::string_view message = {});
void run_number_field(int x, int y, std::string_view prefix, float& value,
                      std::optional<FieldLimits> limits = std::nullopt,
                      std::string_view message = {});
void run_text_field(int x, int y, std::string_view prefix, text& value,
                    std::string_view message = {});
// The label a field draws for its value's text.
text field_label(std::string_view prefix, const text& shown);

// [SECTION] check circles
void draw_check_circle(int x, int y, const text& label, bool on);
// Hot over the square of the text height at (x, y); the label is not part.
bool check_circle_hot(int x, int y, const text& label);
// Hot with the button held in a press that may act on the square.
bool check_circle_pressed(int x, int y, const text& label, int button);
// The check rule: right button sets 0 (message off), then left sets 1
// (message on). Tested on the circle's square.
void apply_check_rule(int x, int y, const text& label, int32_t& flag,
                      std::string_view message_off = {}, std::string_view message_on = {});
// The red disc drawn under a hot circle of the instances that have one.
void draw_hover_disc(int x, int y);

// [SECTION] lists
void draw_inset_panel(int x, int y, int width, int height);
struct ListBox {
    int x, y, width, height;
};
// A list of names 0..count whose first visible row is the selection: the
// first row from the scroll value, the heading and the inset panel, the rows
// from the first down to the end of the list or to the screen's lower edge,
// then the scroll value clamped to 0..count.
void draw_list_panel(const std::vector<text>& names, int32_t count, float& scroll, int32_t& first,
                     int heading_x, int heading_y, const text& heading, const ListBox& box);
// The four scroll buttons, each drawn then tested: up by step, down by step,
// up by four steps, down by four steps (that one at far_x).
void run_scroll_buttons(int x, int y, float& scroll, float step, int far_x = 120);

// [SECTION] slider
// Title, the track screen_width / 2 wide at title_y + 20 and the knob at its
// offset; the caller draws and tests the two step buttons.
void draw_step_slider(const text& title, int title_y, int knob_offset);

// [SECTION] widget boxes
// The editor edits the world with the same mouse that presses its widgets.
// While the editor is on, every box that a widget tests or draws is noted, so
// that the next frame's mouse edit leaves the world alone under a widget
// (the pages lie still, so last frame's boxes are this frame's).
void note_widget_box(int x, int y, int width, int height);
// This frame's notes become the ones mouse_over_widget tests.
void start_widget_frame();
// The mouse on or inside a box noted in the previous frame.
bool mouse_over_widget();
// The same, asked before the editor's turn in a frame has started the
// widget frame: the boxes noted since then are the previous frame's.
bool mouse_over_widget_before_editor();
// No box noted and an empty edit buffer, as at start-up: the first frame of a
// new start guards nothing that the last one drew.
void reset_widget_kit();
