// Spreading the 1000 snowflakes around the view.
#pragma once

// Creates the snow arrays and places the flakes from -screen to +screen
// around the view (start-up).
void seed_snow_at_start_up();
// Places the flakes anew from -half a screen to 1.5 screens around the view,
// with kinds 1 to 10 (switching the editor off).
void spread_snow_around_view();
// As spread_snow_around_view, with the small kinds 1 to 6 (after a quick load).
void spread_snow_after_quick_load();

// The view (scroll_x, scroll_y) around which the flakes were last placed or
// drawn; each of the functions above sets it to the current view.
extern float snow_view_x, snow_view_y;
