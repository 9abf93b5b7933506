#include "platform/drawing.h"

#include "core/world.h"

#include "menu/file_panels.h"
#include "menu/menu.h"
#include "menu/widgets.h"

void draw_save_list(const text& heading);

namespace {

const char* const NAME_PREFIX = " Nazwa: ";

// A refused name is emptied, and " Zapisz " acts in every frame it is held:
// the press that was refused would save in its next frame under the first
// row's name or a random one. So the refused press does nothing more, and
// the refusal stays on the status line; the next press acts again.
bool save_blocked = false;
int32_t blocked_press = 0;  // press_start_frame of the refused press

void end_block_on_release() {
    if (mouse_button != 1 || press_start_frame != blocked_press) save_blocked = false;
}

}  // namespace

void run_save_panel() {
    end_block_on_release();
    const PanelOrigin o = panel_origin();
    draw_save_list("Zapisz:");
    const int field_x = o.x + 230, row_y = o.y - 40;
    // The name field grows with the typed name and can reach under " Kasuj ";
    // where the two overlap only the field is live, so that typing a long
    // name with the button held cannot delete a save.
    const bool over_field =
        bevelled_button_hot(field_x, row_y, field_label(NAME_PREFIX, dialog_file_name));
    run_text_field(field_x, row_y, NAME_PREFIX, dialog_file_name);
    run_scroll_buttons(o.x, row_y, list_scroll, 0.25f);
    if (run_button(o.x + 170, row_y, " Zapisz ") && !save_blocked && !panel_save()) {
        save_blocked = true;
        blocked_press = press_start_frame;
    }
    const bool delete_pressed = run_button(o.x + 400, row_y, " Kasuj ");
    if (delete_pressed && !over_field) delete_save();
}

namespace {

// Back to their start with the rest of the world (clear_world_model).
[[maybe_unused]] const bool reset_with_world = add_lasting_values_reset([] {
    save_blocked = false;
    blocked_press = 0;
});

}  // namespace
