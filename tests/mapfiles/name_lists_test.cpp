// The folder scans behind the four name lists.
#include "mapfiles/name_lists.h"

#include <gtest/gtest.h>

#include "core/world.h"

#include "menu/file_panels.h"

#include "tests/support/game_harness.h"
#include "tests/support/map_test_util.h"

namespace {

using Names = std::vector<text>;

TEST(SaveList, HoldsTheEmptyEntryThenTheDatFiles) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    maptest::put_host_bytes(game, "save/b.dat", "");
    maptest::put_host_bytes(game, "save/a.dat", "");
    maptest::put_host_bytes(game, "save/a.pak", "");
    maptest::put_host_bytes(game, "save/notes.txt", "");
    maptest::make_host_folder(game, "save/x.dat");  // a folder, not a save
    rescan_file_lists();
    EXPECT_EQ(save_file_names, (Names{"", "a.dat", "b.dat"}));
    EXPECT_EQ(save_file_count, 2);

    // " Kasuj " of a.dat, chosen by its row.
    file_list_first = 1;
    // delete_save acts on the row in file_list_first, and the list afterwards lacks that file, so
    // b.dat moves up to row 1.
    delete_save();
    EXPECT_EQ(save_file_names, (Names{"", "b.dat"}));
    EXPECT_EQ(save_file_count, 1);
}

TEST(MapList, IsScannedWithTheSaveList) {
    GameHarness game;
    maptest::make_host_folder(game, "mapy");
    maptest::put_host_bytes(game, "mapy/demo.dat", "");
    maptest::put_host_bytes(game, "mapy/demo.pak", "");
    // One call fills both the mapy list and the save list. The missing save folder leaves the save
    // list with just the empty entry.
    rescan_file_lists();
    EXPECT_EQ(map_file_names, (Names{"", "demo.dat"}));
    EXPECT_EQ(map_file_count, 1);
    EXPECT_EQ(save_file_names, (Names{""}));
    EXPECT_EQ(save_file_count, 0);
}

// Only the lower-case png suffix counts: Rock.PNG, the text file and the folder are left out, and
// tree loses its four-character extension.
TEST(DecorationList, TakesLowerCasePngFilesLessTheirExtension) {
    GameHarness game;
    maptest::make_host_folder(game, "ozdobki");
    maptest::put_host_bytes(game, "ozdobki/tree.png", "");
    maptest::put_host_bytes(game, "ozdobki/Rock.PNG", "");
    maptest::put_host_bytes(game, "ozdobki/notes.txt", "");
    maptest::make_host_folder(game, "ozdobki/folder.png");  // not a file
    scan_decoration_images();
    EXPECT_EQ(decoration_image_names, (Names{"", "tree"}));
    EXPECT_EQ(decoration_image_count, 1);
}

// Neither name has a dot before png, yet both are listed, and removing four characters leaves each
// name empty. Both count, so the count is 2 beside entry 0.
TEST(DecorationList, NameXpngCountsAsAnEmptyName) {
    GameHarness game;
    maptest::make_host_folder(game, "ozdobki");
    maptest::put_host_bytes(game, "ozdobki/xpng", "");
    maptest::put_host_bytes(game, "ozdobki/png", "");
    scan_decoration_images();
    EXPECT_EQ(decoration_image_names, (Names{"", "", ""}));
    EXPECT_EQ(decoration_image_count, 2);
}

// Each subfolder of tereny is a set, even one holding no images. A loose file at the top is not.
TEST(TerrainSetList, TakesSubFoldersOnly) {
    GameHarness game;
    maptest::make_host_folder(game, "tereny/las");
    maptest::put_host_bytes(game, "tereny/las/ziemia.png", "");
    maptest::make_host_folder(game, "tereny/puste");  // no images: still a set
    maptest::put_host_bytes(game, "tereny/loose.png", "");
    scan_terrain_sets();
    EXPECT_EQ(terrain_set_names, (Names{"", "las", "puste"}));
    EXPECT_EQ(terrain_set_count, 2);
}

// With no folders at all, each scan drops the names left from before and keeps only entry 0, with
// a count of 0.
TEST(NameLists, MissingFolderGivesEntry0OnlyAndDropsOldNames) {
    GameHarness game;
    save_file_names = {"", "stale.dat"};
    save_file_count = 1;
    decoration_image_names = {"", "old"};
    decoration_image_count = 1;
    terrain_set_names = {"", "old"};
    terrain_set_count = 1;
    rescan_file_lists();
    scan_decoration_images();
    scan_terrain_sets();
    for (const Names* list :
         {&map_file_names, &save_file_names, &decoration_image_names, &terrain_set_names})
        EXPECT_EQ(*list, Names{""});
    EXPECT_EQ(map_file_count, 0);
    EXPECT_EQ(save_file_count, 0);
    EXPECT_EQ(decoration_image_count, 0);
    EXPECT_EQ(terrain_set_count, 0);
}

TEST(NameLists, PolishNamesComeBackInWindows1250) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    // The host name is UTF-8. The list holds it in Windows-1250, so each two-byte letter becomes a
    // single byte.
    maptest::put_host_bytes(game, "save/\xC5\xBC\x6F\xC5\x82\x6E\x69\x65\x72\x7A.dat",
                            "");  // UTF-8
    rescan_file_lists();
    EXPECT_EQ(save_file_names, (Names{"", "\xBFo\xB3nierz.dat"}));
}

}  // namespace

// On a file system that tells letter case apart, a save is listed only if the
// panels can load it by its listed name: they strip four characters and add
// ".dat" again.
TEST(SaveList, EverySaveListedCanBeLoaded) {
    GameHarness game;
    maptest::make_host_folder(game, "save");
    // Each save's header carries its own file name, so after a load map_name shows which file was
    // read.
    for (const char* name : {"lower.dat", "UPPER.DAT", "Mixed.Dat"})
        maptest::put_host_bytes(game, std::string("save/") + name,
                                maptest::crlf_text(maptest::plain_header(name)));
    rescan_file_lists();
    ASSERT_GE(save_file_count, 1);
    for (int32_t row = 1; row <= save_file_count; ++row) {
        const text listed = save_file_names[size_t(row)];
        SCOPED_TRACE(listed);
        map_name.clear();
        status_message.clear();
        // Each listed row is loaded as the player would load it: with the load dialog open, the
        // row picked through file_list_first, then panel_load. A good load leaves the status line
        // empty and sets menu_state to 0.
        menu_state = 1;
        load_dialog_open = 1;
        file_list_first = row;
        panel_load();
        EXPECT_EQ(status_message, "");
        EXPECT_EQ(menu_state, 0);
        EXPECT_EQ(map_name, listed);
        rescan_file_lists();
    }
}
