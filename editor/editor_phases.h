// The phases of the editor's frame and the pages it runs. Each takes nothing
// and returns nothing: the editor works on the world's globals directly.
#pragma once
#include <cstdint>

// [SECTION] overlay
// The handles of the kinds ticked under "Co przesuwać:" and the waypoint
// links with their lengths; drawn from the state of the previous frame.
void draw_edit_handles();
// The six object counts at the top right.
void draw_object_counters();

// [SECTION] mouse editing, while the world is stopped
void edit_with_mouse();
// The "Co przesuwać:" check circles at the bottom left.
void run_move_choices();

// [SECTION] menu bar
void draw_editor_menu_bar();
void handle_editor_menu_bar();

// [SECTION] pages, by their number in the menu bar
void run_map_page();            // 1 " Mapa "
void run_terrain_page();        // 2 " Teren "
void run_triangle_page();       // 3 " Trójkąt "
void run_soldier_page();        // 4 " Żołnierz "
void run_helicopter_page();     // 5 " Helikopter "
void run_waypoint_page();       // 6 " Waypoint "
void run_other_objects_page();  // 7 " Inne "
void run_decoration_page();     // 8 " Ozdobki "
