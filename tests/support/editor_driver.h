// Driving the map editor as a map maker does: F2, the menu bar, the page
// widgets and the mouse over the world, through the real frames.
#pragma once
#include <cstdint>

#include "core/records.h"

#include "tests/support/game_harness.h"
#include "tests/support/menu_driver.h"

// A game on an empty world: no map, the world running, the view at (0, 0).
// The harness starts the shipped assets as every game test does.
void empty_the_world();

// F2 (editor on); with stop, "* Stop" is pressed too. The mouse ends over
// nothing and released.
void open_editor(GameHarness& game, bool stop = true);
// Presses the menu bar button of page n (1 to 9) for one frame.
void choose_page(GameHarness& game, int page);
// The box of a menu bar button: pages 1 to 9, 10 "* Stop", 11 "Start *".
LabelBox menu_bar_button(int index);
// A frame with the pointer at (x, y) and the button held (1 left, 2 right),
// then a frame released. The pointer stays where it was put.
void press_at(GameHarness& game, int x, int y, int button = 1);
// Holds the button over the box for `frames` frames, then releases it.
void hold_on(GameHarness& game, const LabelBox& box, int frames, int button = 1);
// Moves the pointer by (dx, dy) in one frame with the button held: the
// platform measures the movement as the frame's mouse delta.
void drag_by(GameHarness& game, int dx, int dy, int button = 1);
// The screen point of a world point at the current scroll.
int screen_x_of(float world_x);
int screen_y_of(float world_y);
