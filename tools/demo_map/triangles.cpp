// Triangles of the ground and the water. Every cell of the surface is a
// quadrilateral split along its diagonal from the top right to the bottom
// left into two triangles whose corner order shows the two halves of the
// texture side by side, so each cell carries the whole texture once:
//   (top left, top right, bottom left), clockwise on the screen: the
//   texture's upper-left half, its corner (0, 0) at the top left;
//   (bottom right, top right, bottom left), counter-clockwise: the
//   lower-right half, its corner (1, 1) at the bottom right.
// Neighbouring cells share their corners, so the ground has no gaps.
#include "core/world.h"

#include "tools/demo_map/demo_map.h"
#include "tools/demo_map/places.h"

namespace demo {

namespace {

struct Point {
    float x, y;
};

void add_triangle(Point a, Point b, Point c, int8_t material) {
    TriangleRecord* t = add_element(triangle_list);
    t->x1 = a.x, t->y1 = a.y;
    t->x2 = b.x, t->y2 = b.y;
    t->x3 = c.x, t->y3 = c.y;
    t->material = material;
}

// A cell with vertical left and right sides. A side of zero length leaves
// one triangle (the other would be a line and show nothing).
void add_cell(Point top_left, Point top_right, Point bottom_right, Point bottom_left,
              int8_t material) {
    if (bottom_left.y > top_left.y) add_triangle(top_left, top_right, bottom_left, material);
    if (bottom_right.y > top_right.y) add_triangle(bottom_right, top_right, bottom_left, material);
}

}  // namespace

void add_ground_triangles(const Ground& ground) {
    for (const GroundSpan& s : ground) {
        const Point top_left{s.x0, s.y0}, top_right{s.x1, s.y1};
        const Point band_left{s.x0, s.y0 + s.band_depth}, band_right{s.x1, s.y1 + s.band_depth};
        add_cell(top_left, top_right, band_right, band_left, s.material);
        // The bedrock down to the map's bottom edge, which is ground as well.
        add_cell(band_left, band_right, {s.x1, MAP_HEIGHT}, {s.x0, MAP_HEIGHT}, ROCK);
    }
}

// A rock shelf on the cave outcrop's west shoulder, level with its crown's
// edge: the shoulder itself is too steep to walk up from the ladder's top.
// It overhangs the tunnel mouth high enough for anyone walking or jumping
// into the tunnel.
void add_cave_ledge(const Pieces& p) {
    const float x0 = p.cave.x + CAVE_LEDGE_WEST, x1 = p.cave.x + CAVE_LEDGE_EAST;
    const float top = p.cave.y + CAVE_LEDGE_TOP;
    add_triangle({x0, top}, {x1, top}, {x0, top + 16}, ROCK);
    add_triangle({p.cave.x + 60, top + 48}, {x1, top}, {x0, top + 16}, ROCK);
}

// The river: between the water level and the ground below it. Cells take the
// five water frames in turn so that the surface does not ripple in step.
void add_water(const Ground& ground) {
    int8_t frame = WATER_FIRST;
    auto next_frame = [&] {
        const int8_t f = frame;
        frame = frame == WATER_LAST ? WATER_FIRST : int8_t(frame + 1);
        return f;
    };
    for (const GroundSpan& s : ground) {
        if (s.x1 <= RIVER_X0 || s.x0 >= RIVER_X1) continue;
        const bool left_wet = s.y0 > WATER_LEVEL, right_wet = s.y1 > WATER_LEVEL;
        if (!left_wet && !right_wet) continue;
        // Where the bank meets the water level.
        const float shore = s.x0 + (s.x1 - s.x0) * (WATER_LEVEL - s.y0) / (s.y1 - s.y0);
        if (left_wet && right_wet) {
            add_cell({s.x0, WATER_LEVEL}, {s.x1, WATER_LEVEL}, {s.x1, s.y1}, {s.x0, s.y0},
                     next_frame());
        } else if (right_wet) {  // the west bank going under
            add_cell({shore, WATER_LEVEL}, {s.x1, WATER_LEVEL}, {s.x1, s.y1}, {shore, WATER_LEVEL},
                     next_frame());
        } else {  // the east bank coming out
            add_cell({s.x0, WATER_LEVEL}, {shore, WATER_LEVEL}, {shore, WATER_LEVEL}, {s.x0, s.y0},
                     next_frame());
        }
    }
}

}  // namespace demo
