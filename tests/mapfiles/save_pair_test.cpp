// A save puts its .dat and .pak in place together: whichever rename fails,
// the older pair stays on disk byte for byte and loads as it was, the player
// is told, and no temporary file is left behind.
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/sprites.h"

#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/map_file.h"

#include "menu/file_panels.h"

#include "editor/map_page.h"

#include "game/quick_saves.h"

#include "tests/support/game_harness.h"
#include "tests/support/map_test_util.h"

namespace {

using Listing = std::vector<std::string>;

void expect_world(int ladders, int piece_id) {
    EXPECT_EQ(count_list(ladder_list), ladders);
    ASSERT_EQ(count_list(terrain_piece_list), 1);
    EXPECT_EQ(terrain_piece_list.begin()->piece_id, float(piece_id));
    for (int layer = 1; layer <= 4; ++layer) {
        EXPECT_EQ(pf::sprite_width(piece_id + layer * 1000), piece_id) << "layer " << layer;
        EXPECT_EQ(pf::sprite_height(piece_id + layer * 1000), layer) << "layer " << layer;
    }
}

std::string failed_quick_save() {
    return std::string("Nie udało się zapisać quicksave"_pl);
}

struct FailingRename {
    const char* name;
    int rename;  // counted from 1 among the save's renames
};

void PrintTo(const FailingRename& f, std::ostream* out) {
    *out << f.name;
}

class SaveWithAFailingRename : public ::testing::TestWithParam<FailingRename> {};

TEST_P(SaveWithAFailingRename, KeepsTheOldPairAsItWas) {
    GameHarness game;
    maptest::make_ladder_world(1, 3);
    quick_save();
    ASSERT_EQ(status_message, "Zapisano quicksave");
    const std::string dat = maptest::host_bytes(game, "save/quicksave.dat");
    const std::string pak = maptest::host_bytes(game, "save/quicksave.pak");

    maptest::make_ladder_world(2, 4);
    pf::fail_file_rename(GetParam().rename);
    quick_save();
    EXPECT_EQ(status_message, failed_quick_save());
    EXPECT_EQ(maptest::host_bytes(game, "save/quicksave.dat"), dat);
    EXPECT_EQ(maptest::host_bytes(game, "save/quicksave.pak"), pak);
    EXPECT_EQ(maptest::host_listing(game, "save"), (Listing{"quicksave.dat", "quicksave.pak"}));
    quick_load();
    EXPECT_EQ(status_message, "Wyczytano quicksave");
    expect_world(1, 3);

    // The next save goes through and leaves nothing beside the pair.
    maptest::make_ladder_world(2, 4);
    quick_save();
    EXPECT_EQ(status_message, "Zapisano quicksave");
    EXPECT_EQ(maptest::host_listing(game, "save"), (Listing{"quicksave.dat", "quicksave.pak"}));
    quick_load();
    expect_world(2, 4);
}

// With an older pair the save makes four renames: both old files aside, then
// the new pack and the new data into place.
INSTANTIATE_TEST_SUITE_P(SavePair, SaveWithAFailingRename,
                         ::testing::Values(FailingRename{"PuttingTheOldPackAside", 1},
                                           FailingRename{"PuttingTheOldDataAside", 2},
                                           FailingRename{"PlacingTheNewPack", 3},
                                           FailingRename{"PlacingTheNewData", 4}),
                         [](const ::testing::TestParamInfo<FailingRename>& info) {
                             return std::string(info.param.name);
                         });

TEST(SavePair, FirstSaveWithAFailingRenameLeavesNothing) {
    for (int rename : {1, 2}) {
        SCOPED_TRACE(rename);
        GameHarness game;
        maptest::make_ladder_world(1, 3);
        pf::fail_file_rename(rename);
        quick_save();
        EXPECT_EQ(status_message, failed_quick_save());
        EXPECT_EQ(maptest::host_listing(game, "save"), Listing{});
        quick_load();
        EXPECT_EQ(status_message, std::string("Nie ma zapisu quicksave"_pl));
    }
}

TEST(SavePair, ASaveReplacesBothFilesAndLeavesNoStrayFile) {
    GameHarness game;
    maptest::make_ladder_world(1, 3);
    quick_save();
    // Left by a save that was cut off: replaced like any old file.
    maptest::put_host_bytes(game, "save/quicksave.dat.old", "stale");
    maptest::put_host_bytes(game, "save/quicksave.pak.old", "stale");
    maptest::make_ladder_world(2, 4);
    quick_save();
    EXPECT_EQ(status_message, "Zapisano quicksave");
    EXPECT_EQ(maptest::host_listing(game, "save"), (Listing{"quicksave.dat", "quicksave.pak"}));
    maptest::make_ladder_world(0, 5);
    quick_load();
    expect_world(2, 4);
}

// The panel's save and the editor's map save go the same way and say so.
TEST(SavePair, PanelAndEditorSavesKeepTheOldPairWhenARenameFails) {
    GameHarness game;
    maptest::make_ladder_world(1, 3);
    map_name = "desant";
    dialog_file_name = "misja";
    panel_save();
    editor_save_map();
    const std::string save_dat = maptest::host_bytes(game, "save/misja.dat");
    const std::string map_pak = maptest::host_bytes(game, "mapy/desant.pak");
    ASSERT_FALSE(save_dat.empty());
    ASSERT_FALSE(map_pak.empty());

    maptest::make_ladder_world(2, 4);
    status_message.clear();
    dialog_file_name = "misja";
    pf::fail_file_rename(3);
    panel_save();
    EXPECT_EQ(status_message, std::string("Nie udało się zapisać gry "_pl) + "misja");
    EXPECT_EQ(maptest::host_bytes(game, "save/misja.dat"), save_dat);
    EXPECT_EQ(maptest::host_listing(game, "save"), (Listing{"misja.dat", "misja.pak"}));

    pf::fail_file_rename(4);
    editor_save_map();
    EXPECT_EQ(status_message, std::string("Nie zapisałem mapy nazwą "_pl) + "desant");
    EXPECT_EQ(maptest::host_bytes(game, "mapy/desant.pak"), map_pak);
    EXPECT_EQ(maptest::host_listing(game, "mapy"), (Listing{"desant.dat", "desant.pak"}));
}

}  // namespace
