// The world model: every piece of data the game keeps, process-wide. Passes
// hand nothing to each other but these containers and globals.
//
// [SECTION] limits and fixed arrays
// [SECTION] world lists
// [SECTION] name lists and snow
// [SECTION] state flags and settings
// [SECTION] map header, screen and input
// [SECTION] followed unit, status line, timing
// [SECTION] emptying the map
// [SECTION] creation
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/fixed_array.h"
#include "core/records.h"
#include "core/world_list.h"

// [SECTION] limits and fixed arrays
constexpr int32_t ROUTE_ROW_LIMIT = 10010;  // route_table rows 0 to 10010
constexpr int32_t SNOW_LIMIT = 1000;        // snow entries 0 to 1000, 1 to 1000 used

extern int32_t decoration_capacity;
extern int32_t waypoint_capacity;
extern int32_t helicopter_distance_capacity;

extern FixedArray<float> back_decoration_x, front_decoration_x;
extern FixedArray<float> back_decoration_y, front_decoration_y;
extern FixedArray<int16_t> back_decoration_angle, front_decoration_angle;
extern FixedArray<uint8_t> back_decoration_alpha, front_decoration_alpha;
extern FixedArray<int16_t> back_decoration_image, front_decoration_image;
extern int32_t back_decoration_last, front_decoration_last;

// One decoration set: its five parallel arrays and its last used index.
struct DecorationSet {
    FixedArray<float>& x;
    FixedArray<float>& y;
    FixedArray<int16_t>& angle;
    FixedArray<uint8_t>& alpha;
    FixedArray<int16_t>& image;
    int32_t& last;
};
DecorationSet back_decorations();
DecorationSet front_decorations();

extern FixedArray<float> waypoint_x, waypoint_y;
extern FixedArray<text> waypoint_name;
extern int32_t waypoint_last;
extern FixedGrid<int8_t> waypoint_links;  // [a][b] set: a link between a and b
extern int32_t waypoint_link_count;
extern int32_t link_start_waypoint;

extern FixedGrid<float> route_table;  // row = route_id, cell k = k-th waypoint back from the goal
extern FixedArray<float> route_search_label;
extern FixedArray<int32_t> route_search_mark;
extern FixedArray<float> helicopter_distance;

// [SECTION] world lists
extern WorldList<GrenadeRecord> grenade_list;
extern WorldList<GuidedMissileRecord> guided_missile_list;
extern WorldList<LadderRecord> ladder_list;
extern WorldList<MountedGunRecord> mounted_gun_list;
extern WorldList<SoldierRecord> soldier_list;
extern WorldList<HelicopterRecord> helicopter_list;
extern WorldList<TriangleRecord> triangle_list;
extern WorldList<TerrainPieceRecord> terrain_piece_list;
extern WorldList<BulletRecord> bullet_list;
extern WorldList<ExplosionRecord> explosion_list;
extern WorldList<CorpseRecord> corpse_list;
extern WorldList<RocketRecord> rocket_list;
extern WorldList<PickupRecord> pickup_list;
extern WorldList<DormantSoldierRecord> dormant_soldier_list;
extern WorldList<SmokeRecord> smoke_list;
extern WorldList<BloodDropRecord> blood_list;

// [SECTION] name lists and snow
// Entry 0 is always empty; entries 1 to count hold the names found.
extern std::vector<text> map_file_names, save_file_names, terrain_set_names, decoration_image_names;
extern int32_t map_file_count, save_file_count, terrain_set_count, decoration_image_count;

// Exist (1001 entries) only when snow_enabled was 1 at start-up.
extern FixedArray<float> snow_x, snow_y;
extern FixedArray<int8_t> snow_size;

// [SECTION] state flags and settings
extern int32_t simulation_running;
extern int32_t editor_mode;
extern int32_t free_camera;
extern int32_t menu_state;
extern int32_t load_dialog_open, save_dialog_open, options_dialog_open;
extern uint8_t editor_page;

extern int32_t sound_enabled;
extern int32_t blood_enabled;
extern int32_t snow_enabled;
extern text graphics_dir;
extern float refresh_setting;
extern int32_t frame_time_ms;
extern float gravity;
extern float jump_speed;
extern float max_fall_speed;
extern int32_t background_top_r, background_top_g, background_top_b;
extern int32_t background_bottom_r, background_bottom_g, background_bottom_b;
extern float background_step_r, background_step_g, background_step_b;

// [SECTION] map header, screen and input
extern text map_name;
extern float scroll_x, scroll_y;  // screen = world + scroll
extern float map_width, map_height;
extern int32_t mouse_x, mouse_y;
extern text player_name;
extern text followed_unit_name;

extern int32_t screen_width, screen_height, screen_depth;
extern int32_t mouse_button;  // 0 none, 1 left held, 2 right held
// Where and when the press now held began: the pointer and frame_counter of
// the frame in which mouse_button took its value (a change from one button
// to the other starts a new press).
extern int32_t press_start_x, press_start_y, press_start_frame;
// Per button (index 1 left, 2 right): 1 while that button is held in a press
// that began on a widget of the editor or while the menu was open. Such a
// press works the interface and is no trigger pull of the player's soldier or
// helicopter until the button is released.
extern int32_t interface_press[3];
// Per button: held at the last sampling, to tell where a press began.
extern int32_t button_held_before[3];

// [SECTION] followed unit, status line, timing
extern int32_t viewer_x, viewer_y;  // soldier x + 12, y + 15; helicopter x + 128, y + 128
extern int32_t viewer_health, viewer_team, viewer_rockets, viewer_guided_missiles, viewer_grenades;
extern text viewer_kind;  // "kolo" or "helikopter"
extern int32_t viewer_found;

extern text status_message;
// The status line as a load's note left it, held against the stutter message
// until the tick count (pf::tick_count_ms) reaches status_held_until
// (core/status_note.h); empty when nothing is held.
extern text held_status_line;
extern uint32_t status_held_until;

extern int32_t frame_counter;
extern int32_t frame_start_tick;  // 0 after a state toggle and while stopped
extern int32_t frame_elapsed_ms;

// [SECTION] emptying the map
// What a map load and a new map both empty: the fifteen world lists but the
// grenades (in flight, they are the caller's choice), the waypoints with
// their links and the link begun on one, and both decoration sets. Indices
// past the arrays' end are never touched, whatever the last indices say.
void empty_map_but_grenades();

// [SECTION] creation
// Every global back to 0 or empty and every container emptied: the state
// before the start-up's first step. That takes in the values that the folders
// above keep across frames (the soldiers' requests, the last target scan and
// route search, the panels' state, the frame counter): each folder hands the
// reset of its own values to add_lasting_values_reset once, as the program
// loads, and clear_world_model runs them all.
void clear_world_model();
// Registers `reset`; gives true, so that a namespace-scope constant can make
// the call. The resets are independent of each other.
bool add_lasting_values_reset(void (*reset)());
// Every registered reset, without emptying the world: for a bench that runs
// the same frames again on the world it built.
void reset_lasting_values();
// The start-up's creation of the world model: limits, fixed arrays (zero,
// last-used indices -1), then the sixteen lists, empty.
void create_world_model();
// The settings' starting values.
void set_default_settings();
