#include "menu/file_panels.h"

#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/mouse.h"
#include "platform/text.h"

#include "core/snow.h"
#include "core/status_note.h"
#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/map_file.h"
#include "mapfiles/name_lists.h"
#include "mapfiles/safe_names.h"

text dialog_file_name;
int32_t file_list_first;
float list_scroll;

namespace {

// Entry i of the save list less its ".dat"; empty outside the list.
text save_list_name(int32_t i) {
    if (i < 0 || size_t(i) >= save_file_names.size()) return text();
    const text& entry = save_file_names[size_t(i)];
    return pf::left(entry, pf::len(entry) - 4);
}

void close_panels_and_resume() {
    dialog_file_name.clear();
    load_dialog_open = 0;
    save_dialog_open = 0;
    simulation_running = 1;
    menu_state = 0;
    file_list_first = 0;
    list_scroll = 0.0f;
}

}  // namespace

// A random name is drawn again while a save of that name exists, so that
// " Zapisz " with nothing chosen never overwrites a save.
void resolve_save_name() {
    if (dialog_file_name.empty()) dialog_file_name = save_list_name(file_list_first);
    constexpr int RANDOM_NAME_TRIES = 100;
    for (int tries = 0; dialog_file_name.empty() && tries < RANDOM_NAME_TRIES; ++tries) {
        const text name = "Random name," + pf::int_to_text(pf::random(RANDOM_SAVE_NAME_MAX));
        if (!pf::file_exists("save\\" + name + ".dat") &&
            !pf::file_exists("save\\" + name + ".pak"))
            dialog_file_name = name;
    }
}

void reset_file_panel_values() {
    dialog_file_name.clear();
    file_list_first = 0;
    list_scroll = 0.0f;
}

// Steps after the read run whether or not anything was loaded: the panel
// and the menu close. A named save that could not be read says so; the
// empty first row loads nothing on purpose and says nothing.
void panel_load() {
    dialog_file_name = save_list_name(file_list_first);
    const text name = dialog_file_name;
    const bool loaded = !name.empty() && is_safe_file_name(name) && read_map_file("save\\" + name);
    rescan_file_lists();
    close_panels_and_resume();
    if (!loaded && !name.empty()) say_confirmation(std::string("Nie ma zapisu "_pl) + name);
    if (snow_enabled == 1) spread_snow_around_view();
}

bool panel_save() {
    resolve_save_name();
    if (dialog_file_name.empty()) {
        say_confirmation(text("Nie udało się zapisać gry"_pl));
        close_panels_and_resume();
        return true;
    }
    if (refuse_unsafe_file_name(dialog_file_name)) {
        dialog_file_name.clear();
        return false;
    }
    const text name = dialog_file_name;
    const bool saved = write_map_file_into("save", "save\\" + name);
    rescan_file_lists();
    close_panels_and_resume();
    if (!saved) say_confirmation(std::string("Nie udało się zapisać gry "_pl) + name);
    return true;
}

// With no typed name the save of the first row is deleted; the empty entry 0
// names no save, so nothing is deleted then (no random name here).
void delete_save() {
    if (dialog_file_name.empty()) dialog_file_name = save_list_name(file_list_first);
    if (!dialog_file_name.empty() && !refuse_unsafe_file_name(dialog_file_name)) {
        pf::delete_file("save\\" + dialog_file_name + ".dat");
        pf::delete_file("save\\" + dialog_file_name + ".pak");
    }
    rescan_file_lists();
    dialog_file_name.clear();
    pf::move_mouse(mouse_x, mouse_y - 20);
}

namespace {

// Back to their start with the rest of the world (clear_world_model).
[[maybe_unused]] const bool reset_with_world = add_lasting_values_reset(reset_file_panel_values);

}  // namespace
