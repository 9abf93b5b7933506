/*
 * RandomTriangles draws from one mt19937 in a fixed order: the centre, the kind, six corner values
 * and then any reshaping values. The same seed and kind table therefore give the same triangles.
 * Corners are spread by tie_coordinate around a centre within the spread of centre_, then reshaped
 * by kind. Each triangle goes to add_triangle with a material from 0 to 12.
 */
#include "tests/simulation/random_triangles.h"

#include <limits>

#include "tests/simulation/soldier_world.h"

#include "tools/worldgen/tie_coordinate.h"

float RandomTriangles::coordinate(float spread) {
    return centre_ + worldgen::tie_coordinate(rng_, -spread, spread);
}

float RandomTriangles::odd() {
    const float values[] = {std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(), 1.0e12f, -3.0e9f};
    // Returns one of the four values, each equally likely.
    return values[pick(0, 3)];
}

void RandomTriangles::add_triangles(int count, float spread_x, float spread_y,
                                    std::span<const TriangleKind> kinds) {
    for (int i = 0; i < count; ++i) add_random_triangle(spread_x, spread_y, kinds);
}

void RandomTriangles::add_random_triangle(float spread_x, float spread_y,
                                          std::span<const TriangleKind> kinds) {
    const float cx = coordinate(spread_x), cy = coordinate(spread_y);
    // Each table entry is equally likely, so listing a kind twice doubles its chance.
    const TriangleKind kind = kinds[size_t(pick(0, int(kinds.size()) - 1))];
    const float size = kind == TriangleKind::Huge        ? 4000
                       : kind == TriangleKind::FewPixels ? 3
                                                         : 150;
    const auto near = [&](float v) { return v + worldgen::tie_coordinate(rng_, -size, size); };
    // The init-declarators run left to right, so the draws come in the order x1, y1, x2, y2, x3,
    // y3.
    float x1 = near(cx), y1 = near(cy), x2 = near(cx), y2 = near(cy), x3 = near(cx), y3 = near(cy);
    switch (kind) {
        case TriangleKind::TwoCornersInOnePlace:
            x3 = x1, y3 = y1;
            break;
        case TriangleKind::CornersOnALine:
            // Mirrors corner 1 through corner 2: for example, (0,0) and (10,5) give a third corner
            // at (20,10) on the same line.
            x3 = x2 + (x2 - x1), y3 = y2 + (y2 - y1);
            break;
        case TriangleKind::Thin:
            x3 = x2 + 1, y3 = y2;
            break;
        case TriangleKind::LevelAndUprightSides:
            // Gives a right angle at corner 1, with sides of 10 to 300 pixels.
            x2 = x1 + float(pick(10, 300)), y2 = y1;
            x3 = x1, y3 = y1 + float(pick(10, 300));
            break;
        case TriangleKind::CornerBeyondInt32:
            (pick(0, 1) ? x2 : y3) = odd();
            break;
        default:
            break;
    }
    add_triangle(x1, y1, x2, y2, x3, y3, pick(0, 12));
}
