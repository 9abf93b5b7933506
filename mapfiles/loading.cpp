#include "mapfiles/loading.h"

#include "platform/clock.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/mouse.h"
#include "platform/text.h"

#include "core/snow.h"
#include "core/status_note.h"
#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/map_file.h"
#include "mapfiles/name_lists.h"

text dialog_file_name;
int32_t file_list_first;
float list_scroll;

namespace {

const char* const QUICKSAVE = "save\\quicksave";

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

// The game ships its folders, but a user may have removed one.
bool write_into(const char* folder, const text& base) {
    if (!pf::file_exists(folder)) pf::create_folder(folder);
    return write_map_file(base);
}

bool refuse_unsafe(const text& name) {
    if (is_safe_file_name(name)) return false;
    status_message = std::string("Niedozwolona nazwa pliku: "_pl) + name;
    return true;
}

}  // namespace

bool is_safe_file_name(const text& name) {
    // Without separators a name cannot leave its folder; "." and ".." alone
    // are refused all the same.
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '\\' || c == '/' || uint8_t(c) < 32 || c == 127) return false;
    // The longest names on disk are name + ".dat.new" and ".dat.old", in UTF-8.
    return pf::cp1250_to_utf8(name).size() + 8 <= 255;
}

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

void start_up_map_load() {
    read_map_file("mapy\\demo");
}

void quick_save() {
    const bool saved = write_into("save", QUICKSAVE);
    rescan_file_lists();
    status_message = saved ? "Zapisano quicksave"_pl : "Nie udało się zapisać quicksave"_pl;
}

// A missing quick save is reported and changes nothing, the snow included;
// what a load left out stays on the status line.
void quick_load() {
    const bool loaded = read_map_file(QUICKSAVE);
    rescan_file_lists();
    if (!loaded) {
        status_message = "Nie ma zapisu quicksave"_pl;
        return;
    }
    say_with_note("Wyczytano quicksave", last_load_note);
    if (snow_enabled == 1) spread_snow_after_quick_load();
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
    if (!loaded && !name.empty()) status_message = std::string("Nie ma zapisu "_pl) + name;
    if (snow_enabled == 1) spread_snow_around_view();
}

bool panel_save() {
    resolve_save_name();
    if (dialog_file_name.empty()) {
        status_message = "Nie udało się zapisać gry"_pl;
        close_panels_and_resume();
        return true;
    }
    if (refuse_unsafe(dialog_file_name)) {
        dialog_file_name.clear();
        return false;
    }
    const text name = dialog_file_name;
    const bool saved = write_into("save", "save\\" + name);
    rescan_file_lists();
    close_panels_and_resume();
    if (!saved) status_message = std::string("Nie udało się zapisać gry "_pl) + name;
    return true;
}

// With no typed name the save of the first row is deleted; the empty entry 0
// names no save, so nothing is deleted then (no random name here).
void delete_save() {
    if (dialog_file_name.empty()) dialog_file_name = save_list_name(file_list_first);
    if (!dialog_file_name.empty() && !refuse_unsafe(dialog_file_name)) {
        pf::delete_file("save\\" + dialog_file_name + ".dat");
        pf::delete_file("save\\" + dialog_file_name + ".pak");
    }
    rescan_file_lists();
    dialog_file_name.clear();
    pf::move_mouse(mouse_x, mouse_y - 20);
}

void editor_save_map() {
    if (refuse_unsafe(map_name)) return;
    const bool saved = write_into("mapy", "mapy\\" + map_name);
    rescan_file_lists();
    status_message =
        std::string(saved ? "Zapisałem mape nazwą "_pl : "Nie zapisałem mapy nazwą "_pl) + map_name;
}

namespace {

// Back to their start with the rest of the world (clear_world_model).
[[maybe_unused]] const bool reset_with_world = add_lasting_values_reset(reset_file_panel_values);

}  // namespace
