// Random play through the Esc menu's panels and the editor's pages on the
// shipped map, from a fixed seed and for a bounded number of frames: every
// panel button pressed, names typed into the fields, every page chosen, its
// buttons pressed, and the world edited with both mouse buttons while the
// move choices are ticked. Nothing may crash, end the game, push an index past
// its array or write a file outside the test's own folder.
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/system.h"

#include "core/scan_codes.h"
#include "core/texts.h"
#include "core/world.h"

#include "menu/widgets.h"

#include "tests/support/editor_driver.h"
#include "tests/support/game_harness.h"
#include "tests/support/menu_driver.h"

namespace fs = std::filesystem;

namespace {

// Every file under the folder with its size and time: the shipped assets the
// test folder links to must come out of the run as they went in.
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> snapshot(const fs::path& root) {
    // Keyed by the full path string, so the before and after maps compare file by file; only
    // regular files are recorded, with their size and last write time.
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> files;
    // The error_code overloads make an unreadable or missing folder end the walk instead of
    // throwing, and a walk cut short this way yields a partial or empty map.
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (error) break;
        if (it->is_regular_file(error))
            files[it->path().string()] = {it->file_size(error), it->last_write_time(error)};
    }
    return files;
}

// Names as a player might type them, path parts included: a save named so
// must still land in the test's own folder.
const char* const NAMES[] = {"a",     "Misja żółw", "../uciekinier", "/tmp/x", "..",
                             "x/y/z", "ĄĘŚĆŻŹŃÓŁ",  "123",           "-5",     "99999999999",
                             "",      "   "};
// Characters typed one at a time into a hovered field.
const char* const KEYS[] = {"0", "1", "5", "9", "-", ".", "a", "ż", "/", " "};

// Drives the game with input drawn from one seeded mt19937, so a given seed and game give the same
// sequence of episodes; each episode scripts keys and pointer moves and advances through frame(),
// which checks the world and gathers the coverage sets the test reads at the end.
class RandomPlayer {
  public:
    RandomPlayer(GameHarness& game, uint32_t seed) : game_(game), rng_(seed) {}

    int frames() const { return frames_; }

    // Runs one frame and checks what every frame must keep.
    void frame() {
        // An ASSERT returns only from frame(), so after a fatal failure every later call does
        // nothing and the running episode unwinds without more frames; frames_ stops counting too,
        // so the test loop must check HasFatalFailure itself to end.
        if (testing::Test::HasFatalFailure()) return;
        ++frames_;
        ASSERT_TRUE(game_.frame()) << "frame " << frames_;
        // Each *_last is the index of the last used slot, -1 when there is none, so it must stay
        // at -1 or above and below its arrays' size.
        ASSERT_GE(waypoint_last, -1);
        ASSERT_LT(waypoint_last, waypoint_x.size());
        ASSERT_LT(waypoint_last, waypoint_name.size());
        ASSERT_GE(back_decoration_last, -1);
        ASSERT_LT(back_decoration_last, back_decoration_x.size());
        ASSERT_GE(front_decoration_last, -1);
        ASSERT_LT(front_decoration_last, front_decoration_x.size());
        // Below -1 it counts down the pause after a link is made.
        ASSERT_LE(link_start_waypoint, waypoint_last);
        // Editor pages are chosen as 1 to 9 below, so a larger page number means some input pushed
        // it out of range.
        ASSERT_LE(editor_page, 9);
        ASSERT_GE(frame_time_ms, 0);
        ASSERT_LE(frame_time_ms, 100);
        ASSERT_FALSE(pf::program_ended());
        ASSERT_TRUE(std::isfinite(scroll_x) && std::isfinite(scroll_y));
        for (const SoldierRecord& s : soldier_list)
            ASSERT_TRUE(std::isfinite(s.x) && std::isfinite(s.y)) << "frame " << frames_;
        // A page counts only while the editor is open and a page is chosen; panels count only
        // while the Esc menu is up.
        if (editor_mode == 1 && editor_page >= 1) pages_seen.insert(editor_page);
        if (menu_state == 1) {
            if (load_dialog_open == 1) panels_seen.insert(1);
            if (save_dialog_open == 1) panels_seen.insert(2);
            if (options_dialog_open == 1) panels_seen.insert(3);
        }
        // Both 0 and 1 must turn up here by the end, proving the editor ran with the world both
        // stopped and running.
        if (editor_mode == 1) stopped_seen.insert(simulation_running);
    }

    std::set<int> pages_seen, panels_seen, stopped_seen;

    // Down for one frame and up for the next, so the game sees a press and a release in separate
    // frames.
    void tap(int code) {
        pf::script_key_down(code);
        frame();
        pf::script_key_up(code);
        frame();
    }

    // Returns 0 to n-1; n must be above zero. For example a draw of 7 with n = 3 gives 1.
    int pick(int n) { return int(rng_() % uint32_t(n)); }

    // Two frames per click: the press frame with the pointer already placed, then the release
    // frame.
    void click_at(int x, int y, int button = 1) {
        point_at(x, y);
        hold_button(button);
        frame();
        release_button(button);
        frame();
    }
    void click_box(const LabelBox& box) { click_at(box.centre_x(), box.centre_y()); }

    // The pointer rests on the field, then a few characters or backspaces.
    void type_into(int x, int y) {
        // The pointer sits 5 pixels right of and below the given point.
        point_at(x + 5, y + 5);
        frame();
        // One time in three, backspace is held for 1 to 6 frames (pick(6) gives 0 to 5, and the
        // loop runs i + 1 times) before 1 to 5 characters are typed.
        if (pick(3) == 0) {
            pf::script_key_down(KEY_BACKSPACE);
            for (int i = pick(6); i >= 0; --i) frame();
            pf::script_key_up(KEY_BACKSPACE);
            frame();
        }
        for (int i = pick(5); i >= 0; --i) type_one(KEYS[pick(int(std::size(KEYS)))]);
    }
    void type_one(const std::string& utf8) {
        // Each character arrives as a key-down carrying its UTF-8 text, then a key-up, a frame
        // each.
        pf::script_typing_key_down(30, utf8);
        frame();
        pf::script_key_up(30);
        frame();
    }
    void type_name(int x, int y) {
        point_at(x + 5, y + 5);
        frame();
        // Backspace is held for 30 frames before the name is typed, unlike type_into's short
        // random hold.
        pf::script_key_down(KEY_BACKSPACE);
        for (int i = 0; i < 30; ++i) frame();
        pf::script_key_up(KEY_BACKSPACE);
        frame();
        const std::string name = NAMES[pick(int(std::size(NAMES)))];
        size_t i = 0;
        while (i < name.size()) {
            size_t n = 1;
            while (i + n < name.size() && (uint8_t(name[i + n]) & 0xC0) == 0x80) ++n;
            type_one(name.substr(i, n));
            i += n;
        }
    }

    // [menu]

    void menu_episode() {
        point_at(screen_width / 2, 40);
        frame();
        tap(KEY_ESCAPE);
        // When Esc did not bring the menu up, the episode ends after its two Esc frames.
        if (menu_state != 1) return;
        // Row 1 to 3 picks the load, save or options panel; labels is indexed from 0, hence row -
        // 1.
        const int row = 1 + pick(3);
        const char* const labels[] = {" Wyczytaj ", " Zapisz ", " Opcje "};
        click_box(menu_button(labels[row - 1], row));
        // 4 to 11 actions, stopping early once an action closes the menu.
        for (int i = 4 + pick(8); i > 0 && menu_state == 1; --i) panel_action(row);
        if (menu_state == 1) {
            // Half the time the panel is left by its back button in row 0, otherwise by Esc.
            if (pick(2) == 0)
                click_box(menu_button(text(" Wróć "_pl), 0));
            else
                tap(KEY_ESCAPE);
        }
        point_at(screen_width / 2, 40);
        frame();
    }

    void panel_action(int row) {
        const PanelOrigin o = panel_origin();
        // The list's arrow buttons sit 40 pixels above the panel's origin, each placed by x offset
        // from it.
        const int list_y = o.y - 40;
        std::vector<LabelBox> buttons = {
            label_box(o.x, list_y, " /\\ "), label_box(o.x + 30, list_y, " \\/ "),
            label_box(o.x + 60, list_y, " /\\ x 4 "), label_box(o.x + 120, list_y, " \\/ x 4 ")};
        if (row == 1) buttons.push_back(label_box(o.x + 170, list_y, " Wyczytaj "));
        if (row == 2) {
            // On the save panel, one time in three a name is typed into the field instead of a
            // button being pressed.
            if (pick(3) == 0) return type_name(o.x + 230, list_y);
            buttons.push_back(label_box(o.x + 170, list_y, " Zapisz "));
            buttons.push_back(label_box(o.x + 400, list_y, " Kasuj "));
        }
        if (row == 3) {
            // The options panel has no list: its buttons are two minus and plus pairs, 20 above
            // and 40 below the origin.
            buttons = {
                label_box(o.x + 170, o.y - 20, "  -  "), label_box(o.x + 200, o.y - 20, " + "),
                label_box(o.x + 170, o.y + 40, "  -  "), label_box(o.x + 200, o.y + 40, " + ")};
        }
        const LabelBox& b = buttons[size_t(pick(int(buttons.size())))];
        point_at(b);
        hold_button(1);
        // Held for 1 to 4 frames before release.
        for (int i = pick(4); i >= 0; --i) frame();
        release_button(1);
        frame();
    }

    // [editor]

    struct Spot {
        int x, y;
        // True for a field to hover and type into, false for a button to click.
        bool field;
    };

    // The widgets of each page: buttons pressed, fields hovered and typed.
    std::vector<Spot> page_spots(int page) const {
        const int h = screen_height;
        switch (page) {
            case 1:
                return {{10, 60, true},  {10, 80, true},   {10, 100, true}, {10, 120, true},
                        {10, 140, true}, {10, 160, true},  {10, 180, true}, {10, 200, true},
                        {10, 220, true}, {15, 245, false}, {15, 265, false}};
            case 2:
            case 8:
                return {{15, 65, false},  {45, 65, false},     {75, 65, false},
                        {135, 65, false}, {180, 65, false},    {60, 150, false},
                        {60, 90, false},  {10, h - 270, true}, {10, h - 250, true}};
            case 3:
                return {{15, 65, false},  {15, 85, false},  {15, 105, false}, {15, 125, false},
                        {15, 145, false}, {15, 165, false}, {15, 185, false}};
            case 4:
                return {{10, 60, true},   {10, 80, true},   {10, 100, true},  {10, 340, true},
                        {10, 360, true},  {300, 240, true}, {15, 465, false}, {16, 160, false},
                        {16, 200, false}, {16, 280, false}};
            case 5:
                return {{10, 200, true},  {10, 220, true}, {10, 240, true},
                        {15, 265, false}, {16, 70, false}, {16, 110, false}};
            case 6:
                return {{10, 60, true}, {15, 85, false}, {15, 105, false}, {15, 125, false}};
            case 7:
                return {{15, 65, false}, {15, 85, false}, {150, 80, true},
                        {300, 80, true}, {10, 190, true}, {15, 215, false}};
            // Page 9 and any other number have no spots, so the widget step is skipped there.
            default:
                return {};
        }
    }

    void tick_move_choice() {
        const int rises[] = {40, 60, 80, 100, 120, 140};
        // The choices' rows lie 40 to 140 pixels above the bottom; the click falls at the centre
        // of a square one text height wide starting at x = 10.
        const int y = screen_height - rises[pick(6)];
        const int th = pf::text_height(text(" Teren "));
        // Mostly ticked, so that the world edits below move things.
        click_at(10 + th / 2, y + th / 2, pick(5) == 0 ? 2 : 1);
    }

    void edit_world() {
        // x runs from 200 to screen_width - 21 and y from 40 to screen_height - 181, which needs a
        // screen wider than 220 and taller than 220.
        const int x = 200 + pick(screen_width - 220);
        const int y = 40 + pick(screen_height - 220);
        const int button = 1 + pick(2);
        point_at(x, y);
        frame();
        hold_button(button);
        frame();
        // 0 to 5 relative moves of up to 30 pixels each way while the button is held, so most
        // edits are drags.
        for (int i = pick(6); i > 0; --i) {
            pf::script_mouse_motion(pick(61) - 30, pick(61) - 30);
            frame();
        }
        release_button(button);
        frame();
    }

    void editor_episode() {
        point_at(screen_width - 5, screen_height / 2);
        tap(KEY_F2);
        // When F2 did not open the editor, nothing more is done this episode.
        if (editor_mode != 1) return;
        if (pick(2) == 0) click_box(menu_bar_button(10));
        int page = 1 + pick(9);
        click_box(menu_bar_button(page));
        for (int i = 10 + pick(20); i > 0; --i) {
            // Out of ten: one changes page, one presses bar button 10 or 11, one ticks a move
            // choice, three edit the world and four use the page's widgets.
            const int what = pick(10);
            if (what == 0) {
                page = 1 + pick(9);
                click_box(menu_bar_button(page));
            } else if (what == 1) {
                click_box(menu_bar_button(10 + pick(2)));
            } else if (what == 2) {
                tick_move_choice();
            } else if (what <= 5) {
                edit_world();
            } else {
                const std::vector<Spot> spots = page_spots(page);
                if (spots.empty()) continue;
                const Spot& s = spots[size_t(pick(int(spots.size())))];
                if (s.field)
                    type_into(s.x, s.y);
                else
                    click_at(s.x, s.y);
            }
        }
        point_at(screen_width - 5, screen_height / 2);
        // F2 again leaves the editor, so the next episode starts in play.
        tap(KEY_F2);
    }

    // [play]

    void play_episode() {
        const int keys[] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, 17, 30, 32, KEY_P, 2, 3};
        for (int i = 10 + pick(30); i > 0; --i) {
            const int k = keys[pick(int(std::size(keys)))];
            // Each step presses or releases one key at random, so keys can stay held across
            // several frames.
            if (pick(2) == 0)
                pf::script_key_down(k);
            else
                pf::script_key_up(k);
            if (pick(3) == 0) pf::script_mouse_motion(pick(101) - 50, pick(101) - 50);
            frame();
        }
        // Every key is released at the end, so none stays down into the next episode.
        for (int k : keys) pf::script_key_up(k);
        frame();
    }

  private:
    GameHarness& game_;
    std::mt19937 rng_;
    int frames_ = 0;
};

// Where the typed path names would land if a save or a map escaped its folder.
std::vector<fs::path> escape_paths(const fs::path& own) {
    std::vector<fs::path> paths;
    // Three bases times four names times two endings make 24 paths; the empty name gives the bare
    // ".dat" and ".pak".
    for (const fs::path& base :
         {own.parent_path().parent_path(), fs::path("/tmp"), fs::current_path()})
        for (const char* name : {"uciekinier", "x", "y/z", ""})
            for (const char* ending : {".dat", ".pak"})
                paths.push_back(base / (std::string(name) + ending));
    return paths;
}

std::vector<bool> existing(const std::vector<fs::path>& paths) {
    // Taken before and after the run, a changed entry shows that a file appeared or vanished at
    // one of these paths.
    std::vector<bool> found;
    for (const fs::path& p : paths) found.push_back(fs::exists(p));
    return found;
}

TEST(RandomPlay, TheMenuPanelsAndEditorPagesSurviveRandomInput) {
    const fs::path build = std::string(BELMORAK_BUILD_DIR);
    // Taken before the game starts, so anything the run writes into the shipped folders shows up
    // in the comparison at the end.
    const auto maps_before = snapshot(build / "mapy");
    const auto sets_before = snapshot(build / "tereny");
    const auto decorations_before = snapshot(build / "ozdobki");
    ShippedGame game(true);
    ASSERT_TRUE(game.started());
    ASSERT_GT(count_list(soldier_list), 0);
    const std::vector<fs::path> escapes = escape_paths(game.folder());
    const std::vector<bool> escapes_before = existing(escapes);

    RandomPlayer player(game, 2027);
    constexpr int FRAME_BUDGET = 3000;
    // The budget is checked only between episodes, so the total can pass 3000 by up to one
    // episode's frames.
    while (player.frames() < FRAME_BUDGET && !HasFatalFailure()) {
        // Two in five episodes use the menu, two in five the editor, one in five plain play.
        const int what = player.pick(5);
        if (what <= 1)
            player.menu_episode();
        else if (what <= 3)
            player.editor_episode();
        else
            player.play_episode();
    }
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(pf::program_ended());
    std::printf("random menu and editor play: %d frames\n", player.frames());
    // The seed reaches what the test is for: every page, every panel, the
    // editor with the world both stopped and running, and a save made from
    // the save panel.
    EXPECT_EQ(player.pages_seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(player.panels_seen, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(player.stopped_seen, (std::set<int>{0, 1}));
    // A count above zero shows a save was made from the save panel during the run.
    EXPECT_GT(save_file_count, 0);

    EXPECT_EQ(snapshot(build / "mapy"), maps_before);
    EXPECT_EQ(snapshot(build / "tereny"), sets_before);
    EXPECT_EQ(snapshot(build / "ozdobki"), decorations_before);
    // No typed path name may have created or removed a file outside the test's own folder.
    EXPECT_EQ(existing(escapes), escapes_before);
}

}  // namespace
