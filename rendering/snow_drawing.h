// The falling snow: 1000 flakes that fall through the view and are recycled
// around it.
#pragma once

// Moves (while the world runs), spins, draws and recycles every flake, in its
// own quad batch; only while snow_enabled is 1.
void update_and_draw_snow();
