// The units' line of sight: blocked by every triangle of triangle_list, of
// any material (water too), with its corners rounded; terrain pieces never
// block it. The soldier and the helicopter targeting use it.
#pragma once
#include <cstdint>

// 1 when the last test found a triangle across the segment, else 0.
extern int32_t sight_blocked;

// How the test finds the triangles (SearchMethods::sight_lines,
// simulation/search_methods.h). The game's way looks only at those near the
// segment, through the triangle grid; the plain way walks the whole list.
// Both give the same answer and leave the last triangle current, as a walk
// does.

// Brings the triangle grid up to date; before the tests of a pass.
void prepare_sight_lines();
// Sets sight_blocked for the segment (ax, ay)-(bx, by) and gives true when
// the sight is free.
bool sight_is_free(int32_t ax, int32_t ay, int32_t bx, int32_t by);
// What sight_is_free leaves for a segment whose answer was found before (on
// another thread, with any_triangle_crosses): sight_blocked and the list.
void take_sight_answer(bool free);
