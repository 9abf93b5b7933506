// The map editor's values that live with the world: what each page's next
// " Dodaj " gives a new object, which kinds the mouse may edit, and the
// editor's working flags. The world drawing reads some of them (the preview
// of the next decoration), so they sit here rather than in the editor.
// They start at 0 or empty and only the editor's widgets change them; map
// loads, " Nowa mapa " and leaving the editor keep them.
#pragma once
#include <cstdint>

#include "core/records.h"

// [SECTION] pending values of the pages
extern int32_t pending_ladder_width, pending_ladder_height;
extern int32_t pending_pickup_kind, pending_pickup_amount;

extern text pending_waypoint_name;

extern text pending_heli_model;
extern int32_t pending_heli_health, pending_heli_accuracy, pending_heli_rockets;

extern text pending_soldier_name;
extern int32_t pending_soldier_health, pending_soldier_rockets;
extern int32_t pending_soldier_guided_flag, pending_soldier_guided_missiles;
extern int32_t pending_soldier_has_rifle, pending_soldier_bazooka_flag;
extern int32_t pending_soldier_has_machine_gun, pending_soldier_has_shotgun;
extern int32_t pending_soldier_has_pistol, pending_soldier_has_parachute;
extern int32_t pending_soldier_stand_still, pending_soldier_important;
extern int32_t pending_soldier_team, pending_soldier_inaccuracy;
extern int32_t pending_soldier_helmet, pending_soldier_backpack;

// The terrain page: the chosen set (0 none) and what its "info.ini" said.
extern int32_t terrain_selected;
extern text terrain_set_name;
extern text terrain_info_line1, terrain_info_line2;
extern int32_t terrain_preview_width, terrain_preview_height;
extern int32_t terrain_piece_count;

// The decoration page: the chosen image (0 none), the next decoration's
// angle (degrees, 0 to 360) and opacity (0 to 250), and its layer (0 behind
// the figures, 1 in front).
extern float decoration_list_scroll;
extern int32_t decoration_selected;
extern int32_t pending_decoration_angle;
extern int32_t pending_decoration_alpha;
extern int32_t decoration_layer_choice;

// [SECTION] what the mouse may edit ("Co przesuwać:")
extern int32_t edit_terrain, edit_waypoints, edit_helicopters, edit_soldiers, edit_triangles,
    edit_other;

// [SECTION] working state
extern int32_t position_taken;            // the add rule's flag
extern int32_t edit_done_this_frame;      // a mouse edit took place in this button's pass
extern int32_t press_began_on_widget;     // the button held began its press over a widget
extern int32_t editor_button_last_frame;  // mouse_button in the editor's previous frame
extern int32_t press_first_frame;         // 1 in the editor's first frame of the press held

// [SECTION] the map page's size field under the mouse
// A size field keeps what is typed into it while the mouse stays over it, so
// that its text may pass through values that are no map size (the empty
// text, a lone digit) on the way to one. Only a valid size is stored.
extern text map_size_typed;     // the text typed so far
extern int32_t map_size_field;  // 0 none, 1 " x:", 2 " y:"
extern int32_t map_size_frame;  // frame_counter of the field's last hovered frame
extern float map_size_value;    // the size as that frame left it
extern int32_t map_size_width;  // the widest label drawn since the mouse arrived

// Everything above back to 0 or empty.
void clear_editor_values();
