// Phases not built yet: each is removed from here when it is built.
#include "editor/editor_phases.h"

void draw_edit_handles() {}
void draw_object_counters() {}
