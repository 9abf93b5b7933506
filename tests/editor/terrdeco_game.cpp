/*
 * Prepares the editor game on a chosen page and adds or looks up terrain sets by folder name; a
 * new set can be found only after the rescan that add_bare_terrain_set ends with.
 */
#include "tests/editor/terrdeco_game.h"

#include <filesystem>
#include <fstream>

#include "platform/headless.h"

#include "core/world.h"

#include "mapfiles/name_lists.h"

#include "tests/support/editor_driver.h"

namespace fs = std::filesystem;

bool start_on_page(GameHarness& game, int page) {
    give_shipped_assets(game);
    if (!game.start()) return false;
    empty_the_world();
    open_editor(game);
    choose_page(game, page);
    return true;
}

void add_bare_terrain_set(GameHarness& game, const std::string& name,
                          std::optional<std::string> info) {
    fs::create_directories(game.path("tereny/" + name));
    if (info) std::ofstream(game.path("tereny/" + name + "/info.ini"), std::ios::binary) << *info;
    scan_terrain_sets();
}

int32_t terrain_set_index(const std::string& name) {
    // Entry 0 is skipped, and the loop ends at the count or at the size of the names, whichever
    // comes first.
    for (int32_t i = 1; i <= terrain_set_count && size_t(i) < terrain_set_names.size(); ++i)
        if (terrain_set_names[size_t(i)] == name) return i;
    return 0;
}
