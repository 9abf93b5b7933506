// Saves into a place that refuses them, played through F12 and the menu's
// save panel: a save folder the file system will not change, and a disk that
// fills up before the save is whole (at once, inside the .dat, inside the
// .pak). The game goes on and says so, the saves already there stay byte for
// byte what they were and load as they were, nothing is left behind that
// could later pass for a save, and the next save into a good place works.
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <tuple>

#include "platform/headless.h"

#include "core/scan_codes.h"
#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/name_lists.h"

#include "menu/file_panels.h"
#include "menu/widgets.h"

#include "tests/support/menu_driver.h"
#include "tests/support/refused_disk.h"

namespace {

namespace fs = std::filesystem;

enum class Flow { QuickSave, PanelSave };

void PrintTo(Flow flow, std::ostream* out) {
    *out << (flow == Flow::QuickSave ? "QuickSave" : "PanelSave");
}

// The save panel's " Zapisz " with the name typed into its field.
void panel_save_as(GameHarness& game, const char* name) {
    open_panel(game, " Zapisz ", 2);
    const PanelOrigin o = panel_origin();
    point_at(o.x + 235, o.y - 35);
    game.frame();
    type_text(game, name);
    click(game, label_box(o.x + 170, o.y - 40, " Zapisz "));
}

// The load panel's " Wyczytaj " on the first save of the list.
void panel_load_first(GameHarness& game) {
    open_panel(game, " Wyczytaj ", 1);
    const PanelOrigin o = panel_origin();
    click(game, label_box(o.x + 60, o.y - 40, " /\\ x 4 "));
    ASSERT_EQ(file_list_first, 1);
    click(game, label_box(o.x + 170, o.y - 40, " Wyczytaj "));
}

void save_through(GameHarness& game, Flow flow) {
    if (flow == Flow::QuickSave)
        game.tap(KEY_F12);
    else
        panel_save_as(game, "misja");
}

text failed_message(Flow flow) {
    return flow == Flow::QuickSave ? text("Nie udało się zapisać quicksave"_pl)
                                   : text("Nie udało się zapisać gry misja"_pl);
}

// The quick save says it saved; the panel says only a failure.
void expect_saved(const GameHarness& game, Flow flow) {
    if (flow == Flow::QuickSave)
        EXPECT_EQ(status_message, "Zapisano quicksave");
    else
        EXPECT_NE(status_message, failed_message(flow));
    const std::string base = flow == Flow::QuickSave ? "save/quicksave" : "save/misja";
    EXPECT_TRUE(fs::is_regular_file(game.path(base + ".dat")));
    EXPECT_TRUE(fs::is_regular_file(game.path(base + ".pak")));
}

// The save of `flow` loaded back through the game.
void load_through(GameHarness& game, Flow flow) {
    if (flow == Flow::QuickSave) {
        game.tap(KEY_F11);
        EXPECT_EQ(status_message, "Wyczytano quicksave");
    } else {
        panel_load_first(game);
        EXPECT_EQ(menu_state, 0);
    }
}

using RefusedCase = std::tuple<Flow, Refusal>;

class RefusedSave : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedSave, GoesOnSaysSoAndKeepsTheEarlierSaves) {
    const auto [flow, refusal] = GetParam();
    if (!refusal_at_hand(refusal))
        GTEST_SKIP() << "needs a file system of its own: scripts/failure_paths.sh";
    GameHarness game;
    if (!prepare_folder(game.path(""), "save", refusal))
        GTEST_SKIP() << "needs a file system of its own: scripts/failure_paths.sh";
    make_telling_world(2, 4);
    const SaveSize size = size_of_a_save(game.path(""), "save");

    // The earlier save of this flow, and one of the other flow beside it
    // ("misja" sorts before "quicksave": the panel's first row).
    make_telling_world(1, 3);
    status_message.clear();
    save_through(game, flow);
    expect_saved(game, flow);
    make_telling_world(5, 6);
    save_through(game, flow == Flow::QuickSave ? Flow::PanelSave : Flow::QuickSave);
    const auto before = files_below(game.path("save"));
    const auto listed = save_file_names;

    make_telling_world(2, 4);
    {
        Refused refused(game.path("save"), refusal, size);
        if (refused.how().empty()) GTEST_SKIP() << "the refusal cannot be made here";
        SCOPED_TRACE(refused.how());
        status_message.clear();
        save_through(game, flow);
        EXPECT_EQ(status_message, failed_message(flow));
        EXPECT_EQ(game.frames(20), 20);
        EXPECT_EQ(simulation_running, 1);
        EXPECT_EQ(menu_state, 0);
        EXPECT_TRUE(files_below(game.path("save")) == before) << "the save folder changed";
        EXPECT_EQ(save_file_names, listed);
    }

    load_through(game, flow);
    EXPECT_EQ(telling_world_difference(1, 3), "");

    // With room again the same save goes through and leaves only its pair.
    make_telling_world(2, 4);
    status_message.clear();
    save_through(game, flow);
    expect_saved(game, flow);
    EXPECT_EQ(files_below(game.path("save")).size(), before.size());
    make_telling_world(0, 9);
    load_through(game, flow);
    EXPECT_EQ(telling_world_difference(2, 4), "");
}

std::string case_name(const ::testing::TestParamInfo<RefusedCase>& info) {
    const char* flows[] = {"QuickSave", "PanelSave"};
    return std::string(flows[int(std::get<0>(info.param))]) + "_" +
           refusal_name(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Places, RefusedSave,
                         ::testing::Combine(::testing::Values(Flow::QuickSave, Flow::PanelSave),
                                            ::testing::ValuesIn(EVERY_REFUSAL)),
                         case_name);

}  // namespace
