// The load and save panels' flows: load, save and delete, with their names,
// messages and the state they leave.
#include "menu/file_panels.h"

#include <cstdio>
#include <gtest/gtest.h>

#include "platform/mouse.h"

#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/name_lists.h"

#include "tests/support/game_harness.h"
#include "tests/support/map_test_util.h"
#include "tests/support/snow_check.h"

namespace {

// Copies the bytes of the view into a std::string without converting them, so a message text can
// be joined with + to a file name in the expectations below.
std::string pl(std::string_view cp1250) {
    return std::string(cp1250);
}

// A stopped world with the menu and the save panel open.
void open_save_panel() {
    simulation_running = 0;
    menu_state = 1;
    save_dialog_open = 1;
    load_dialog_open = 0;
    // A non-zero scroll here lets expect_panels_closed_and_running show that the flow put it back
    // to 0.
    list_scroll = 3.0f;
}

// The state every finished panel load or save must leave: typed name cleared, both dialogs shut,
// the menu closed, the world running again, and the row selection and scroll back at 0.
void expect_panels_closed_and_running() {
    EXPECT_EQ(dialog_file_name, "");
    EXPECT_EQ(load_dialog_open, 0);
    EXPECT_EQ(save_dialog_open, 0);
    EXPECT_EQ(simulation_running, 1);
    EXPECT_EQ(menu_state, 0);
    EXPECT_EQ(file_list_first, 0);
    EXPECT_EQ(list_scroll, 0.0f);
}

// [load panel]

TEST(PanelLoad, TakesTheSelectedRowEvenWithATypedName) {
    GameHarness game;
    maptest::put_save(game, "a", "map a");
    maptest::put_save(game, "b", "map b");
    rescan_file_lists();
    ASSERT_EQ(save_file_names, (std::vector<text>{"", "a.dat", "b.dat"}));
    open_save_panel();
    save_dialog_open = 0;
    load_dialog_open = 1;
    // Row 2 is b.dat because entry 0 of the list is the empty row; the typed "a" must not be what
    // loads.
    file_list_first = 2;
    dialog_file_name = "a";
    status_message = "before";
    const snowcheck::Snow before = snowcheck::snow_now();
    panel_load();
    EXPECT_EQ(map_name, "map b");
    EXPECT_EQ(count_list(ladder_list), 1);
    expect_panels_closed_and_running();
    // A load that works sets no message, so the earlier text is still there.
    EXPECT_EQ(status_message, "before");
    snowcheck::expect_snow_around_view(before, 10, true);
}

// Nothing is loaded, yet the panel and the menu close and the world resumes,
// as after any load; a named save that could not be read says so, the empty
// first row (or a row past the list) loads nothing on purpose and says
// nothing.
TEST(PanelLoad, OfAMissingSaveClosesTheMenuAndSaysSo) {
    struct Case {
        int32_t row;
        const char* message;
    };
    // Row 0 is the empty first row, row 1 is gone.dat, and row 7 lies past a list of one save;
    // only the named row reports the missing save.
    const Case cases[] = {{0, "before"}, {1, "Nie ma zapisu gone"}, {7, "before"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        GameHarness game;
        maptest::put_save(game, "gone", "gone");
        rescan_file_lists();
        // The file goes after the scan, so the list still offers the row while the read itself
        // fails.
        std::remove(game.path("save/gone.dat").c_str());
        add_element(ladder_list);
        map_name = "kept";
        open_save_panel();
        save_dialog_open = 0;
        load_dialog_open = 1;
        file_list_first = c.row;
        status_message = "before";
        const snowcheck::Snow before = snowcheck::snow_now();
        panel_load();
        EXPECT_EQ(status_message, c.message);
        EXPECT_EQ(map_name, "kept");
        EXPECT_EQ(count_list(ladder_list), 1);
        expect_panels_closed_and_running();
        snowcheck::expect_snow_around_view(before, 10, true);
        // The panel rescans after the load, so the removed file no longer counts.
        EXPECT_EQ(save_file_count, 0);  // rescanned
    }
}

// [save panel]

TEST(PanelSave, TypedNameWinsOverTheSelectedRow) {
    GameHarness game;
    maptest::put_save(game, "a", "map a");
    rescan_file_lists();
    map_name = "current";
    open_save_panel();
    // Row 1 selects a.dat, but the typed "mission" decides where the save goes, and a.dat keeps
    // its old first line.
    file_list_first = 1;
    dialog_file_name = "mission";
    status_message = "before";
    const snowcheck::Snow before = snowcheck::snow_now();
    panel_save();
    EXPECT_EQ(maptest::first_line(game, "save/mission.dat"), "current");
    EXPECT_TRUE(maptest::host_exists(game, "save/mission.pak"));
    EXPECT_EQ(maptest::first_line(game, "save/a.dat"), "map a");
    EXPECT_EQ(save_file_names, (std::vector<text>{"", "a.dat", "mission.dat"}));
    expect_panels_closed_and_running();
    EXPECT_EQ(status_message, "before");
    // Unlike a load, a save must leave the snow exactly as it was.
    snowcheck::expect_same_snow(before);
}

TEST(PanelSave, WithoutATypedNameOverwritesTheSelectedRow) {
    GameHarness game;
    maptest::put_save(game, "a", "map a");
    maptest::put_save(game, "mission", "old");
    rescan_file_lists();
    map_name = "current";
    open_save_panel();
    // Row 2 is mission.dat; with no typed name the save writes over it and leaves a.dat alone.
    file_list_first = 2;
    panel_save();
    EXPECT_EQ(maptest::first_line(game, "save/mission.dat"), "current");
    EXPECT_EQ(maptest::first_line(game, "save/a.dat"), "map a");
    expect_panels_closed_and_running();
}

TEST(PanelSave, OnTheEmptyRowMakesARandomName) {
    struct Case {
        std::vector<text> list;
        int32_t row;
    };
    // Entry 0, a row past the list, and an entry of four characters or fewer.
    const Case cases[] = {{{""}, 0}, {{"", "a.dat"}, 5}, {{"", ".dat"}, 1}, {{"", "x"}, 1}};
    // Each case must still produce a .dat and .pak pair whose shared name is the prefix, a number
    // and the extension.
    for (const Case& c : cases) {
        GameHarness game;
        save_file_names = c.list;
        open_save_panel();
        file_list_first = c.row;
        panel_save();
        const std::vector<std::string> files = maptest::host_listing(game, "save");
        ASSERT_EQ(files.size(), 2u);
        const std::string prefix = "Random name,";
        const std::string& dat = files[0];
        // Requires at least one digit between prefix and extension: "Random name,42.dat" is 18
        // characters, more than 12 + 4.
        ASSERT_GT(dat.size(), prefix.size() + 4) << "file " << dat;
        ASSERT_EQ(dat.substr(0, prefix.size()), prefix) << "file " << dat;
        ASSERT_EQ(dat.substr(dat.size() - 4), ".dat") << "file " << dat;
        const std::string number = dat.substr(prefix.size(), dat.size() - prefix.size() - 4);
        ASSERT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << "file " << dat;
        // The number must be made of digits only and be no larger than 5000000.
        EXPECT_LE(std::stol(number), 5000000);
        EXPECT_EQ(files[1], prefix + number + ".pak");
        expect_panels_closed_and_running();
    }
}

TEST(PanelSave, ReportsASaveThatCannotBeWritten) {
    GameHarness game;
    // A folder standing where the writer's temporary mission.dat.new would go makes the write
    // fail, so no mission.dat may appear and the player is told.
    maptest::make_host_folder(game, "save/mission.dat.new");
    open_save_panel();
    dialog_file_name = "mission";
    panel_save();
    EXPECT_EQ(status_message, pl("Nie udało się zapisać gry "_pl) + "mission");
    EXPECT_FALSE(maptest::host_exists(game, "save/mission.dat"));
    EXPECT_EQ(dialog_file_name, "");
}

// [delete]

TEST(DeleteSave, RemovesBothFilesRescansAndMovesThePointerUp) {
    GameHarness game;
    maptest::put_save(game, "a", "a");
    maptest::put_save(game, "b", "b");
    rescan_file_lists();
    ASSERT_EQ(save_file_count, 2);
    open_save_panel();
    file_list_first = 1;
    // The platform pointer and the game's mouse_x and mouse_y are set to the same point so that
    // the move the delete makes can be measured.
    pf::move_mouse(300, 200);
    mouse_x = 300;
    mouse_y = 200;
    delete_save();
    EXPECT_FALSE(maptest::host_exists(game, "save/a.dat"));
    EXPECT_FALSE(maptest::host_exists(game, "save/a.pak"));
    EXPECT_TRUE(maptest::host_exists(game, "save/b.dat"));
    EXPECT_EQ(save_file_names, (std::vector<text>{"", "b.dat"}));
    EXPECT_EQ(save_file_count, 1);
    EXPECT_EQ(dialog_file_name, "");
    EXPECT_EQ(pf::get_mouse_x(), 300);
    // The delete moves the pointer up by 20 pixels: 200 becomes 180.
    EXPECT_EQ(pf::get_mouse_y(), 180);
    // The panel stays open and the world stopped.
    EXPECT_EQ(menu_state, 1);
    EXPECT_EQ(save_dialog_open, 1);
    EXPECT_EQ(simulation_running, 0);
}

TEST(DeleteSave, TypedNameWinsAndAMissingSaveIsNoError) {
    GameHarness game;
    maptest::put_save(game, "a", "a");
    maptest::put_save(game, "typed", "typed");
    maptest::put_host_bytes(game, "save/only.pak", "");
    rescan_file_lists();
    open_save_panel();
    file_list_first = 1;
    // The typed name wins over row 1, so a.dat survives and typed.dat goes.
    dialog_file_name = "typed";
    delete_save();
    EXPECT_TRUE(maptest::host_exists(game, "save/a.dat"));
    EXPECT_FALSE(maptest::host_exists(game, "save/typed.dat"));
    // The delete removes the .pak even when no .dat exists, and a name with neither file ("never")
    // passes without an error; the rescan then lists only a.dat.
    dialog_file_name = "only";  // a pack without its .dat
    delete_save();
    EXPECT_FALSE(maptest::host_exists(game, "save/only.pak"));
    dialog_file_name = "never";
    delete_save();
    EXPECT_EQ(save_file_names, (std::vector<text>{"", "a.dat"}));
}

// [names that could leave the folder]

TEST(FileNames, PanelSaveRefusesNamesThatCouldLeaveTheSaveFolder) {
    // For each name, nothing may be written anywhere: the game folder holds only save, save holds
    // only sub, and sub stays empty.
    for (const char* name : maptest::UNSAFE_NAMES) {
        SCOPED_TRACE(name);
        GameHarness game;
        maptest::make_host_folder(game, "save/sub");
        open_save_panel();
        dialog_file_name = name;
        panel_save();
        EXPECT_EQ(status_message, pl("Niedozwolona nazwa pliku: "_pl) + name);
        EXPECT_EQ(dialog_file_name, "");
        EXPECT_EQ(maptest::host_listing(game, ""), (std::vector<std::string>{"save"}));
        EXPECT_EQ(maptest::host_listing(game, "save"), (std::vector<std::string>{"sub"}));
        EXPECT_TRUE(maptest::host_listing(game, "save/sub").empty());
    }
}

TEST(FileNames, DeleteSaveNeverDeletesOutsideTheSaveFolder) {
    // Files outside the save folder and inside its subfolder must survive every refused name.
    for (const char* name : maptest::UNSAFE_NAMES) {
        SCOPED_TRACE(name);
        GameHarness game;
        maptest::make_host_folder(game, "save/sub");
        maptest::put_host_bytes(game, "victim.dat", "x");
        maptest::put_host_bytes(game, "victim.pak", "x");
        maptest::put_host_bytes(game, "save/sub/x.dat", "x");
        open_save_panel();
        pf::move_mouse(100, 100);
        mouse_x = 100;
        mouse_y = 100;
        dialog_file_name = name;
        delete_save();
        EXPECT_EQ(status_message, pl("Niedozwolona nazwa pliku: "_pl) + name);
        EXPECT_TRUE(maptest::host_exists(game, "victim.dat"));
        EXPECT_TRUE(maptest::host_exists(game, "victim.pak"));
        EXPECT_TRUE(maptest::host_exists(game, "save/sub/x.dat"));
        EXPECT_EQ(dialog_file_name, "");
        // The pointer still moves up by 20 pixels (100 becomes 80) when the name is refused.
        EXPECT_EQ(pf::get_mouse_y(), 80);
    }
}

// The longest name still makes files that the file system accepts, with
// room for the ".dat.new" of the writer.
TEST(FileNames, LengthLimitCountsTheNameOnDisk) {
    GameHarness game;
    open_save_panel();
    // 247 characters plus ".dat.new" come to 255 bytes; one more character, 248, goes over the
    // limit and is refused.
    dialog_file_name = std::string(247, 'n');
    panel_save();
    EXPECT_TRUE(maptest::host_exists(game, "save/" + std::string(247, 'n') + ".dat"));
    dialog_file_name = std::string(248, 'n');
    panel_save();
    EXPECT_EQ(status_message, pl("Niedozwolona nazwa pliku: "_pl) + std::string(248, 'n'));
    // "ż" takes two bytes on disk.
    const std::string polish(124, '\xBF');
    // 124 two-byte characters come to 248 bytes on disk, too many, while 123 come to 246 and are
    // accepted.
    dialog_file_name = polish;
    panel_save();
    EXPECT_EQ(status_message, pl("Niedozwolona nazwa pliku: "_pl) + polish);
    dialog_file_name = std::string(123, '\xBF');
    status_message.clear();
    panel_save();
    EXPECT_EQ(status_message, "");
    // The two saves that went through are the 247-character one and the 123-character one.
    EXPECT_EQ(save_file_count, 2);
}

}  // namespace

// Two dots in the middle of a name are accepted: the pair is written inside the save folder under
// exactly that name and is listed there.
TEST(FileNames, DotsInsideANameStayInTheSaveFolder) {
    GameHarness game;
    open_save_panel();
    dialog_file_name = "v1..2";
    panel_save();
    EXPECT_TRUE(maptest::host_exists(game, "save/v1..2.dat"));
    EXPECT_EQ(save_file_names, (std::vector<text>{"", "v1..2.dat"}));
}
