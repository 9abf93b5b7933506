// Setting up small worlds for the mouse editing and working the mouse over
// them: the pointer is placed in a frame of its own, so the jump to a place
// is never taken for a drag.
#pragma once
#include <cstdint>

#include "core/records.h"

#include "tests/support/game_harness.h"

// Named apart from the other editor tests' helpers: they share one program.
namespace mouse_driver {

// The pointer rests at (x, y), then the button is held there for `frames`
// frames without motion and released in one more frame.
void press_still(GameHarness& game, int x, int y, int button, int frames = 1);

// The world's records, appended at the end of their lists.
TriangleRecord& add_triangle(float x1, float y1, float x2, float y2, float x3, float y3);
// Waypoint `waypoint_last + 1` at (x, y).
void add_waypoint(float x, float y, const text& name = {});
void link(int32_t a, int32_t b);

// Every "Co przesuwać:" choice off but the one given.
void allow_only(int32_t& choice);

}  // namespace mouse_driver
