// The units: helicopters and soldiers in the world's main quad batch, and the
// soldiers' name labels in their own 2D drawing.
#pragma once

// Inside the main batch, after the guided missiles.
void draw_helicopters();
// Inside the main batch, after the helicopters.
void draw_soldiers();
// After the front decorations, before the terrain pieces' front layers.
void draw_soldier_names();
