// What the two button passes of the mouse editing share: the hit tests of
// the kinds that are more than a box, and the mouse movement of the frame.
#pragma once
#include <cstdint>

#include "core/records.h"

// The left button moves objects and deletes waypoints; the right button
// deletes objects, links and unlinks waypoints and welds triangle corners.
void edit_with_left_button();
void edit_with_right_button();

// The whole-pixel mouse movement of the frame.
struct MouseMovement {
    float dx, dy;
};
MouseMovement mouse_movement();

// The lowest index whose waypoint lies nearer than radius to the mouse, -1
// for none.
int32_t waypoint_near_mouse(float radius);
// The piece's box is the size of its image, not the record's width and height.
bool terrain_piece_holds_mouse(const TerrainPieceRecord& piece);
// The mouse's world point, rounded, strictly inside the rounded triangle.
bool triangle_holds_mouse(const TriangleRecord& t);
// A corner set to the mouse is marked with a disc where it now lies.
void mark_corner(float x, float y);

// Triangle corners within this distance of the mouse are taken by it.
constexpr float CORNER_RADIUS = 10.0f;
// Decorations within this distance of the mouse are taken by it.
constexpr float DECORATION_RADIUS = 10.0f;
// A waypoint's centre, deleted by the left button and unlinked by the right.
constexpr float WAYPOINT_CENTRE_RADIUS = 3.0f;
