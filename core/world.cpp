/*
 * Holds the game's shared state as globals: fixed arrays for decorations, waypoints, routes and
 * snow, one WorldList per kind of object, file-name lists, settings, screen and input state, the
 * followed unit's readout, the status line and frame timing. create_world_model sizes the arrays
 * and empties the lists, and set_default_settings fills the starting settings.
 * empty_map_but_grenades empties one map's content in place, while clear_world_model resets every
 * global here, destroys the arrays and runs each registered lasting-values reset.
 */
#include "core/world.h"

#include "core/editor_values.h"
#include "core/snow.h"
#include "core/texts.h"

// [SECTION] limits and fixed arrays
int32_t decoration_capacity, waypoint_capacity, helicopter_distance_capacity;

// Each decoration layer keeps one array per property, all sized decoration_capacity by
// create_world_model; entry i of every array describes decoration i.
FixedArray<float> back_decoration_x, front_decoration_x;
FixedArray<float> back_decoration_y, front_decoration_y;
FixedArray<int16_t> back_decoration_angle, front_decoration_angle;
FixedArray<uint8_t> back_decoration_alpha, front_decoration_alpha;
FixedArray<int16_t> back_decoration_image, front_decoration_image;
// Index of the layer's last used decoration; create_world_model starts it at -1, as
// clear_decoration_set also leaves it, and with -1 no entry is in use.
int32_t back_decoration_last, front_decoration_last;

// Bundles the back layer's five arrays and its last index so that code such as
// clear_decoration_set can treat both layers alike.
DecorationSet back_decorations() {
    return {back_decoration_x,     back_decoration_y,     back_decoration_angle,
            back_decoration_alpha, back_decoration_image, back_decoration_last};
}
DecorationSet front_decorations() {
    return {front_decoration_x,     front_decoration_y,     front_decoration_angle,
            front_decoration_alpha, front_decoration_image, front_decoration_last};
}

FixedArray<float> waypoint_x, waypoint_y;
FixedArray<text> waypoint_name;
int32_t waypoint_last;
// A square of waypoint_capacity + 1 rows and columns, read as at(a, b); empty_map_but_grenades
// zeroes only the part up to waypoint_last.
FixedGrid<int8_t> waypoint_links;
int32_t waypoint_link_count;
// -1 means no link has been begun; it is set so on creation and whenever a map is emptied.
int32_t link_start_waypoint;

// ROUTE_ROW_LIMIT + 1 rows by waypoint_capacity + 1 columns, made in create_world_model.
FixedGrid<float> route_table;
FixedArray<float> route_search_label;
FixedArray<int32_t> route_search_mark;
FixedArray<float> helicopter_distance;

// [SECTION] world lists
WorldList<GrenadeRecord> grenade_list;
WorldList<GuidedMissileRecord> guided_missile_list;
WorldList<LadderRecord> ladder_list;
WorldList<MountedGunRecord> mounted_gun_list;
WorldList<SoldierRecord> soldier_list;
WorldList<HelicopterRecord> helicopter_list;
WorldList<TriangleRecord> triangle_list;
WorldList<TerrainPieceRecord> terrain_piece_list;
WorldList<BulletRecord> bullet_list;
WorldList<ExplosionRecord> explosion_list;
WorldList<CorpseRecord> corpse_list;
WorldList<RocketRecord> rocket_list;
WorldList<PickupRecord> pickup_list;
WorldList<DormantSoldierRecord> dormant_soldier_list;
WorldList<SmokeRecord> smoke_list;
WorldList<BloodDropRecord> blood_list;

// [SECTION] name lists and snow
std::vector<text> map_file_names, save_file_names, terrain_set_names, decoration_image_names;
int32_t map_file_count, save_file_count, terrain_set_count, decoration_image_count;

// The snow arrays are left out of create_world_model: seed_snow_at_start_up creates them, while
// clear_world_model destroys them with the rest.
FixedArray<float> snow_x, snow_y;
FixedArray<int8_t> snow_size;

// [SECTION] state flags and settings
int32_t simulation_running;
int32_t editor_mode;
int32_t free_camera;
int32_t menu_state;
int32_t load_dialog_open, save_dialog_open, options_dialog_open;
uint8_t editor_page;

int32_t sound_enabled;
int32_t blood_enabled;
int32_t snow_enabled;
text graphics_dir;
float refresh_setting;
int32_t frame_time_ms;
float gravity;
float jump_speed;
float max_fall_speed;
int32_t background_top_r, background_top_g, background_top_b;
int32_t background_bottom_r, background_bottom_g, background_bottom_b;
float background_step_r, background_step_g, background_step_b;

// [SECTION] map header, screen and input
text map_name;
float scroll_x, scroll_y;
float map_width, map_height;
int32_t mouse_x, mouse_y;
text player_name;
text followed_unit_name;

int32_t screen_width, screen_height, screen_depth;
int32_t mouse_button;
int32_t press_start_x, press_start_y, press_start_frame;
int32_t interface_press[3];
int32_t button_held_before[3];

// [SECTION] followed unit, status line, timing
int32_t viewer_x, viewer_y;
int32_t viewer_health, viewer_team, viewer_rockets, viewer_guided_missiles, viewer_grenades;
text viewer_kind;
int32_t viewer_found;

text status_message;
// The hold kept by core/status_note.cpp; clear_world_model empties both, so no hold outlives a
// reset.
text held_status_line;
uint32_t status_held_until;

int32_t frame_counter;
int32_t frame_start_tick;
int32_t frame_elapsed_ms;

// [SECTION] emptying the map
namespace {

void clear_decoration_set(DecorationSet set) {
    // Clears entries 0 to last, never past decoration_capacity; with last 4 five entries are
    // zeroed, with last -1 none.
    for (int32_t i = 0; i <= set.last && i <= decoration_capacity; ++i) {
        set.x[i] = 0;
        set.y[i] = 0;
        set.angle[i] = 0;
        set.image[i] = 0;
        set.alpha[i] = 0;
    }
    set.last = -1;
}

}  // namespace

// Empties one map's content: every world list but grenade_list, the waypoints with their links,
// and both decoration layers. The arrays keep their size, so create_world_model must have run
// first.
void empty_map_but_grenades() {
    clear_list(soldier_list);
    clear_list(dormant_soldier_list);
    clear_list(bullet_list);
    clear_list(explosion_list);
    clear_list(corpse_list);
    clear_list(rocket_list);
    clear_list(pickup_list);
    clear_list(smoke_list);
    clear_list(blood_list);
    clear_list(helicopter_list);
    clear_list(terrain_piece_list);
    clear_list(triangle_list);
    clear_list(mounted_gun_list);
    clear_list(ladder_list);
    clear_list(guided_missile_list);
    // Only the used square is zeroed, bounded by the capacity as well: with waypoint_last 2 that
    // is the 3 by 3 corner of 9 links.
    for (int32_t a = 0; a <= waypoint_last && a <= waypoint_capacity; ++a)
        for (int32_t b = 0; b <= waypoint_last && b <= waypoint_capacity; ++b)
            waypoint_links.at(a, b) = 0;
    waypoint_last = -1;
    // A link begun on a waypoint of the old map must not end on one of the
    // new map that took its index.
    link_start_waypoint = -1;
    clear_decoration_set(back_decorations());
    clear_decoration_set(front_decorations());
}

// [SECTION] creation
namespace {

// Calls clear on each list in turn through a fold expression; destroy_arrays below does the same
// with destroy.
template <class... Lists>
void clear_lists(Lists&... lists) {
    (lists.clear(), ...);
}

void clear_all_lists() {
    clear_lists(grenade_list, guided_missile_list, ladder_list, mounted_gun_list, soldier_list,
                helicopter_list, triangle_list, terrain_piece_list, bullet_list, explosion_list,
                corpse_list, rocket_list, pickup_list, dormant_soldier_list, smoke_list,
                blood_list);
}

template <class... Arrays>
void destroy_arrays(Arrays&... arrays) {
    (arrays.destroy(), ...);
}

// Filled while the program loads, before main: made on first use.
std::vector<void (*)()>& lasting_values_resets() {
    // Built on the first call, so a reset registered from another file's static initialiser finds
    // the vector ready whatever order the files initialise in.
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

// The constant true lets a call serve as a static variable's initialiser, and so register before
// main.
bool add_lasting_values_reset(void (*reset)()) {
    lasting_values_resets().push_back(reset);
    return true;
}

// Runs the resets in the order they were added; one added twice runs twice.
void reset_lasting_values() {
    for (void (*reset)() : lasting_values_resets()) reset();
}

// Returns every global here to zero or empty and destroys all fixed arrays, snow included; the
// capacities fall to 0, so create_world_model must run again before the arrays are used.
void clear_world_model() {
    decoration_capacity = waypoint_capacity = helicopter_distance_capacity = 0;
    destroy_arrays(back_decoration_x, front_decoration_x, back_decoration_y, front_decoration_y,
                   back_decoration_angle, front_decoration_angle, back_decoration_alpha,
                   front_decoration_alpha, back_decoration_image, front_decoration_image,
                   waypoint_x, waypoint_y, waypoint_name, waypoint_links, route_table,
                   route_search_label, route_search_mark, helicopter_distance, snow_x, snow_y,
                   snow_size);
    back_decoration_last = front_decoration_last = 0;
    waypoint_last = waypoint_link_count = link_start_waypoint = 0;
    clear_all_lists();

    map_file_names.clear();
    save_file_names.clear();
    terrain_set_names.clear();
    decoration_image_names.clear();
    map_file_count = save_file_count = terrain_set_count = decoration_image_count = 0;

    simulation_running = editor_mode = free_camera = menu_state = 0;
    load_dialog_open = save_dialog_open = options_dialog_open = 0;
    editor_page = EDITOR_PAGE_NONE;

    sound_enabled = blood_enabled = snow_enabled = 0;
    graphics_dir.clear();
    refresh_setting = 0;
    frame_time_ms = 0;
    gravity = jump_speed = max_fall_speed = 0;
    background_top_r = background_top_g = background_top_b = 0;
    background_bottom_r = background_bottom_g = background_bottom_b = 0;
    background_step_r = background_step_g = background_step_b = 0;

    map_name.clear();
    scroll_x = scroll_y = 0;
    map_width = map_height = 0;
    mouse_x = mouse_y = 0;
    player_name.clear();
    followed_unit_name.clear();
    screen_width = screen_height = screen_depth = 0;
    mouse_button = 0;
    press_start_x = press_start_y = press_start_frame = 0;
    for (int b = 0; b < 3; ++b) interface_press[b] = button_held_before[b] = 0;

    viewer_x = viewer_y = 0;
    viewer_health = viewer_team = viewer_rockets = viewer_guided_missiles = viewer_grenades = 0;
    viewer_kind.clear();
    viewer_found = 0;
    status_message.clear();
    held_status_line.clear();
    status_held_until = 0;
    frame_counter = frame_start_tick = frame_elapsed_ms = 0;
    snow_view_x = snow_view_y = 0;
    // Editor values are cleared, then the registered resets run, last of all.
    clear_editor_values();
    reset_lasting_values();
}

// Sizes every fixed array but the snow at 1000 entries and starts the decorations and waypoints
// empty, with -1 as their last index and as the link start.
void create_world_model() {
    decoration_capacity = 1000;
    waypoint_capacity = 1000;
    helicopter_distance_capacity = 1000;

    for (auto* a :
         {&back_decoration_x, &front_decoration_x, &back_decoration_y, &front_decoration_y})
        a->create(decoration_capacity);
    back_decoration_angle.create(decoration_capacity);
    front_decoration_angle.create(decoration_capacity);
    back_decoration_alpha.create(decoration_capacity);
    front_decoration_alpha.create(decoration_capacity);
    back_decoration_image.create(decoration_capacity);
    front_decoration_image.create(decoration_capacity);
    back_decoration_last = -1;
    front_decoration_last = -1;

    // Both grids take one more column than waypoint_capacity, so 1000 gives 1001; the link grid
    // gets one more row too.
    route_table.create(ROUTE_ROW_LIMIT + 1, waypoint_capacity + 1);
    helicopter_distance.create(helicopter_distance_capacity);
    waypoint_x.create(waypoint_capacity);
    waypoint_y.create(waypoint_capacity);
    waypoint_name.create(waypoint_capacity);
    waypoint_links.create(waypoint_capacity + 1, waypoint_capacity + 1);
    waypoint_link_count = 0;
    route_search_label.create(waypoint_capacity);
    route_search_mark.create(waypoint_capacity);
    waypoint_last = -1;
    link_start_waypoint = -1;

    // clear_all_lists covers all sixteen lists, grenades included, unlike empty_map_but_grenades.
    clear_all_lists();
}

// Sets the starting settings, view and names; sound_enabled, the screen size and the other globals
// are not touched and keep what they held.
void set_default_settings() {
    blood_enabled = 1;
    graphics_dir = "grafa\\";
    simulation_running = 1;
    editor_mode = 0;
    free_camera = 0;
    refresh_setting = 0.0f;
    frame_time_ms = 20;
    gravity = 0.25f;
    jump_speed = 5.0f;
    max_fall_speed = 6.0f;
    scroll_x = 0.0f;
    scroll_y = 0.0f;
    // The default map is 100000 wide but only 1000 high.
    map_width = 100000.0f;
    map_height = 1000.0f;
    map_name = "desant";
    player_name = "Varnel";
    followed_unit_name = "Varnel";
    snow_enabled = 1;
}
