#include "mapfiles/name_lists.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/text.h"

#include "core/world.h"

#include "mapfiles/map_file.h"

namespace {

constexpr int SCAN_DIRECTORY_ID = 0;

bool is_dot_entry(const text& name) {
    return name == "." || name == "..";
}

template <class Visit>
bool walk_folder(const std::string& folder, const std::string& pattern,
                 bool (*entry_test)(const text&, int), Visit visit) {
    if (!pf::examine_directory(SCAN_DIRECTORY_ID, folder, pattern)) return false;
    while (pf::next_directory_entry(SCAN_DIRECTORY_ID)) {
        const text name = pf::directory_entry_name(SCAN_DIRECTORY_ID);
        if (is_dot_entry(name)) continue;
        if (entry_test(name, pf::directory_entry_type(SCAN_DIRECTORY_ID))) visit(name);
    }
    pf::finish_directory(SCAN_DIRECTORY_ID);
    return true;
}

// The platform's pattern ignores letter case, but the loads add ".dat" back
// to the listed name less its last four characters: only a name that ends in
// exactly ".dat" can be loaded, saved over and deleted again.
bool is_dat_file(const text& name, int type) {
    return type == pf::ENTRY_FILE && pf::text_equal(pf::right(name, 4), ".dat");
}
bool is_folder(const text&, int type) {
    return type == pf::ENTRY_FOLDER;
}
// Byte for byte, so an upper-case "PNG" is not a decoration image.
bool is_png_file(const text& name, int type) {
    return type == pf::ENTRY_FILE && pf::text_equal(pf::right(name, 3), "png");
}

text whole_name(const text& name) {
    return name;
}
text without_extension(const text& name) {
    return pf::left(name, pf::len(name) - 4);
}

}  // namespace

void scan_name_list(std::vector<text>& list, int32_t& count, const std::string& folder,
                    const std::string& pattern, bool (*entry_test)(const text&, int),
                    text (*name_rule)(const text&)) {
    int32_t counted = 0;
    walk_folder(folder, pattern, entry_test, [&](const text&) { ++counted; });
    list.assign(size_t(counted) + 1, text());
    int32_t stored = 0;
    walk_folder(folder, pattern, entry_test, [&](const text& name) {
        // A folder that grew between the two passes gets no name past the end.
        if (stored >= counted) return;
        list[size_t(++stored)] = name_rule(name);
    });
    count = stored;
}

namespace {

bool is_file(const text&, int type) {
    return type == pf::ENTRY_FILE;
}

// A save cut off can leave its pair under temporary names, which the lists
// do not show: each such pair is settled before its folder is listed.
void settle_cut_saves(const std::string& folder) {
    constexpr int TAIL = 8;
    std::vector<text> bases;
    walk_folder(folder, "", is_file, [&](const text& name) {
        if (pf::len(name) <= TAIL) return;
        const text tail = pf::right(name, TAIL);
        if (tail != ".dat.new" && tail != ".pak.new" && tail != ".dat.old" && tail != ".pak.old")
            return;
        const text base = pf::left(name, pf::len(name) - TAIL);
        if (std::find(bases.begin(), bases.end(), base) == bases.end()) bases.push_back(base);
    });
    for (const text& base : bases) settle_map_files(folder + "\\" + base);
}

}  // namespace

void rescan_file_lists() {
    settle_cut_saves("mapy");
    scan_name_list(map_file_names, map_file_count, "mapy", "*.dat", is_dat_file, whole_name);
    settle_cut_saves("save");
    scan_name_list(save_file_names, save_file_count, "save", "*.dat", is_dat_file, whole_name);
}

void scan_terrain_sets() {
    scan_name_list(terrain_set_names, terrain_set_count, "tereny", "", is_folder, whole_name);
}

void scan_decoration_images() {
    scan_name_list(decoration_image_names, decoration_image_count, "ozdobki", "", is_png_file,
                   without_extension);
}
