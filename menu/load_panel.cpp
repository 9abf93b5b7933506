#include "core/world.h"

#include "menu/file_panels.h"
#include "menu/menu.h"
#include "menu/widgets.h"

// Shared by the load and the save panel: heading, list of saves and the four
// scroll buttons. The selection is the list's first visible row.
void draw_save_list(const text& heading) {
    const PanelOrigin o = panel_origin();
    draw_list_panel(save_file_names, save_file_count, list_scroll, file_list_first, o.x, o.y - 20,
                    heading, {o.x, o.y, screen_width / 2, screen_height / 2});
}

void run_load_panel() {
    const PanelOrigin o = panel_origin();
    draw_save_list("Wyczytaj:");
    run_scroll_buttons(o.x, o.y - 40, list_scroll, 0.25f);
    if (run_button(o.x + 170, o.y - 40, " Wyczytaj ", true)) panel_load();
}
