/*
 * Lays out a strip of ground as triangles under a surface curve and stands ladders on it,
 * appending to the shared triangle and ladder lists. Each cell hangs from the curve's height at
 * its column's two edges, so every cell's top follows the curve and its sides are 40 pixels tall.
 */
#include "tools/worldgen/ground_band.h"

#include <cmath>
#include <cstdint>

#include "core/world.h"

namespace worldgen {

namespace {

void add_triangle(float x1, float y1, float x2, float y2, float x3, float y3, int material) {
    TriangleRecord* t = add_element(triangle_list);
    t->x1 = x1, t->y1 = y1, t->x2 = x2, t->y2 = y2, t->x3 = x3, t->y3 = y3;
    t->material = int8_t(material);
}

}  // namespace

float wavy_surface(float x) {
    // The first wave repeats about every 5655 pixels and the second about every 1068, so heights
    // stay within 1120 to 1880.
    return 1500 + 300 * std::sin(x / 900) + 80 * std::sin(x / 170);
}

void add_ground_band(int columns, float column_width, int rows, int (*solid)(int c, int r)) {
    for (int c = 0; c < columns; ++c) {
        const float x0 = float(c) * column_width, x1 = x0 + column_width;
        // Pond columns are 0 to 2, 37 to 39 and so on. Their upper two rows get materials 2 to 6;
        // for example, c = 38 and r = 1 give 2 + 39 % 5 = 6.
        const bool pond = c % 37 < 3;
        for (int r = 0; r < rows; ++r) {
            const float y00 = wavy_surface(x0) + float(r) * 40;
            const float y10 = wavy_surface(x1) + float(r) * 40;
            const int material = pond && r < 2 ? 2 + (c + r) % 5 : solid(c, r);
            // The cell's four corners are split along the diagonal from top right to bottom left.
            add_triangle(x0, y00, x1, y10, x0, y00 + 40, material);
            add_triangle(x1, y10, x1, y10 + 40, x0, y00 + 40, material);
        }
    }
}

void add_surface_ladders(int count, float map_width) {
    for (int i = 0; i < count; ++i) {
        LadderRecord* l = add_element(ladder_list);
        // For example, 4 ladders over 4000 pixels stand at x = 50, 1050, 2050 and 3050, and a
        // height of 380 leaves each bottom 20 pixels above the surface.
        l->x = float(i) * (map_width / float(count)) + 50;
        l->y = wavy_surface(l->x) - 400;
        l->width = 40;
        l->height = 380;
    }
}

}  // namespace worldgen
