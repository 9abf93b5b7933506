/*
 * Prepares the editor game for the terrain and decoration tests and lets them add and find terrain
 * sets by folder name: a set made by add_bare_terrain_set gets an index only through the rescan
 * that call ends with, and terrain_set_index searches that rescanned list.
 */
#include "tests/editor/terrain_and_decoration_game.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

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
    // Binary mode keeps the "\r\n" in info exactly as given; without info no file is written at
    // all.
    if (info) std::ofstream(game.path("tereny/" + name + "/info.ini"), std::ios::binary) << *info;
    scan_terrain_sets();
}

void press_down_by_four_at_its_left_edge(GameHarness& game) {
    const LabelBox button = label_box(120, 60, " \\/ x 4 ");
    const LabelBox up_by_four = label_box(70, 60, " /\\ x 4 ");
    const int x = button.x + 2;
    ASSERT_GT(x, up_by_four.x + up_by_four.width) << "the press would land on \" /\\ x 4 \"";
    game.frame();
    point_at(x, button.centre_y());
    hold_button(1);
    game.frame();
    release_button(1);
    game.frame();
}

int32_t terrain_set_index(const std::string& name) {
    // Stops at terrain_set_count or at the end of the names, whichever comes first: a count of 10
    // over 4 names checks 1 to 3 only, and entry 0 is never matched.
    for (int32_t i = 1; i <= terrain_set_count && size_t(i) < terrain_set_names.size(); ++i)
        if (terrain_set_names[size_t(i)] == name) return i;
    return 0;
}
