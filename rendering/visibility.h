// What the drawing passes share about whether an object is drawn at all:
// culling against the screen widened by a margin, and hiding of what the
// terrain triangles block from the followed unit's point of view.
#pragma once
#include <cstdint>

#include "core/sight_lines.h"

// Culling margins around the screen, in pixels, by pass. Soldiers use one
// screen across and down (in_view_margin with screen_width, screen_height).
constexpr float DECORATION_MARGIN = 512;
constexpr float HELICOPTER_MARGIN = 300;
// Rockets, smoke, pickups, corpses, bullets, blood and soldier names.
constexpr float EFFECT_MARGIN = 100;
constexpr float GUIDED_MISSILE_MARGIN = 64;

// True when the world point (x, y), moved to the screen and not rounded, lies
// inside the screen widened by the margins; all four bounds are included.
bool in_view_margin(float x, float y, float margin_x, float margin_y);
inline bool in_view_margin(float x, float y, float margin) {
    return in_view_margin(x, y, margin, margin);
}
// True when the width x height box at the world point overlaps the screen;
// all four comparisons strict (explosions: 64 x 64).
bool box_in_view(float x, float y, float width, float height);

// A test point on an object, world coordinates; rounded when tested.
struct SightPoint {
    float x, y;
};
// The segment from a whole-pixel point to a world point, rounded.
SightLine sight_line(int32_t from_x, int32_t from_y, float to_x, float to_y);

// Rebuilds the triangle grid that the hiding tests use. draw_world calls it
// first thing, so the tests of one frame see the triangles of that frame;
// anyone testing outside draw_world calls it after changing the triangles.
void prepare_line_of_sight();

// The hiding tests, true only while viewer_found is 1. Every triangle of
// triangle_list counts, of any material, with its corners rounded.
// One segment, from the viewer point to (x, y): hidden when any triangle
// crosses it.
bool hidden_by_triangles(float x, float y);
// Four segments from the viewer point to the four points: hidden when one
// triangle crosses all four (four different blockers do not hide).
bool hidden_by_triangles(const SightPoint (&points)[4]);
// The same rule for any four segments (rockets look from four points around
// the viewer).
bool hidden_by_triangles(const SightLine (&lines)[4]);
