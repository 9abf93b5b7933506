// libFuzzer target: the typed text paths. The first byte picks the place
// typed into (the save panel's name, the map page's map name, a value field,
// a map size field), the second a variant; every further byte is one key
// press: 0x08 is Backspace, any other byte the Windows-1250 character the
// keyboard layout types (sent as UTF-8, as SDL gives it). The keys go through
// the platform's keyboard into the real panel and page code, one frame for
// the press and one for the release, with the mouse over the field; the two
// names are then saved by their real buttons. Beyond the sanitizers it checks
// that nothing is written outside the save and map folders (the whole
// private folder is listed before and after), that a save lands under the
// name typed or not at all, and that the fields keep their limits.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/text.h"

#include "core/editor_values.h"
#include "core/scan_codes.h"
#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/name_lists.h"
#include "mapfiles/safe_names.h"

#include "menu/file_panels.h"
#include "menu/menu.h"
#include "menu/widgets.h"

#include "editor/editor_phases.h"
#include "editor/map_page.h"

#include "tools/fuzz/fuzz_support.h"

namespace {

// The game's base folder lies two levels inside the private folder: a name
// that climbed out of its folder would still be seen by the listing.
const char* const GAME_FOLDER = "outer/game/";
constexpr char BACKSPACE_BYTE = 0x08;
// The key that types; its character comes with the press.
constexpr int TYPING_KEY = 30;
// Long enough for a name past the longest file name the disk takes.
constexpr size_t MAX_PRESSES = 400;

std::set<std::string> folder_tree() {
    std::set<std::string> tree;
    std::error_code error;
    const std::filesystem::path root(fuzz::private_folder());
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        tree.insert(std::filesystem::relative(it->path(), root).string());
    if (error) fuzz::fail("the private folder could not be listed");
    return tree;
}

std::set<std::string> tree_at_start;

// One frame: the platform's input, then the page or panel under test.
template <class Frame>
void frame(Frame run) {
    pf::examine_keyboard();
    start_widget_frame();
    ++frame_counter;
    run();
}

// A frame with the mouse come over the field, then every key press of the
// input: down in one frame, up in the next.
template <class Frame>
void type_keys(std::string_view keys, Frame run) {
    if (keys.size() > MAX_PRESSES) keys = keys.substr(0, MAX_PRESSES);
    frame(run);
    for (char key : keys) {
        if (key == BACKSPACE_BYTE) {
            pf::script_key_down(KEY_BACKSPACE);
            frame(run);
            pf::script_key_up(KEY_BACKSPACE);
        } else {
            pf::script_typing_key_down(TYPING_KEY, pf::cp1250_to_utf8(std::string(1, key)));
            frame(run);
            pf::script_key_up(TYPING_KEY);
        }
        frame(run);
    }
}

// What the typed keys should give, by hand: the characters the layout types
// (none below a space), one off per Backspace.
text expected_text(text start, std::string_view keys) {
    if (keys.size() > MAX_PRESSES) keys = keys.substr(0, MAX_PRESSES);
    for (char key : keys) {
        if (key == BACKSPACE_BYTE) {
            if (!start.empty()) start.pop_back();
            continue;
        }
        const std::string back = pf::utf8_to_cp1250(pf::cp1250_to_utf8(std::string(1, key)));
        if (back.size() == 1 && uint8_t(back[0]) >= ' ') start += back;
    }
    return start;
}

// The files a save of base (in folder) may leave.
bool is_file_of(const std::string& entry, const std::string& folder, const text& base) {
    const std::string prefix = std::string(GAME_FOLDER) + folder + "/" + pf::cp1250_to_utf8(base);
    return entry == prefix + ".dat" || entry == prefix + ".pak";
}

// Checks that the listing gained only the files of one save, then removes
// them. An empty base accepts any one name (the random save name).
void check_and_clear_new_files(const std::string& folder, const text& base, bool may_write) {
    const std::set<std::string> after = folder_tree();
    std::optional<std::string> random_base;
    for (const std::string& entry : after) {
        if (tree_at_start.count(entry)) continue;
        if (!may_write) fuzz::fail("a refused name wrote a file");
        if (base.empty()) {
            const std::string stem = std::filesystem::path(entry).stem().string();
            if (!random_base) random_base = stem;
            if (!is_file_of(entry, folder, pf::utf8_to_cp1250(*random_base)))
                fuzz::fail("a save without a name wrote beside its folder");
        } else if (!is_file_of(entry, folder, base)) {
            fuzz::fail("a save wrote a file other than its own");
        }
        std::filesystem::remove(std::filesystem::path(fuzz::private_folder()) / entry);
    }
    for (const std::string& entry : tree_at_start)
        if (!after.count(entry)) fuzz::fail("a save removed a file");
    rescan_file_lists();
}

// A safe name only ever names a file directly inside its folder.
void check_safe_name(const text& name) {
    if (!is_safe_file_name(name)) return;
    const std::filesystem::path file(pf::host_path("save\\" + name + ".dat"));
    const std::filesystem::path folder(pf::host_path("save"));
    if (file.parent_path() != folder || file.filename() == "." || file.filename() == "..")
        fuzz::fail("a safe name leaves its folder");
}

void save_panel(std::string_view keys) {
    dialog_file_name.clear();
    file_list_first = 0;
    list_scroll = 0.0f;
    save_dialog_open = 1;
    const PanelOrigin o = panel_origin();
    mouse_button = 0;
    mouse_x = o.x + 232, mouse_y = o.y - 38;
    type_keys(keys, run_save_panel);
    const text typed = dialog_file_name;
    if (typed != expected_text("", keys)) fuzz::fail("the save name is not what was typed");
    check_safe_name(typed);
    mouse_x = o.x + 172, mouse_button = 1;
    frame(run_save_panel);
    mouse_button = 0;
    check_and_clear_new_files("save", typed, typed.empty() || is_safe_file_name(typed));
}

void map_name_field(std::string_view keys) {
    map_name.clear();
    mouse_button = 0;
    mouse_x = 12, mouse_y = 102;
    type_keys(keys, run_map_page);
    const text typed = map_name;
    if (typed != expected_text("", keys)) fuzz::fail("the map name is not what was typed");
    mouse_y = 262, mouse_button = 1;
    frame(run_map_page);
    mouse_button = 0;
    check_and_clear_new_files("mapy", typed, !typed.empty() && is_safe_file_name(typed));
}

struct Limits {
    std::optional<FieldLimits> limits;
};
const Limits LIMITS[] = {{std::nullopt},
                         {FieldLimits{0, 255}},
                         {FieldLimits{0, 100}},
                         {FieldLimits{-1000, 1000}},
                         {FieldLimits{1, 1}}};

template <class T>
void number_field(std::string_view keys, std::optional<FieldLimits> limits) {
    T value{};
    if (limits) value = T(limits->minimum);
    mouse_button = 0;
    mouse_x = 12, mouse_y = 102;
    const auto run = [&] {
        run_number_field(10, 100, " Wartość: "_pl, value, limits);
        if (limits &&
            !(double(value) >= double(limits->minimum) && double(value) <= double(limits->maximum)))
            fuzz::fail("a value field left its limits");
    };
    type_keys(keys, run);
    // A frame without keys keeps the value: what it shows reads back as it.
    if constexpr (std::numeric_limits<T>::is_integer) {
        const T before = value;
        frame(run);
        if (value != before) fuzz::fail("a value field changed without a key");
    }
}

void value_field(uint8_t variant, std::string_view keys) {
    const std::optional<FieldLimits> limits = LIMITS[(variant >> 3) % std::size(LIMITS)].limits;
    switch (variant % 5) {
        case 0:
            number_field<int32_t>(keys, limits);
            break;
        case 1:
            number_field<int16_t>(keys, limits);
            break;
        case 2:
            number_field<int8_t>(keys, limits);
            break;
        case 3:
            number_field<uint8_t>(keys, limits);
            break;
        default:
            number_field<float>(keys, limits);
            break;
    }
}

void map_size(uint8_t variant, std::string_view keys) {
    map_width = 1024.0f, map_height = 768.0f;
    map_size_field = 0;
    const bool x_field = variant % 2 == 0;
    float& size = x_field ? map_width : map_height;
    const float start = size;
    mouse_button = 0;
    mouse_x = 12, mouse_y = x_field ? 62 : 82;
    text typed = pf::int_to_text(int64_t(start));
    const auto run = [&] {
        run_map_page();
        if (size != start && !(size >= MAP_SIZE_MIN && size <= MAP_SIZE_MAX))
            fuzz::fail("a map size field took a size outside its range");
        // A valid typed text is the size; any other leaves it as it was.
        const std::optional<int64_t> valid = read_map_size(map_size_typed);
        if (map_size_field == (x_field ? 1 : 2) && valid && size != float(*valid))
            fuzz::fail("a map size field did not take its valid text");
    };
    type_keys(keys, run);
    typed = expected_text(typed, keys);
    if (map_size_field != (x_field ? 1 : 2) || map_size_typed != typed)
        fuzz::fail("the map size field does not show what was typed");
    map_size_field = 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::set_up(GAME_FOLDER);
    if (!pf::init_keyboard()) fuzz::fail("no keyboard");
    pf::create_folder("save");
    pf::create_folder("mapy");
    rescan_file_lists();
    tree_at_start = folder_tree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const std::string_view keys(reinterpret_cast<const char*>(data) + 2, size - 2);
    status_message.clear();
    switch (data[0] % 4) {
        case 0:
            save_panel(keys);
            break;
        case 1:
            map_name_field(keys);
            break;
        case 2:
            value_field(data[1], keys);
            break;
        default:
            map_size(data[1], keys);
            break;
    }
    if (folder_tree() != tree_at_start) fuzz::fail("a run left a file behind");
    return 0;
}
