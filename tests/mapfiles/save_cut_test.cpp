// A save cut off after any of its steps, as when the program is killed or
// the power goes, and then a load: what loads is always the old pair or the
// new one, whole, and nothing of the save is left beside it. And a link
// planted where a save writes its files is never written through.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/sprites.h"

#include "core/scan_codes.h"
#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/map_file.h"
#include "mapfiles/name_lists.h"

#include "menu/file_panels.h"

#include "editor/map_page.h"

#include "game/startup.h"

#include "tests/support/game_harness.h"
#include "tests/support/map_test_util.h"

namespace {

namespace fs = std::filesystem;
using Listing = std::vector<std::string>;

bool is_world(int ladders, int piece_id) {
    if (count_list(ladder_list) != ladders || count_list(terrain_piece_list) != 1) return false;
    if (terrain_piece_list.begin()->piece_id != float(piece_id)) return false;
    for (int layer = 1; layer <= 4; ++layer)
        if (pf::sprite_width(piece_id + layer * 1000) != piece_id ||
            pf::sprite_height(piece_id + layer * 1000) != layer)
            return false;
    return true;
}

constexpr char OLD = 'O', NEW = 'N', NONE = '-', MIXED = '?';

// The world before the save, the world it saved, or the one before the load
// (nothing loaded); anything else is a mix.
char loaded_world() {
    if (is_world(1, 3)) return OLD;
    if (is_world(2, 4)) return NEW;
    if (is_world(0, 5)) return NONE;
    return MIXED;
}

// A way to save and to load a pair, as the player starts them.
struct Flow {
    const char* name;
    const char* folder;
    const char* base;  // the pair's name in the folder
    void (*save)(GameHarness&);
    void (*load)(GameHarness&);
    bool (*saved)();  // the save said it went through
};

const Flow FLOWS[] = {
    {"QuickSave", "save", "quicksave", [](GameHarness& game) { game.tap(KEY_F12); },
     [](GameHarness& game) { game.tap(KEY_F11); },
     [] { return status_message == "Zapisano quicksave"; }},
    {"PanelSave", "save", "misja",
     [](GameHarness&) {
         dialog_file_name = "misja";
         panel_save();
     },
     [](GameHarness&) {
         // The player picks the save from the list, which the menu scans.
         rescan_file_lists();
         file_list_first = 0;
         for (int32_t i = 1; i <= save_file_count; ++i)
             if (save_file_names[size_t(i)] == "misja.dat") file_list_first = i;
         if (file_list_first > 0) panel_load();
     },
     [] { return status_message.empty(); }},
    {"EditorMapSave", "mapy", "demo",
     [](GameHarness&) {
         map_name = "demo";
         editor_save_map();
     },
     [](GameHarness&) { start_up_map_load(); },
     [] { return status_message == std::string("Zapisałem mape nazwą "_pl) + "demo"; }},
};

void empty_folders(const GameHarness& game) {
    for (const char* folder : {"save", "mapy"}) {
        std::error_code ignored;
        fs::remove_all(game.path(folder), ignored);
        maptest::make_host_folder(game, folder);
    }
}

Listing the_pair(const Flow& flow) {
    return {std::string(flow.base) + ".dat", std::string(flow.base) + ".pak"};
}

struct CutCase {
    const Flow* flow;
    bool old_pair;  // a pair was there before the save
};

void PrintTo(const CutCase& c, std::ostream* out) {
    *out << c.flow->name << (c.old_pair ? " over an old pair" : " as the first");
}

class CutSave : public ::testing::TestWithParam<CutCase> {};

// The save is cut after 0, 1, 2 ... of its changes on disk, until one cut
// comes after its last; after each, the program starts again and loads.
TEST_P(CutSave, LoadsTheOldOrTheNewPairWholeAfterACutAtAnyStep) {
    const Flow& flow = *GetParam().flow;
    const bool old_pair = GetParam().old_pair;
    GameHarness game;
    std::string outcomes;
    for (int cut = 0; cut < 1000; ++cut) {
        SCOPED_TRACE(cut);
        empty_folders(game);
        if (old_pair) {
            maptest::make_ladder_world(1, 3);
            status_message.clear();
            flow.save(game);
            ASSERT_TRUE(flow.saved());
        }
        maptest::make_ladder_world(2, 4);
        status_message.clear();
        pf::cut_file_changes_after(cut);
        flow.save(game);
        const bool went_through = flow.saved();
        pf::cut_file_changes_after(-1);

        maptest::make_ladder_world(0, 5);
        flow.load(game);
        const char outcome = loaded_world();
        outcomes += outcome;
        EXPECT_EQ(maptest::host_listing(game, flow.folder),
                  outcome == NONE ? Listing{} : the_pair(flow));
        if (went_through) break;
    }
    // Old (or nothing, for a first save) until the pair is complete on
    // disk, new from there on; a save that went through loads the new pair.
    const char before = old_pair ? OLD : NONE;
    const size_t first_new = outcomes.find(NEW);
    ASSERT_NE(first_new, std::string::npos) << "outcomes " << outcomes;
    EXPECT_GT(first_new, 0u) << "outcomes " << outcomes;
    EXPECT_EQ(outcomes,
              std::string(first_new, before) + std::string(outcomes.size() - first_new, NEW));
    // Cut points after the data were written and before they were placed.
    EXPECT_GT(outcomes.size(), 40u) << "outcomes " << outcomes;
}

INSTANTIATE_TEST_SUITE_P(Flows, CutSave,
                         ::testing::Values(CutCase{&FLOWS[0], true}, CutCase{&FLOWS[0], false},
                                           CutCase{&FLOWS[1], true}, CutCase{&FLOWS[1], false},
                                           CutCase{&FLOWS[2], true}, CutCase{&FLOWS[2], false}),
                         [](const auto& info) {
                             return std::string(info.param.flow->name) +
                                    (info.param.old_pair ? "OverAnOldPair" : "AsTheFirst");
                         });

// A save cut off, and the next one cut off too while it writes its files:
// the next save first settles what the first left, so the load finds what a
// load right after the first cut would have found.
TEST(CutSave, ASecondSaveCutOffWhileWritingKeepsWhatTheFirstLeft) {
    const Flow& flow = FLOWS[0];
    GameHarness game;
    std::string outcomes;
    bool first_went_through = false;
    for (int cut = 0; !first_went_through && cut < 1000; ++cut) {
        SCOPED_TRACE(cut);
        empty_folders(game);
        maptest::make_ladder_world(1, 3);
        flow.save(game);
        maptest::make_ladder_world(2, 4);
        status_message.clear();
        pf::cut_file_changes_after(cut);
        flow.save(game);
        first_went_through = flow.saved();
        // The next start: a save of another world, cut while its data file
        // is half written.
        pf::cut_file_changes_after(-1);
        maptest::make_ladder_world(3, 6);
        pf::cut_file_changes_after(10);
        flow.save(game);
        pf::cut_file_changes_after(-1);

        maptest::make_ladder_world(0, 5);
        flow.load(game);
        outcomes += loaded_world();
        EXPECT_EQ(maptest::host_listing(game, flow.folder), the_pair(flow));
    }
    const size_t first_new = outcomes.find(NEW);
    ASSERT_NE(first_new, std::string::npos) << "outcomes " << outcomes;
    EXPECT_EQ(outcomes,
              std::string(first_new, OLD) + std::string(outcomes.size() - first_new, NEW));
}

// What a save cut off leaves in its folder, whoever meets it first: the
// menu's list shows the pair again.
TEST(CutSave, TheSaveListShowsAPairLeftUnderTemporaryNames) {
    GameHarness game;
    empty_folders(game);
    maptest::make_ladder_world(2, 4);
    dialog_file_name = "misja";
    panel_save();
    // As a cut after both old files were put aside leaves it.
    for (const char* kind : {".dat", ".pak"}) {
        const std::string name = std::string("save/misja") + kind;
        fs::rename(game.path(name), game.path(name + ".new"));
        maptest::put_host_bytes(game, name + ".old", "the older save");
    }
    rescan_file_lists();
    ASSERT_EQ(save_file_count, 1);
    EXPECT_EQ(save_file_names[1], "misja.dat");
    EXPECT_EQ(maptest::host_listing(game, "save"), (Listing{"misja.dat", "misja.pak"}));
    maptest::make_ladder_world(0, 5);
    file_list_first = 1;
    panel_load();
    EXPECT_EQ(loaded_world(), NEW);
}

// Where a save could meet a link planted by someone else: its temporary
// files, the old files it keeps aside, and the pair itself.
struct PlantedCase {
    const Flow* flow;
    const char* tail;  // added to the pair's base
};

void PrintTo(const PlantedCase& c, std::ostream* out) {
    *out << c.flow->name << " " << c.tail;
}

class PlantedLink : public ::testing::TestWithParam<PlantedCase> {};

TEST_P(PlantedLink, IsNeverWrittenThroughAndTheSaveWorks) {
    const Flow& flow = *GetParam().flow;
    GameHarness game;
    empty_folders(game);
    const std::string mine = "the player's own letter\n";
    maptest::put_host_bytes(game, "mine.txt", mine);
    const std::string planted =
        game.path(std::string(flow.folder) + "/" + flow.base + GetParam().tail);
    fs::create_symlink(game.path("mine.txt"), planted);
    // And one whose target is not there: the save must not make it.
    const std::string dangling = game.path("made_by_the_save");

    maptest::make_ladder_world(1, 3);
    status_message.clear();
    flow.save(game);
    EXPECT_TRUE(flow.saved()) << status_message;
    EXPECT_EQ(maptest::host_bytes(game, "mine.txt"), mine);
    EXPECT_EQ(maptest::host_listing(game, flow.folder), the_pair(flow));
    EXPECT_FALSE(fs::is_symlink(planted));

    fs::remove(planted);
    fs::create_symlink(dangling, planted);
    maptest::make_ladder_world(2, 4);
    status_message.clear();
    flow.save(game);
    EXPECT_TRUE(flow.saved()) << status_message;
    EXPECT_FALSE(fs::exists(dangling));
    maptest::make_ladder_world(0, 5);
    flow.load(game);
    EXPECT_EQ(loaded_world(), NEW);
    EXPECT_EQ(maptest::host_bytes(game, "mine.txt"), mine);
}

std::vector<PlantedCase> planted_cases() {
    std::vector<PlantedCase> cases;
    for (const Flow& flow : FLOWS)
        for (const char* tail : {".dat.new", ".pak.new", ".dat.old", ".pak.old", ".dat", ".pak"})
            cases.push_back({&flow, tail});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Flows, PlantedLink, ::testing::ValuesIn(planted_cases()),
                         [](const auto& info) {
                             std::string tail = info.param.tail;
                             for (char& c : tail)
                                 if (c == '.') c = '_';
                             return std::string(info.param.flow->name) + tail;
                         });

}  // namespace
