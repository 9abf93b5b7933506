// The editor's " Zapisz mapę " into a map folder that refuses the map: one
// the file system will not change, and a disk that fills up before the map is
// whole. The editor goes on and says so, the maps already there stay byte for
// byte what they were and load as they were, and nothing is left behind.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/map_file.h"

#include "tests/editor/map_page_driver.h"
#include "tests/support/editor_driver.h"
#include "tests/support/refused_disk.h"

namespace {

namespace fs = std::filesystem;

class RefusedMapSave : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedMapSave, GoesOnSaysSoAndKeepsTheEarlierMaps) {
    if (!refusal_at_hand(GetParam()))
        GTEST_SKIP() << "needs a file system of its own: scripts/failure_paths.sh";
    GameHarness game;
    if (!prepare_folder(game.path(""), "mapy", GetParam()))
        GTEST_SKIP() << "needs a file system of its own: scripts/failure_paths.sh";
    open_editor(game);
    choose_page(game, 1);
    ASSERT_EQ(editor_page, 1);
    map_name = "desant";
    make_telling_world(2, 4);
    const SaveSize size = size_of_a_save(game.path(""), "mapy");

    make_telling_world(1, 3);
    press_save_map(game);
    ASSERT_EQ(status_message, text("Zapisałem mape nazwą desant"_pl));
    fs::copy_file(game.path("mapy/desant.dat"), game.path("mapy/inna.dat"));
    fs::copy_file(game.path("mapy/desant.pak"), game.path("mapy/inna.pak"));
    const auto before = files_below(game.path("mapy"));

    make_telling_world(2, 4);
    {
        Refused refused(game.path("mapy"), GetParam(), size);
        if (refused.how().empty()) GTEST_SKIP() << "the refusal cannot be made here";
        SCOPED_TRACE(refused.how());
        status_message.clear();
        press_save_map(game);
        EXPECT_EQ(status_message, text("Nie zapisałem mapy nazwą desant"_pl));
        EXPECT_EQ(game.frames(20), 20);
        EXPECT_EQ(editor_mode, 1);
        EXPECT_TRUE(files_below(game.path("mapy")) == before) << "the map folder changed";
    }

    // Only the start-up reads from the map folder; the reader is asked here.
    ASSERT_TRUE(read_map_file("mapy\\desant"));
    EXPECT_EQ(telling_world_difference(1, 3), "");

    make_telling_world(2, 4);
    press_save_map(game);
    EXPECT_EQ(status_message, text("Zapisałem mape nazwą desant"_pl));
    EXPECT_EQ(files_below(game.path("mapy")).size(), before.size());
    make_telling_world(0, 9);
    ASSERT_TRUE(read_map_file("mapy\\desant"));
    EXPECT_EQ(telling_world_difference(2, 4), "");
}

INSTANTIATE_TEST_SUITE_P(Places, RefusedMapSave, ::testing::ValuesIn(EVERY_REFUSAL),
                         [](const ::testing::TestParamInfo<Refusal>& info) {
                             return std::string(refusal_name(info.param));
                         });

}  // namespace
