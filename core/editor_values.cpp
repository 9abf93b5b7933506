/*
 * Defines the editor's values declared in the header, and clear_editor_values puts every one of
 * them back to 0 or empty. The int and float globals already hold 0 as static storage before any
 * call, so a clear gives the same numbers the program starts with. A new value must be both
 * defined here and listed in the clear, or a clear would leave it as the editor last set it.
 */
#include "core/editor_values.h"

int32_t pending_ladder_width, pending_ladder_height;
int32_t pending_pickup_kind, pending_pickup_amount;

text pending_waypoint_name;

text pending_heli_model;
int32_t pending_heli_health, pending_heli_accuracy, pending_heli_rockets;

text pending_soldier_name;
int32_t pending_soldier_health, pending_soldier_rockets;
int32_t pending_soldier_guided_flag, pending_soldier_guided_missiles;
int32_t pending_soldier_has_rifle, pending_soldier_bazooka_flag;
int32_t pending_soldier_has_machine_gun, pending_soldier_has_shotgun;
int32_t pending_soldier_has_pistol, pending_soldier_has_parachute;
int32_t pending_soldier_stand_still, pending_soldier_important;
int32_t pending_soldier_team, pending_soldier_inaccuracy;
int32_t pending_soldier_helmet, pending_soldier_backpack;

int32_t terrain_selected;
text terrain_set_name;
text terrain_info_line1, terrain_info_line2;
int32_t terrain_preview_width, terrain_preview_height;
int32_t terrain_piece_count;

float decoration_list_scroll;
int32_t decoration_selected;
int32_t pending_decoration_angle;
int32_t pending_decoration_alpha;
int32_t decoration_layer_choice;

int32_t edit_terrain, edit_waypoints, edit_helicopters, edit_soldiers, edit_triangles, edit_other;

int32_t position_taken;
int32_t edit_done_this_frame;
int32_t press_began_on_widget, editor_button_last_frame, press_first_frame;

text map_size_typed;
int32_t map_size_field, map_size_frame;
float map_size_value;
int32_t map_size_width;

void clear_editor_values() {
    pending_ladder_width = pending_ladder_height = 0;
    pending_pickup_kind = pending_pickup_amount = 0;
    pending_waypoint_name.clear();
    pending_heli_model.clear();
    pending_heli_health = pending_heli_accuracy = pending_heli_rockets = 0;
    pending_soldier_name.clear();
    // The soldier's numbers are set to 0 through a list of their addresses, so a new soldier value
    // must be added to this list as well as to the definitions above.
    for (int32_t* v :
         {&pending_soldier_health, &pending_soldier_rockets, &pending_soldier_guided_flag,
          &pending_soldier_guided_missiles, &pending_soldier_has_rifle,
          &pending_soldier_bazooka_flag, &pending_soldier_has_machine_gun,
          &pending_soldier_has_shotgun, &pending_soldier_has_pistol, &pending_soldier_has_parachute,
          &pending_soldier_stand_still, &pending_soldier_important, &pending_soldier_team,
          &pending_soldier_inaccuracy, &pending_soldier_helmet, &pending_soldier_backpack})
        *v = 0;
    terrain_selected = 0;
    terrain_set_name.clear();
    terrain_info_line1.clear();
    terrain_info_line2.clear();
    terrain_preview_width = terrain_preview_height = terrain_piece_count = 0;
    decoration_list_scroll = 0;
    decoration_selected = pending_decoration_angle = pending_decoration_alpha = 0;
    decoration_layer_choice = 0;
    edit_terrain = edit_waypoints = edit_helicopters = edit_soldiers = edit_triangles = edit_other =
        0;
    position_taken = edit_done_this_frame = 0;
    press_began_on_widget = editor_button_last_frame = press_first_frame = 0;
    // The typed text, the hovered field (0 none), its frame, value and width are cleared together,
    // so a clear drops any half-typed size.
    map_size_typed.clear();
    map_size_field = map_size_frame = map_size_width = 0;
    map_size_value = 0;
}
