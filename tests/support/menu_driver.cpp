/*
 * Places scripted pointer, button and key events through the headless platform and advances the
 * game a frame at a time, so each event lands in a frame of its own. Button positions come from
 * label sizes measured by the platform, so a click follows whatever text the menu shows.
 */
#include "tests/support/menu_driver.h"

#include <filesystem>
#include <fstream>

#include "platform/drawing.h"
#include "platform/headless.h"

#include "core/scan_codes.h"
#include "core/world.h"

#include "mapfiles/name_lists.h"

LabelBox label_box(int x, int y, const text& label) {
    return {x, y, pf::text_width(label), pf::text_height(label)};
}

LabelBox menu_button(const text& label, int row) {
    const int width = pf::text_width(label);
    // The button is centred on the label's width and sits 100 pixels above the bottom plus 20 per
    // row. With an 800 by 600 screen, a 60 pixel label in row 2 gets x 370 and y 540.
    return {screen_width / 2 - width / 2, screen_height - 100 + 20 * row, width,
            pf::text_height(label)};
}

void point_at(int x, int y) {
    pf::script_mouse_position(x, y);
}
void point_at(const LabelBox& box) {
    point_at(box.centre_x(), box.centre_y());
}
void hold_button(int button) {
    pf::script_mouse_button(button, true);
}
void release_button(int button) {
    pf::script_mouse_button(button, false);
}

void click(GameHarness& game, const LabelBox& box) {
    point_at(box);
    hold_button(1);
    game.frame();
    release_button(1);
    game.frame();
}

namespace {

// Any key code works for typing: the character comes with the key.
constexpr int TYPING_KEY = 30;

}  // namespace

void type_text(GameHarness& game, const std::string& utf8) {
    size_t i = 0;
    while (i < utf8.size()) {
        size_t n = 1;
        while (i + n < utf8.size() && (uint8_t(utf8[i + n]) & 0xC0) == 0x80) ++n;
        pf::script_typing_key_down(TYPING_KEY, utf8.substr(i, n));
        game.frame();
        pf::script_key_up(TYPING_KEY);
        game.frame();
        i += n;
    }
}

void hold_backspace(GameHarness& game, int frames) {
    pf::script_key_down(KEY_BACKSPACE);
    for (int i = 0; i < frames; ++i) game.frame();
    pf::script_key_up(KEY_BACKSPACE);
    game.frame();
}

void open_menu(GameHarness& game) {
    game.tap(KEY_ESCAPE);
}

void open_panel(GameHarness& game, const text& menu_label, int row) {
    open_menu(game);
    click(game, menu_button(menu_label, row));
}

void put_empty_saves(GameHarness& game, std::initializer_list<const char*> names) {
    std::filesystem::create_directories(game.path("save"));
    for (const char* name : names) std::ofstream(game.path(std::string("save/") + name + ".dat"));
    rescan_file_lists();
}
