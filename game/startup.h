// The start-up: from the process's first moment to the first frame.
#pragma once

// Runs every step of the start-up. False when the program ended during it
// (a platform service failed to open; its box was shown).
bool start_up();
// The start-up map, "mapy\demo"; a missing file leaves the world empty.
void start_up_map_load();
