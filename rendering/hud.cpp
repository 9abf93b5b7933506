/*
 * Draws the head-up display over the world each frame inside the overlay drawing: a shadowed
 * status line, the followed unit's four bars outside the editor, "Pauza" while stopped, the frame
 * counter line and the FPS line. Frames per second are counted by comparing the local clock's
 * seconds field once per frame, with the count kept in the globals between frames;
 * reset_fps_counter starts it over. When the overlay cannot be opened, nothing is drawn and the
 * frame is not counted.
 */
#include "rendering/hud.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/text.h"

#include "core/world.h"

#include "rendering/overlay.h"

int32_t fps_last_second = 0;
int32_t fps_frame_count = 0;
text fps_text;

namespace {

constexpr uint32_t BLACK = pf::rgb(0, 0, 0);
constexpr uint32_t STATUS_TEXT_COLOUR = pf::rgb(247, 169, 8);
constexpr uint32_t HUD_BAR_FRAME_COLOUR = pf::rgb(130, 166, 44);
constexpr uint32_t HEALTH_BAR_COLOUR = pf::rgb(188, 55, 8);
constexpr uint32_t SUPPLY_BAR_COLOUR = pf::rgb(159, 173, 158);
constexpr uint32_t PAUSE_TEXT_COLOUR = pf::rgb(231, 233, 228);
constexpr uint32_t DEBUG_TEXT_COLOUR = pf::rgb(247, 121, 77);

// The frame spans rows 10 to 220 and the bar starts at row 15, so a full bar of 100 covers 200
// rows and ends at 215, five pixels inside the frame.
constexpr int BAR_FRAME_WIDTH = 25, BAR_FRAME_HEIGHT = 210, BAR_WIDTH = 15, BAR_FULL = 100;

// The black copy goes first, one pixel down and right, so the coloured text lies over its shadow.
void draw_text_shadowed(int x, int y, const text& t, uint32_t colour) {
    pf::draw_text(x + 1, y + 1, t, BLACK, UI_BACK_COLOUR);
    pf::draw_text(x, y, t, colour, UI_BACK_COLOUR);
}

// A value of 0 or less draws nothing; above 100 it is drawn as 100, the bar
// growing downwards two pixels per unit.
void draw_bar(int frame_x, int value, uint32_t colour) {
    if (value <= 0) return;
    value = std::min(value, BAR_FULL);
    pf::draw_box(frame_x, 10, BAR_FRAME_WIDTH, BAR_FRAME_HEIGHT, HUD_BAR_FRAME_COLOUR);
    pf::draw_box(frame_x + 5, 15, BAR_WIDTH, 2 * value, colour);
}

// The seconds field of the local clock, read once per frame: a second that
// changes between two reads would otherwise go unseen and two seconds be
// counted together.
void count_frames_per_second() {
    const int32_t second = int32_t(pf::text_to_int(pf::format_date("%ss", pf::date_now())));
    // The frame that sees a new second shows the finished count and restarts it at 0, so only the
    // later frames of that second add to it.
    if (second == fps_last_second) {
        fps_frame_count += 1;
    } else {
        fps_text = pf::int_to_text(fps_frame_count);
        fps_frame_count = 0;
    }
    fps_last_second = second;
}

}  // namespace

void reset_fps_counter() {
    fps_last_second = 0;
    fps_frame_count = 0;
    fps_text.clear();
}

void draw_hud() {
    if (!begin_overlay_drawing()) return;
    const int w = screen_width, h = screen_height;
    draw_text_shadowed(9, h - 21, status_message, STATUS_TEXT_COLOUR);
    if (editor_mode == 0) {
        draw_bar(10, viewer_health, HEALTH_BAR_COLOUR);
        draw_bar(w - 30, viewer_rockets, SUPPLY_BAR_COLOUR);
        draw_bar(w - 60, viewer_guided_missiles, SUPPLY_BAR_COLOUR);
        draw_bar(w - 90, viewer_grenades, SUPPLY_BAR_COLOUR);
    }
    if (simulation_running == 0) draw_text_shadowed(w / 2, h / 2, "Pauza", PAUSE_TEXT_COLOUR);
    pf::draw_text(w / 2, 10,
                  pf::int_to_text(frame_counter) + "        " + pf::float_to_text(frame_elapsed_ms),
                  DEBUG_TEXT_COLOUR, UI_BACK_COLOUR);
    count_frames_per_second();
    pf::draw_text(w / 2, 1, "FPS: " + fps_text, UI_FRONT_COLOUR, UI_BACK_COLOUR);
    pf::stop_drawing();
}

void draw_play_cursor() {
    // Clearing the page stops the decorations' preview, which tests only the page, from showing in
    // play.
    editor_page = EDITOR_PAGE_NONE;
    draw_mouse_cursor();
}
