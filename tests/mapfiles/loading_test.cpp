// The flows that read and write maps: F12 and F11, the menu panels' load,
// save and delete, and the editor's map save, with their names, messages and
// the state they leave.
#include "mapfiles/loading.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/mouse.h"

#include "core/scan_codes.h"
#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/map_file.h"
#include "mapfiles/name_lists.h"

#include "tests/mapfiles/map_test_util.h"
#include "tests/support/game_harness.h"

namespace {

using maptest::Lines;

// Copies the bytes of a _pl literal into a std::string unchanged, so that + can join a plain name
// after them in the expected messages.
std::string pl(std::string_view cp1250) {
    return std::string(cp1250);
}

// A save on disk whose map_name tells it apart.
void put_save(const GameHarness& game, const std::string& name, const std::string& map) {
    maptest::make_host_folder(game, "save");
    // The map argument becomes the header's first line, which first_line reads back and a load
    // puts in map_name; one ladder of four values follows, so a load of this save leaves exactly
    // one ladder.
    Lines lines = maptest::plain_header(map);
    for (const char* l : {"drabina", "1", "2", "3", "4"}) lines.push_back(l);
    maptest::put_dat(game, "save/" + name, lines);
    // put_dat was given the name without an extension, yet the rescans list it as name.dat; the
    // empty pack is written under its full name so the save has both files.
    maptest::put_host_bytes(game, "save/" + name + ".pak", "");
}

std::string first_line(const GameHarness& game, const std::string& file) {
    // Everything before the first CRLF; a file with no CRLF gives npos, and substr then returns
    // the whole file.
    const std::string bytes = maptest::host_bytes(game, file);
    return bytes.substr(0, bytes.find("\r\n"));
}

// The flakes as they stand, copied out so that a load or save can be checked for whether it spread
// them anew.
struct Snow {
    std::vector<float> x, y;
    std::vector<int> size;
};
Snow snow_now() {
    Snow s;
    // Flakes 1 to 1000 are copied; entry 0 is never compared.
    for (int i = 1; i <= 1000; ++i) {
        s.x.push_back(snow_x[i]);
        s.y.push_back(snow_y[i]);
        s.size.push_back(snow_size[i]);
    }
    return s;
}

// Spread anew around the view just loaded: from half a screen before it to
// one and a half screens after it, with kinds 1 to max_kind.
void expect_snow_around_view(const Snow& before, int max_kind, bool some_above_6) {
    const Snow now = snow_now();
    // Any flake at a new x shows that the snow was spread again, not left as it was.
    EXPECT_NE(now.x, before.x);
    const float w = float(screen_width), h = float(screen_height);
    int above_6 = 0;
    for (size_t i = 0; i < now.x.size(); ++i) {
        // The bounds come from the scroll just loaded: with an 800 wide screen and scroll_x -3000,
        // x must lie from -400 + 3000 = 2600 to 1200 + 3000 = 4200.
        EXPECT_GE(now.x[i], -w / 2 - scroll_x) << "flake " << i;
        EXPECT_LE(now.x[i], 1.5f * w - scroll_x) << "flake " << i;
        EXPECT_GE(now.y[i], -h / 2 - scroll_y) << "flake " << i;
        EXPECT_LE(now.y[i], 1.5f * h - scroll_y) << "flake " << i;
        EXPECT_GE(now.size[i], 1) << "flake " << i;
        EXPECT_LE(now.size[i], max_kind) << "flake " << i;
        above_6 += now.size[i] > 6;
    }
    // Kinds above 6 must turn up exactly when some_above_6 is asked for: the quick load passes 6
    // and false, the panel load 10 and true.
    EXPECT_EQ(above_6 > 0, some_above_6);
}

// Only x and size are compared; y is left out of this check.
void expect_same_snow(const Snow& before) {
    const Snow now = snow_now();
    // Equal x for all 1000 flakes means the snow was not spread again.
    EXPECT_EQ(now.x, before.x);
    EXPECT_EQ(now.size, before.size);
}

// A stopped world with the menu and the save panel open.
void open_save_panel() {
    simulation_running = 0;
    menu_state = 1;
    save_dialog_open = 1;
    load_dialog_open = 0;
    // A scroll that is not 0, so the check of 0 in expect_panels_closed_and_running proves the
    // flow reset it.
    list_scroll = 3.0f;
}

// The state that a panel load or save leaves even when it loads or writes nothing: name cleared,
// both panels and the menu closed, the world running, the row and scroll back to 0.
void expect_panels_closed_and_running() {
    EXPECT_EQ(dialog_file_name, "");
    EXPECT_EQ(load_dialog_open, 0);
    EXPECT_EQ(save_dialog_open, 0);
    EXPECT_EQ(simulation_running, 1);
    EXPECT_EQ(menu_state, 0);
    EXPECT_EQ(file_list_first, 0);
    EXPECT_EQ(list_scroll, 0.0f);
}

// [quick save and load]

TEST(QuickSave, WritesSaveQuicksaveAndLeavesTheStateAsItWas) {
    GameHarness game;  // no "save" folder yet: the save makes it
    // A ladder gives the save something to write, and the count at the end shows the save kept the
    // world.
    add_element(ladder_list)->x = 5;
    // Each of these is off its default, so the checks below show the quick save changes none of
    // them.
    simulation_running = 0;
    editor_mode = 1;
    menu_state = 1;
    save_dialog_open = 1;
    const Snow before = snow_now();
    quick_save();
    EXPECT_EQ(status_message, "Zapisano quicksave");
    EXPECT_TRUE(maptest::host_exists(game, "save/quicksave.dat"));
    EXPECT_TRUE(maptest::host_exists(game, "save/quicksave.pak"));
    // No .new file is left behind once the save is done.
    EXPECT_FALSE(maptest::host_exists(game, "save/quicksave.dat.new"));
    EXPECT_FALSE(maptest::host_exists(game, "save/quicksave.pak.new"));
    // The save list is scanned again after the save; entry 0 is the empty row.
    EXPECT_EQ(save_file_names, (std::vector<text>{"", "quicksave.dat"}));
    EXPECT_EQ(save_file_count, 1);
    EXPECT_EQ(simulation_running, 0);
    EXPECT_EQ(editor_mode, 1);
    EXPECT_EQ(menu_state, 1);
    EXPECT_EQ(save_dialog_open, 1);
    expect_same_snow(before);
    EXPECT_EQ(count_list(ladder_list), 1);
}

TEST(QuickSave, ReportsASaveThatCannotBeWritten) {
    GameHarness game;
    // A plain file named save stands where the folder must be made, so the save cannot be written.
    maptest::put_host_bytes(game, "save", "a file where the folder should be");
    quick_save();
    EXPECT_EQ(status_message, pl("Nie udało się zapisać quicksave"_pl));
}

// With an older save present, a save that fails part-way keeps it whole.
TEST(QuickSave, FailurePartWayKeepsTheOlderSave) {
    // In each pass one of the two new files is blocked by a folder of its name; either failure
    // must leave both older files byte for byte.
    for (const char* blocked : {"save/quicksave.dat.new", "save/quicksave.pak.new"}) {
        SCOPED_TRACE(blocked);
        GameHarness game;
        add_element(ladder_list);
        quick_save();
        const std::string dat = maptest::host_bytes(game, "save/quicksave.dat");
        const std::string pak = maptest::host_bytes(game, "save/quicksave.pak");
        maptest::make_host_folder(game, blocked);  // the new file cannot be created
        add_element(ladder_list);
        add_element(terrain_piece_list)->piece_id = 3;
        quick_save();
        EXPECT_EQ(status_message, pl("Nie udało się zapisać quicksave"_pl));
        EXPECT_EQ(maptest::host_bytes(game, "save/quicksave.dat"), dat);
        EXPECT_EQ(maptest::host_bytes(game, "save/quicksave.pak"), pak);
        // substr(5) takes off "save/", since the listing gives bare names; the blocking folder
        // stays in the listing, and no other file may be left beside the old pair.
        std::vector<std::string> expected{std::string(blocked).substr(5), "quicksave.dat",
                                          "quicksave.pak"};
        // Sorted so the comparison holds whichever blocked name sorts first.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(maptest::host_listing(game, "save"), expected);
    }
}

TEST(QuickLoad, LoadsTheQuickSaveAndSpreadsTheSnowWithSmallKinds) {
    GameHarness game;
    add_element(ladder_list)->x = 5;
    // The scroll is stored with the save and is what the snow is spread around after the load.
    scroll_x = -3000;
    scroll_y = -200;
    quick_save();
    // The ladder and scroll_x are changed after the save, so the checks below show the load
    // brought them back.
    clear_list(ladder_list);
    scroll_x = 0;
    simulation_running = 0;
    menu_state = 1;
    load_dialog_open = 1;
    // A count that is not 0, to show the load resets it.
    frame_counter = 50;
    const Snow before = snow_now();
    quick_load();
    EXPECT_EQ(status_message, "Wyczytano quicksave");
    ASSERT_EQ(count_list(ladder_list), 1);
    EXPECT_EQ(ladder_list.begin()->x, 5.0f);
    EXPECT_EQ(scroll_x, -3000.0f);
    EXPECT_EQ(frame_counter, 0);
    // The run state is not stored.
    EXPECT_EQ(simulation_running, 0);
    EXPECT_EQ(menu_state, 1);
    EXPECT_EQ(load_dialog_open, 1);
    // Snow from a quick load stays within kinds 1 to 6, unlike the panel load's 1 to 10.
    expect_snow_around_view(before, 6, false);
}

TEST(QuickLoad, WithoutAQuickSaveSaysSoAndChangesNothing) {
    GameHarness game;
    // The save exists on disk but the list was scanned before it was made, so the list check below
    // shows the failed quick load scanned again.
    put_save(game, "other", "other");  // not listed yet
    add_element(ladder_list);
    map_name = "kept";
    const Snow before = snow_now();
    quick_load();
    EXPECT_EQ(status_message, pl("Nie ma zapisu quicksave"_pl));
    EXPECT_EQ(count_list(ladder_list), 1);
    EXPECT_EQ(map_name, "kept");
    expect_same_snow(before);
    EXPECT_EQ(save_file_names, (std::vector<text>{"", "other.dat"}));  // rescanned
}

// [keys in the frame loop]

TEST(QuickKeys, F12AndF11WorkThroughTheFrameLoop) {
    GameHarness game;
    add_element(ladder_list)->x = 1;
    // tap presses and releases the key through the frame loop, so the save and the load run from
    // there and not by a direct call.
    game.tap(KEY_F12);
    EXPECT_EQ(status_message, "Zapisano quicksave");
    ASSERT_TRUE(maptest::host_exists(game, "save/quicksave.dat"));
    // A second ladder that the load must throw away, leaving the one saved.
    add_element(ladder_list);
    game.tap(KEY_F11);
    EXPECT_EQ(status_message, "Wyczytano quicksave");
    EXPECT_EQ(count_list(ladder_list), 1);
}

// Released in the same frame, the save runs first and the load reads it.
TEST(QuickKeys, BothReleasedInOneFrameSaveFirstThenLoad) {
    GameHarness game;
    add_element(ladder_list)->x = 1;
    // The older save holds one ladder at 1, the world holds ladders at 2 and 3: a load before the
    // save would leave only 1, while save then load leaves 2 and 3.
    quick_save();  // an older quick save
    clear_list(ladder_list);
    add_element(ladder_list)->x = 2;
    add_element(ladder_list)->x = 3;
    pf::script_key_down(KEY_F12);
    pf::script_key_down(KEY_F11);
    // Both keys are held down for a frame and let go together in the next, so both act in one
    // frame.
    ASSERT_TRUE(game.frame());
    pf::script_key_up(KEY_F12);
    pf::script_key_up(KEY_F11);
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(status_message, "Wyczytano quicksave");
    EXPECT_EQ(frame_counter, 1);  // reset by the load, then this frame's start
    std::vector<float> xs;
    for (const LadderRecord& l : ladder_list) xs.push_back(l.x);
    EXPECT_EQ(xs, (std::vector<float>{2, 3}));
}

// [load panel]

TEST(PanelLoad, TakesTheSelectedRowEvenWithATypedName) {
    GameHarness game;
    put_save(game, "a", "map a");
    put_save(game, "b", "map b");
    rescan_file_lists();
    ASSERT_EQ(save_file_names, (std::vector<text>{"", "a.dat", "b.dat"}));
    open_save_panel();
    save_dialog_open = 0;
    load_dialog_open = 1;
    // Row 2 is b.dat while the typed name says a; the load must take the row, as map b shows.
    file_list_first = 2;
    dialog_file_name = "a";
    status_message = "before";
    const Snow before = snow_now();
    panel_load();
    EXPECT_EQ(map_name, "map b");
    EXPECT_EQ(count_list(ladder_list), 1);
    expect_panels_closed_and_running();
    // A load that succeeds leaves the status line as it was.
    EXPECT_EQ(status_message, "before");
    expect_snow_around_view(before, 10, true);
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
    // Row 0 is the empty first entry, row 1 lists gone.dat whose file is then removed, row 7 lies
    // past the list; only row 1 puts a message up, naming the save without its extension.
    const Case cases[] = {{0, "before"}, {1, "Nie ma zapisu gone"}, {7, "before"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        GameHarness game;
        put_save(game, "gone", "gone");
        // Scanned while gone.dat still exists, so row 1 still names it when the panel load runs.
        rescan_file_lists();
        std::remove(game.path("save/gone.dat").c_str());
        add_element(ladder_list);
        map_name = "kept";
        open_save_panel();
        save_dialog_open = 0;
        load_dialog_open = 1;
        file_list_first = c.row;
        status_message = "before";
        const Snow before = snow_now();
        panel_load();
        EXPECT_EQ(status_message, c.message);
        EXPECT_EQ(map_name, "kept");
        EXPECT_EQ(count_list(ladder_list), 1);
        expect_panels_closed_and_running();
        expect_snow_around_view(before, 10, true);
        // The rescan after the failed load finds no .dat; the gone.pak left behind is not counted.
        EXPECT_EQ(save_file_count, 0);  // rescanned
    }
}

// [save panel]

TEST(PanelSave, TypedNameWinsOverTheSelectedRow) {
    GameHarness game;
    put_save(game, "a", "map a");
    rescan_file_lists();
    map_name = "current";
    open_save_panel();
    file_list_first = 1;
    // Both a typed name and row 1 are given; the file must be written under the typed name while
    // a.dat keeps its old first line.
    dialog_file_name = "mission";
    status_message = "before";
    const Snow before = snow_now();
    panel_save();
    EXPECT_EQ(first_line(game, "save/mission.dat"), "current");
    EXPECT_TRUE(maptest::host_exists(game, "save/mission.pak"));
    EXPECT_EQ(first_line(game, "save/a.dat"), "map a");
    // The list is scanned again and shows the new save in sorted place.
    EXPECT_EQ(save_file_names, (std::vector<text>{"", "a.dat", "mission.dat"}));
    expect_panels_closed_and_running();
    EXPECT_EQ(status_message, "before");
    // Unlike a panel load, a panel save does not spread the snow again.
    expect_same_snow(before);
}

TEST(PanelSave, WithoutATypedNameOverwritesTheSelectedRow) {
    GameHarness game;
    put_save(game, "a", "map a");
    put_save(game, "mission", "old");
    rescan_file_lists();
    map_name = "current";
    open_save_panel();
    // Row 2 is mission.dat; with no typed name the save goes to that row's name without .dat and
    // overwrites it.
    file_list_first = 2;
    panel_save();
    EXPECT_EQ(first_line(game, "save/mission.dat"), "current");
    EXPECT_EQ(first_line(game, "save/a.dat"), "map a");
    expect_panels_closed_and_running();
}

TEST(PanelSave, OnTheEmptyRowMakesARandomName) {
    struct Case {
        std::vector<text> list;
        int32_t row;
    };
    // Entry 0, a row past the list, and an entry of four characters or fewer.
    const Case cases[] = {{{""}, 0}, {{"", "a.dat"}, 5}, {{"", ".dat"}, 1}, {{"", "x"}, 1}};
    for (const Case& c : cases) {
        GameHarness game;
        save_file_names = c.list;
        open_save_panel();
        file_list_first = c.row;
        panel_save();
        const std::vector<std::string> files = maptest::host_listing(game, "save");
        // Each case starts from an empty folder, so exactly the new .dat and .pak must be there,
        // the .dat sorting first.
        ASSERT_EQ(files.size(), 2u);
        const std::string prefix = "Random name,";
        const std::string& dat = files[0];
        ASSERT_GT(dat.size(), prefix.size() + 4) << "file " << dat;
        ASSERT_EQ(dat.substr(0, prefix.size()), prefix) << "file " << dat;
        ASSERT_EQ(dat.substr(dat.size() - 4), ".dat") << "file " << dat;
        // For "Random name,1234.dat" the digits between the comma and ".dat" are 1234, which must
        // be all digits and no more than 5000000.
        const std::string number = dat.substr(prefix.size(), dat.size() - prefix.size() - 4);
        ASSERT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << "file " << dat;
        EXPECT_LE(std::stol(number), 5000000);
        // The pack takes the same random number as the .dat.
        EXPECT_EQ(files[1], prefix + number + ".pak");
        expect_panels_closed_and_running();
    }
}

TEST(PanelSave, ReportsASaveThatCannotBeWritten) {
    GameHarness game;
    // A folder named mission.dat.new keeps the writer from making its new file.
    maptest::make_host_folder(game, "save/mission.dat.new");
    open_save_panel();
    dialog_file_name = "mission";
    panel_save();
    EXPECT_EQ(status_message, pl("Nie udało się zapisać gry "_pl) + "mission");
    EXPECT_FALSE(maptest::host_exists(game, "save/mission.dat"));
    // The typed name is cleared even when the save fails.
    EXPECT_EQ(dialog_file_name, "");
}

// [delete]

TEST(DeleteSave, RemovesBothFilesRescansAndMovesThePointerUp) {
    GameHarness game;
    put_save(game, "a", "a");
    put_save(game, "b", "b");
    rescan_file_lists();
    ASSERT_EQ(save_file_count, 2);
    open_save_panel();
    // Row 1 is a.dat, the row that is deleted.
    file_list_first = 1;
    // Both the platform pointer and the game's mouse_x and mouse_y are set to 300, 200, so the
    // move up of 20 pixels is checked from a known spot.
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
    // The pointer moved up 20 pixels, from 200 to 180.
    EXPECT_EQ(pf::get_mouse_y(), 180);
    // The panel stays open and the world stopped.
    EXPECT_EQ(menu_state, 1);
    EXPECT_EQ(save_dialog_open, 1);
    EXPECT_EQ(simulation_running, 0);
}

TEST(DeleteSave, TypedNameWinsAndAMissingSaveIsNoError) {
    GameHarness game;
    put_save(game, "a", "a");
    put_save(game, "typed", "typed");
    // A pack with no .dat beside it; the second delete must still remove it.
    maptest::put_host_bytes(game, "save/only.pak", "");
    rescan_file_lists();
    open_save_panel();
    file_list_first = 1;
    // The typed name wins over row 1, so a.dat must stay.
    dialog_file_name = "typed";
    delete_save();
    EXPECT_TRUE(maptest::host_exists(game, "save/a.dat"));
    EXPECT_FALSE(maptest::host_exists(game, "save/typed.dat"));
    dialog_file_name = "only";  // a pack without its .dat
    delete_save();
    EXPECT_FALSE(maptest::host_exists(game, "save/only.pak"));
    dialog_file_name = "never";
    // A name with no files is deleted without changing the list, which shows only a.dat at the
    // end.
    delete_save();
    EXPECT_EQ(save_file_names, (std::vector<text>{"", "a.dat"}));
}

// [names that could leave the folder]

const char* const UNSAFE_NAMES[] = {"..\\victim", "../victim", "sub\\x", "sub/x",
                                    "..",         "tab\tx",    "nl\nx",  "del\x7f"};

TEST(FileNames, PanelSaveRefusesNamesThatCouldLeaveTheSaveFolder) {
    for (const char* name : UNSAFE_NAMES) {
        SCOPED_TRACE(name);
        GameHarness game;
        // The sub folder exists, so a name like sub\x would have somewhere to land if it were let
        // through.
        maptest::make_host_folder(game, "save/sub");
        open_save_panel();
        dialog_file_name = name;
        panel_save();
        EXPECT_EQ(status_message, pl("Niedozwolona nazwa pliku: "_pl) + name);
        EXPECT_EQ(dialog_file_name, "");
        // Nothing was written anywhere: the base folder holds only save, save holds only sub, and
        // sub is empty.
        EXPECT_EQ(maptest::host_listing(game, ""), (std::vector<std::string>{"save"}));
        EXPECT_EQ(maptest::host_listing(game, "save"), (std::vector<std::string>{"sub"}));
        EXPECT_TRUE(maptest::host_listing(game, "save/sub").empty());
    }
}

TEST(FileNames, DeleteSaveNeverDeletesOutsideTheSaveFolder) {
    for (const char* name : UNSAFE_NAMES) {
        SCOPED_TRACE(name);
        GameHarness game;
        maptest::make_host_folder(game, "save/sub");
        // Files one level above the save folder, which ..\victim or ../victim would reach, and one
        // in sub for sub\x.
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
        // Even a refused delete moves the pointer up 20 pixels, from 100 to 80.
        EXPECT_EQ(pf::get_mouse_y(), 80);
    }
}

TEST(FileNames, EditorMapSaveRefusesMapNamesThatCouldLeaveTheMapFolder) {
    for (const char* name : UNSAFE_NAMES) {
        SCOPED_TRACE(name);
        GameHarness game;
        maptest::make_host_folder(game, "mapy/sub");
        map_name = name;
        editor_save_map();
        EXPECT_EQ(status_message, pl("Niedozwolona nazwa pliku: "_pl) + name);
        EXPECT_EQ(maptest::host_listing(game, ""), (std::vector<std::string>{"mapy"}));
        EXPECT_EQ(maptest::host_listing(game, "mapy"), (std::vector<std::string>{"sub"}));
        EXPECT_TRUE(maptest::host_listing(game, "mapy/sub").empty());
    }
    GameHarness game;
    // An empty map name is refused too, the message ending right after its colon.
    map_name = "";
    editor_save_map();
    EXPECT_EQ(status_message, pl("Niedozwolona nazwa pliku: "_pl));
}

// The longest name still makes files that the file system accepts, with
// room for the ".dat.new" of the writer.
TEST(FileNames, LengthLimitCountsTheNameOnDisk) {
    GameHarness game;
    open_save_panel();
    // 247 bytes of name and the writer's ".dat.new" make 255 bytes on disk and are accepted; 248
    // makes 256 and is refused.
    dialog_file_name = std::string(247, 'n');
    panel_save();
    EXPECT_TRUE(maptest::host_exists(game, "save/" + std::string(247, 'n') + ".dat"));
    dialog_file_name = std::string(248, 'n');
    panel_save();
    EXPECT_EQ(status_message, pl("Niedozwolona nazwa pliku: "_pl) + std::string(248, 'n'));
    // "ż" takes two bytes on disk.
    const std::string polish(124, '\xBF');
    dialog_file_name = polish;
    panel_save();
    EXPECT_EQ(status_message, pl("Niedozwolona nazwa pliku: "_pl) + polish);
    dialog_file_name = std::string(123, '\xBF');
    // Cleared so that an empty status line after the save shows it put up no message.
    status_message.clear();
    panel_save();
    EXPECT_EQ(status_message, "");
    // The 247 byte name and the 123 character name are the two saves that were written.
    EXPECT_EQ(save_file_count, 2);
}

// [editor map save]

TEST(EditorSaveMap, WritesMapyMapNameAndListsIt) {
    GameHarness game;  // no "mapy" folder yet
    map_name = "desant";
    add_element(ladder_list);
    // Neither the run state nor the editor mode is changed by the editor's map save.
    simulation_running = 0;
    editor_mode = 1;
    editor_save_map();
    EXPECT_EQ(status_message, pl("Zapisałem mape nazwą "_pl) + "desant");
    EXPECT_EQ(first_line(game, "mapy/desant.dat"), "desant");
    EXPECT_TRUE(maptest::host_exists(game, "mapy/desant.pak"));
    EXPECT_EQ(map_file_names, (std::vector<text>{"", "desant.dat"}));
    EXPECT_EQ(map_file_count, 1);
    EXPECT_EQ(simulation_running, 0);
    EXPECT_EQ(editor_mode, 1);
    // Held for another frame, the button writes the map again.
    add_element(ladder_list);
    editor_save_map();
    // The line count includes the second ladder, so the second call wrote the file again rather
    // than keeping the first.
    EXPECT_EQ(maptest::split_crlf(maptest::host_bytes(game, "mapy/desant.dat")).size(), 19u);
}

TEST(EditorSaveMap, ReportsAMapThatCannotBeWritten) {
    GameHarness game;
    // A folder named desant.dat.new blocks the writer, so no desant.dat may appear.
    maptest::make_host_folder(game, "mapy/desant.dat.new");
    map_name = "desant";
    editor_save_map();
    EXPECT_EQ(status_message, pl("Nie zapisałem mapy nazwą "_pl) + "desant");
    EXPECT_FALSE(maptest::host_exists(game, "mapy/desant.dat"));
}

// [start-up]

TEST(StartUpMap, LoadsMapyDemo) {
    pf::HeadlessConfig config;
    // Both harnesses share this base folder, so the map written by the first is on disk when the
    // second starts.
    config.base_folder = make_temp_folder();
    {
        GameHarness writer(config);
        map_name = "demo map";
        add_element(ladder_list);
        maptest::make_host_folder(writer, "mapy");
        // Written with the backslash path that the map functions take; the braces close the
        // writer's harness before the game's starts.
        ASSERT_TRUE(write_map_file("mapy\\demo"));
    }
    {
        GameHarness game(config);
        // Start-up alone loaded mapy/demo: its name, its one ladder and the map list.
        EXPECT_EQ(map_name, "demo map");
        EXPECT_EQ(count_list(ladder_list), 1);
        EXPECT_EQ(map_file_names, (std::vector<text>{"", "demo.dat"}));
    }
    // The shared folder is made here, so it is removed here.
    remove_folder(config.base_folder);
}

}  // namespace

TEST(FileNames, DotsInsideANameStayInTheSaveFolder) {
    GameHarness game;
    open_save_panel();
    // Two dots inside a name do not make it refused; the save lands in the save folder under that
    // name.
    dialog_file_name = "v1..2";
    panel_save();
    EXPECT_TRUE(maptest::host_exists(game, "save/v1..2.dat"));
    EXPECT_EQ(save_file_names, (std::vector<text>{"", "v1..2.dat"}));
}
