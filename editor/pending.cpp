// Phases not built yet: each is removed from here when it is built.
#include "editor/editor_phases.h"

void edit_with_mouse() {}
void run_move_choices() {}
void run_map_page() {}
void run_terrain_page() {}
void run_triangle_page() {}
void run_soldier_page() {}
void run_helicopter_page() {}
void run_waypoint_page() {}
void run_other_objects_page() {}
void run_decoration_page() {}
