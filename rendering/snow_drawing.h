// The falling snow: 1000 flakes that fall through the view and are recycled
// around it.
#pragma once

// Moves (while the world runs), spins, draws and recycles every flake, in its
// own quad batch; only while snow_enabled is 1.
void update_and_draw_snow();
// For the tests and benches: each flake drawn on its own, turning its kind's
// quad, in the flakes' order (the grouped drawing must give the same picture).
extern bool snow_drawn_flake_by_flake;
