/*
 * Runs the in-game menu each frame: five buttons in a centred column near the bottom, then
 * whichever panel is open. Each button's value is also its row in the column. Pressing Load, Save
 * or Options clears all three panel flags before setting one. Quit stops drawing, calls
 * common_exit and returns false up the chain, so run_game_menu returns before the panels and the
 * closing drawing.
 */
#include "platform/drawing.h"

#include "core/exits.h"
#include "core/texts.h"
#include "core/world.h"

#include "menu/menu.h"
#include "menu/widgets.h"

namespace {

// MENU_BUTTONS is the count, 5, and sizes the hover order.
enum MenuButton { BACK, LOAD, SAVE, OPTIONS, QUIT, MENU_BUTTONS };

// Drawn top to bottom, 20 pixels apart, each centred.
text menu_label(int button) {
    switch (button) {
        case BACK:
            return text(" Wróć "_pl);
        case LOAD:
            return " Wyczytaj ";
        case SAVE:
            return " Zapisz ";
        case OPTIONS:
            return " Opcje ";
        default:
            // The default is QUIT.
            return " Wyjscie ";
    }
}

struct Placed {
    int x, y, width, height;
};

Placed place(int button) {
    const text label = menu_label(button);
    const int width = pf::text_width(label);
    // y = screen_height - 100 + 20 * button: on a 600-pixel screen Back is at 500 and Quit at 580.
    return {screen_width / 2 - width / 2, screen_height - 100 + 20 * button, width,
            pf::text_height(label)};
}

void draw_menu_buttons() {
    for (int button = 0; button < MENU_BUTTONS; ++button) {
        const Placed p = place(button);
        draw_bevelled_button(p.x, p.y, menu_label(button));
    }
}

void open_panel(int32_t& panel) {
    // All three cleared first, so at most one panel is open.
    load_dialog_open = save_dialog_open = options_dialog_open = 0;
    panel = 1;
}

// Returns false when the program ended.
bool act(int button) {
    switch (button) {
        case BACK:
            menu_state = 0;
            simulation_running = 1;
            load_dialog_open = save_dialog_open = options_dialog_open = 0;
            break;
        case LOAD:
            open_panel(load_dialog_open);
            break;
        case SAVE:
            open_panel(save_dialog_open);
            break;
        case OPTIONS:
            open_panel(options_dialog_open);
            break;
        default:
            load_dialog_open = save_dialog_open = options_dialog_open = 0;
            // Drawing is stopped here because the false return skips end_menu_drawing.
            pf::stop_drawing();
            common_exit();
            return false;
    }
    return true;
}

// Tested in this order, each outlined while hot whether or not a button is
// held; " Wyjscie " ends the program at once.
bool handle_menu_buttons() {
    constexpr int ORDER[MENU_BUTTONS] = {BACK, QUIT, LOAD, SAVE, OPTIONS};
    for (int button : ORDER) {
        const Placed p = place(button);
        if (!is_hot(p.x, p.y, p.width, p.height)) continue;
        draw_hover_outline(p.x, p.y, p.width, p.height);
        // The loop goes on after a press that returns true, so a later hot button in the order is
        // still outlined.
        if (pressed_on(1, p.x, p.y, p.width, p.height) && !act(button)) return false;
    }
    return true;
}

void end_menu_drawing() {
    pf::stop_drawing();
    draw_mouse_cursor();
}

}  // namespace

void run_game_menu() {
    begin_overlay_drawing();
    draw_menu_buttons();
    // Once the program has ended, no panel runs and the frame is not finished.
    if (!handle_menu_buttons()) return;
    // act leaves at most one flag set, so at most one panel runs in the frame of a press.
    if (load_dialog_open == 1) run_load_panel();
    if (save_dialog_open == 1) run_save_panel();
    if (options_dialog_open == 1) run_options_panel();
    end_menu_drawing();
}
