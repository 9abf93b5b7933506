// F12 and F11: the quick save and its load, called and through the frame
// loop, with the messages and the state they leave.
#include "game/quick_saves.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "platform/headless.h"

#include "core/scan_codes.h"
#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/name_lists.h"

#include "tests/support/game_harness.h"
#include "tests/support/map_test_util.h"
#include "tests/support/snow_check.h"

namespace {

// Copies the literal's bytes unchanged into a std::string, the form in which the expected status
// messages are compared.
std::string pl(std::string_view cp1250) {
    return std::string(cp1250);
}

// [quick save and load]

TEST(QuickSave, WritesSaveQuicksaveAndLeavesTheStateAsItWas) {
    GameHarness game;  // no "save" folder yet: the save makes it
    add_element(ladder_list)->x = 5;
    // Every flag is set away from its usual value, so the checks after the save show that
    // quick_save touched none of them.
    simulation_running = 0;
    editor_mode = 1;
    menu_state = 1;
    save_dialog_open = 1;
    // The snow is snapshotted before the save so that expect_same_snow can show the save left it
    // as it was.
    const snowcheck::Snow before = snowcheck::snow_now();
    quick_save();
    EXPECT_EQ(status_message, "Zapisano quicksave");
    EXPECT_TRUE(maptest::host_exists(game, "save/quicksave.dat"));
    EXPECT_TRUE(maptest::host_exists(game, "save/quicksave.pak"));
    // The .new names must be gone once the save has succeeded.
    EXPECT_FALSE(maptest::host_exists(game, "save/quicksave.dat.new"));
    EXPECT_FALSE(maptest::host_exists(game, "save/quicksave.pak.new"));
    // The saves are listed anew after the save, and save_file_count counts 1 while the names hold
    // 2 entries, the first of them left empty.
    EXPECT_EQ(save_file_names, (std::vector<text>{"", "quicksave.dat"}));
    EXPECT_EQ(save_file_count, 1);
    EXPECT_EQ(simulation_running, 0);
    EXPECT_EQ(editor_mode, 1);
    EXPECT_EQ(menu_state, 1);
    EXPECT_EQ(save_dialog_open, 1);
    snowcheck::expect_same_snow(before);
    EXPECT_EQ(count_list(ladder_list), 1);
}

TEST(QuickSave, ReportsASaveThatCannotBeWritten) {
    GameHarness game;
    // A plain file named save stands where the folder would be made, so the save cannot be
    // written.
    maptest::put_host_bytes(game, "save", "a file where the folder should be");
    quick_save();
    EXPECT_EQ(status_message, pl("Nie udało się zapisać quicksave"_pl));
}

// With an older save present, a save that fails part-way keeps it whole.
TEST(QuickSave, FailurePartWayKeepsTheOlderSave) {
    // Each of the two .new names is blocked in turn, each in a fresh game, so that a failure at
    // either step is covered.
    for (const char* blocked : {"save/quicksave.dat.new", "save/quicksave.pak.new"}) {
        SCOPED_TRACE(blocked);
        GameHarness game;
        add_element(ladder_list);
        quick_save();
        // The first save's bytes are kept, so the failed second save can be checked against them.
        const std::string dat = maptest::host_bytes(game, "save/quicksave.dat");
        const std::string pak = maptest::host_bytes(game, "save/quicksave.pak");
        maptest::make_host_folder(game, blocked);  // the new file cannot be created
        add_element(ladder_list);
        // The second save has more to write than the first, so a partial overwrite would show up
        // as changed bytes.
        add_element(terrain_piece_list)->piece_id = 3;
        quick_save();
        EXPECT_EQ(status_message, pl("Nie udało się zapisać quicksave"_pl));
        EXPECT_EQ(maptest::host_bytes(game, "save/quicksave.dat"), dat);
        EXPECT_EQ(maptest::host_bytes(game, "save/quicksave.pak"), pak);
        // substr(5) drops "save/", leaving the blocked folder's own name as it appears in the
        // listing of save. The expected names are then sorted before the comparison.
        std::vector<std::string> expected{std::string(blocked).substr(5), "quicksave.dat",
                                          "quicksave.pak"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(maptest::host_listing(game, "save"), expected);
    }
}

TEST(QuickLoad, LoadsTheQuickSaveAndSpreadsTheSnowWithSmallKinds) {
    GameHarness game;
    add_element(ladder_list)->x = 5;
    // The scroll is set before the save and partly reset after it, so the load has to bring back
    // -3000.
    scroll_x = -3000;
    scroll_y = -200;
    quick_save();
    clear_list(ladder_list);
    scroll_x = 0;
    simulation_running = 0;
    menu_state = 1;
    load_dialog_open = 1;
    // A frame_counter of 50 shows that the load resets it, to 0.
    frame_counter = 50;
    const snowcheck::Snow before = snowcheck::snow_now();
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
    snowcheck::expect_snow_around_view(before, 6, false);
}

TEST(QuickLoad, WithoutAQuickSaveSaysSoAndChangesNothing) {
    GameHarness game;
    // The save is written straight to the folder without being listed, so the check below shows
    // that the failed load rescanned the folder.
    maptest::put_save(game, "other", "other");  // not listed yet
    add_element(ladder_list);
    map_name = "kept";
    const snowcheck::Snow before = snowcheck::snow_now();
    quick_load();
    EXPECT_EQ(status_message, pl("Nie ma zapisu quicksave"_pl));
    EXPECT_EQ(count_list(ladder_list), 1);
    EXPECT_EQ(map_name, "kept");
    snowcheck::expect_same_snow(before);
    EXPECT_EQ(save_file_names, (std::vector<text>{"", "other.dat"}));  // rescanned
}

// [keys in the frame loop]

TEST(QuickKeys, F12AndF11WorkThroughTheFrameLoop) {
    GameHarness game;
    add_element(ladder_list)->x = 1;
    // tap runs the key through the frame loop, not through a direct call.
    game.tap(KEY_F12);
    EXPECT_EQ(status_message, "Zapisano quicksave");
    ASSERT_TRUE(maptest::host_exists(game, "save/quicksave.dat"));
    add_element(ladder_list);
    game.tap(KEY_F11);
    EXPECT_EQ(status_message, "Wyczytano quicksave");
    EXPECT_EQ(count_list(ladder_list), 1);
}

// Released in the same frame, the save runs first and the load reads it.
TEST(QuickKeys, BothReleasedInOneFrameSaveFirstThenLoad) {
    GameHarness game;
    add_element(ladder_list)->x = 1;
    quick_save();  // an older quick save
    clear_list(ladder_list);
    add_element(ladder_list)->x = 2;
    add_element(ladder_list)->x = 3;
    // Both keys are held for one frame and then released together in the next.
    pf::script_key_down(KEY_F12);
    pf::script_key_down(KEY_F11);
    ASSERT_TRUE(game.frame());
    pf::script_key_up(KEY_F12);
    pf::script_key_up(KEY_F11);
    ASSERT_TRUE(game.frame());
    EXPECT_EQ(status_message, "Wyczytano quicksave");
    EXPECT_EQ(frame_counter, 1);  // reset by the load, then this frame's start
    std::vector<float> xs;
    for (const LadderRecord& l : ladder_list) xs.push_back(l.x);
    // The ladders at 2 and 3 show that the save in that frame replaced the older one, which had
    // the ladder at 1, before the load read it back.
    EXPECT_EQ(xs, (std::vector<float>{2, 3}));
}

}  // namespace
