// The editor's map save: "mapy\" + map_name, its messages, and the names it
// refuses.
#include <gtest/gtest.h>

#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/name_lists.h"

#include "editor/map_page.h"

#include "tests/support/game_harness.h"
#include "tests/support/map_test_util.h"

namespace {

std::string pl(std::string_view cp1250) {
    return std::string(cp1250);
}

// Each unsafe name gets a fresh harness, so a file left behind by one name cannot cause or hide a
// failure for the next.
TEST(FileNames, EditorMapSaveRefusesMapNamesThatCouldLeaveTheMapFolder) {
    for (const char* name : maptest::UNSAFE_NAMES) {
        SCOPED_TRACE(name);
        GameHarness game;
        // The folder mapy/sub exists beforehand, so the three listings below show that a refused
        // name wrote nothing at the root, in mapy or in its subfolder.
        maptest::make_host_folder(game, "mapy/sub");
        map_name = name;
        editor_save_map();
        EXPECT_EQ(status_message, pl("Niedozwolona nazwa pliku: "_pl) + name);
        EXPECT_EQ(maptest::host_listing(game, ""), (std::vector<std::string>{"mapy"}));
        EXPECT_EQ(maptest::host_listing(game, "mapy"), (std::vector<std::string>{"sub"}));
        EXPECT_TRUE(maptest::host_listing(game, "mapy/sub").empty());
    }
    GameHarness game;
    // The empty name is refused as well, and the message then ends right after its prefix.
    map_name = "";
    editor_save_map();
    EXPECT_EQ(status_message, pl("Niedozwolona nazwa pliku: "_pl));
}

TEST(EditorSaveMap, WritesMapyMapNameAndListsIt) {
    GameHarness game;  // no "mapy" folder yet
    map_name = "desant";
    add_element(ladder_list);
    // Both values are set before the save and checked after it: saving must leave the simulation
    // stopped and the editor mode unchanged.
    simulation_running = 0;
    editor_mode = 1;
    editor_save_map();
    EXPECT_EQ(status_message, pl("Zapisałem mape nazwą "_pl) + "desant");
    EXPECT_EQ(maptest::first_line(game, "mapy/desant.dat"), "desant");
    EXPECT_TRUE(maptest::host_exists(game, "mapy/desant.pak"));
    // The name list holds an empty entry ahead of the saved file's name, while map_file_count
    // counts just the one map.
    EXPECT_EQ(map_file_names, (std::vector<text>{"", "desant.dat"}));
    EXPECT_EQ(map_file_count, 1);
    EXPECT_EQ(simulation_running, 0);
    EXPECT_EQ(editor_mode, 1);
    // Held for another frame, the button writes the map again.
    add_element(ladder_list);
    editor_save_map();
    // With a second ladder in the world, the file from the repeated save splits on CRLF into 19
    // pieces.
    EXPECT_EQ(maptest::split_crlf(maptest::host_bytes(game, "mapy/desant.dat")).size(), 19u);
}

TEST(EditorSaveMap, ReportsAMapThatCannotBeWritten) {
    GameHarness game;
    // A folder occupies the path mapy/desant.dat.new, so the save fails: it reports the failure
    // and no desant.dat appears.
    maptest::make_host_folder(game, "mapy/desant.dat.new");
    map_name = "desant";
    editor_save_map();
    EXPECT_EQ(status_message, pl("Nie zapisałem mapy nazwą "_pl) + "desant");
    EXPECT_FALSE(maptest::host_exists(game, "mapy/desant.dat"));
}

}  // namespace
