// A view held at a fixed scroll for the drawing tests: scenes are laid out in
// screen positions, and the records they add hold the world positions under
// them, so a check names the pixel it looks at.
#pragma once

#include "core/records.h"

struct ScreenView {
    float scroll_x, scroll_y;

    constexpr float world_x(float screen_x) const { return screen_x - scroll_x; }
    constexpr float world_y(float screen_y) const { return screen_y - scroll_y; }

    // The world stopped, no snow, the view at (scroll_x, scroll_y).
    void hold() const;

    // Records at screen positions, appended to their lists.
    TriangleRecord& add_triangle(float x1, float y1, float x2, float y2, float x3, float y3,
                                 int material) const;
    LadderRecord& add_ladder(float x, float y, float width, float height) const;
    // A soldier whose top-left corner is at the screen position, at full
    // health and important, so that nothing makes him dormant.
    SoldierRecord& add_soldier(float x, float y, const char* name) const;
};
