// clear_world_model empties more than core's own values: every value that a
// folder above keeps from one frame to the next goes back to its start too,
// so that nothing of a last play reaches a new start, whoever clears.
#include <functional>
#include <gtest/gtest.h>

#include "core/snow.h"
#include "core/world.h"

#include "mapfiles/map_file.h"

#include "simulation/helicopters/helicopter_requests.h"
#include "simulation/routes/route_search.h"
#include "simulation/soldiers/soldier_probes.h"
#include "simulation/soldiers/soldier_requests.h"
#include "simulation/targeting/line_of_sight.h"
#include "simulation/targeting/scan_values.h"

#include "rendering/hud.h"

#include "menu/file_panels.h"
#include "menu/widgets.h"

#include "tests/support/game_harness.h"

namespace {

// One group of values that lasts across frames: fill moves each of them off its start, and
// at_start is true only when all of them are back at zero or empty.
struct Lasting {
    const char* name;
    std::function<void()> fill;
    std::function<bool()> at_start;
};

// Both loops of the first test walk this table, so a group added here is covered by the check on
// clear_world_model.
const Lasting LASTING[] = {
    {"soldier requests",
     [] {
         request_move = -1, request_jump = 1, request_select = 1, request_fire = 1;
         request_board = 1, request_weapon = 5, not_team1_seen = 3;
     },
     [] {
         return request_move == 0 && request_jump == 0 && request_select == 0 &&
                request_fire == 0 && request_board == 0 && request_weapon == 0 &&
                not_team1_seen == 0;
     }},
    {"helicopter requests",
     [] {
         heli_throttle = -1, heli_fire_gun = heli_fire_rocket = heli_fire_guided = heli_exit = 1;
     },
     [] {
         return heli_throttle == 0 && heli_fire_gun == 0 && heli_fire_rocket == 0 &&
                heli_fire_guided == 0 && heli_exit == 0;
     }},
    {"target scan",
     [] {
         scan_self_x = 3, scan_self_y = 4, scan_self_vertical_speed = 2.5f, scan_self_team = 2;
         scan_self_target_name = "Varnel", scan_self_riding_in = "Pilot";
         scan_found = 1, scan_target_x = 7, scan_target_y = 8;
     },
     [] {
         return scan_self_x == 0 && scan_self_y == 0 && scan_self_vertical_speed == 0 &&
                scan_self_team == 0 && scan_self_target_name.empty() &&
                scan_self_riding_in.empty() && scan_found == 0 && scan_target_x == 0 &&
                scan_target_y == 0;
     }},
    {"sight line", [] { sight_blocked = 1; }, [] { return sight_blocked == 0; }},
    {"probe flags", [] { on_ground = sunk = head_blocked = left_blocked = right_blocked = 1; },
     [] {
         return on_ground == 0 && sunk == 0 && head_blocked == 0 && left_blocked == 0 &&
                right_blocked == 0;
     }},
    {"route search",
     [] {
         route_search_start = 1, route_search_goal = 2, route_search_current = 3;
         route_search_added = 4, route_search_iterations = 5, route_search_steps = 6;
         route_search_best_label = 7, route_search_best_distance = 8.5f;
     },
     [] {
         return route_search_start == 0 && route_search_goal == 0 && route_search_current == 0 &&
                route_search_added == 0 && route_search_iterations == 0 &&
                route_search_steps == 0 && route_search_best_label == 0 &&
                route_search_best_distance == 0;
     }},
    {"file panels", [] { dialog_file_name = "typed", file_list_first = 2, list_scroll = 2.5f; },
     [] { return dialog_file_name.empty() && file_list_first == 0 && list_scroll == 0; }},
    {"load note", [] { last_load_note = "left out"; }, [] { return last_load_note.empty(); }},
    {"edit buffer", [] { edit_buffer = "12"; }, [] { return edit_buffer.empty(); }},
    // A box noted in the editor at the corner where the mouse is after the
    // clear.
    {"widget boxes",
     [] {
         // The widget box is noted while the editor is on.
         editor_mode = 1;
         note_widget_box(0, 0, 40, 40);
         start_widget_frame();
     },
     [] { return !mouse_over_widget(); }},
    {"frame count", [] { fps_last_second = 7, fps_frame_count = 30, fps_text = "49"; },
     [] { return fps_last_second == 0 && fps_frame_count == 0 && fps_text.empty(); }},
    {"snow view", [] { snow_view_x = -300, snow_view_y = 125; },
     [] { return snow_view_x == 0 && snow_view_y == 0; }},
};

// Every group is filled inside one started game, and then a single clear must put all of them
// back.
TEST(ClearWorldModel, PutsBackEveryValueKeptAcrossFrames) {
    GameHarness game;
    ASSERT_TRUE(game.started());
    for (const Lasting& value : LASTING) {
        value.fill();
        // Each fill must leave the start values, or the check after the clear would pass even if
        // nothing had been reset.
        ASSERT_FALSE(value.at_start()) << value.name << ": the filling left the start values";
    }
    // A single call has to reset every group in the table.
    clear_world_model();
    for (const Lasting& value : LASTING) EXPECT_TRUE(value.at_start()) << value.name;
}

// The bench's reset between runs on its own world: the values above core,
// the world left as it was.
TEST(ClearWorldModel, TheLastingValuesResetAloneLeavesTheWorld) {
    // reset_lasting_values puts back values kept above core, but unlike clear_world_model it
    // leaves the world's lists and map size alone.
    GameHarness game;
    ASSERT_TRUE(game.started());
    // World content is planted here: one triangle, one soldier and a changed map width.
    add_element(triangle_list)->x2 = 40;
    add_element(soldier_list)->name = "Varnel";
    map_width = 4000;
    // Three lasting values from different groups are set off their start.
    request_weapon = 5, scan_found = 1, fps_frame_count = 30;
    reset_lasting_values();
    EXPECT_EQ(request_weapon, 0);
    EXPECT_EQ(scan_found, 0);
    EXPECT_EQ(fps_frame_count, 0);
    // The world is unchanged: both lists still hold their one element and the width is still 4000.
    EXPECT_EQ(count_list(triangle_list), 1);
    EXPECT_EQ(count_list(soldier_list), 1);
    EXPECT_EQ(map_width, 4000);
}

}  // namespace
