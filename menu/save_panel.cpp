#include "platform/drawing.h"

#include "core/world.h"

#include "mapfiles/loading.h"

#include "menu/menu.h"
#include "menu/widgets.h"

void draw_save_list(const text& heading);

namespace {

const char* const NAME_PREFIX = " Nazwa: ";

}  // namespace

void run_save_panel() {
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
    if (run_button(o.x + 170, row_y, " Zapisz ")) panel_save();
    const bool delete_pressed = run_button(o.x + 400, row_y, " Kasuj ");
    if (delete_pressed && !over_field) delete_save();
}
