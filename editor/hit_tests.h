// What lies under the mouse in the world. The mouse is a screen point; world
// boxes are turned into screen points (edge + scroll, rounded half to even)
// before the strict comparison, so a pointer on an edge is outside. These do
// not note widget boxes: they test the world, not the editor's widgets.
#pragma once
#include <cstdint>

struct WorldPoint {
    float x, y;
};

// The screen point of a world coordinate.
int32_t screen_point_x(float world_x);
int32_t screen_point_y(float world_y);
// (mouse_x - scroll_x, mouse_y - scroll_y) in floating point.
WorldPoint mouse_world_point();
// The box (left, top, width, height) in world units holds the mouse strictly.
bool box_holds_mouse(float left, float top, float width, float height);
// point_distance from the point to the mouse's world point is below radius.
bool near_mouse(float x, float y, float radius);
