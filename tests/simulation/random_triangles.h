// Random triangles for the tests that hold the triangle grid against the
// plain walk over every triangle: whole, half and quarter pixels around a
// centre that may lie far from the origin (for the rounding of large values),
// and, by a kind table each test chooses, the shapes that hit the boundaries.
// The same seed and table give the same triangles and the same draws.
#pragma once
#include <random>
#include <span>

enum class TriangleKind {
    Huge,       // corners up to 4000 apart
    FewPixels,  // corners up to 3 apart, where the rounding decides
    Plain,      // corners up to 150 apart
    // Plain ones, then made so:
    TwoCornersInOnePlace,
    CornersOnALine,
    Thin,
    LevelAndUprightSides,  // as maps are drawn
    CornerBeyondInt32,     // a corner no int32 holds, or none at all
};

class RandomTriangles {
  public:
    RandomTriangles(float centre, unsigned seed) : centre_(centre), rng_(seed) {}

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    // Within +-spread of the centre.
    float coordinate(float spread);
    // No number, infinite, or beyond an int32.
    float odd();
    // `count` triangles added to triangle_list, centred within +-spread_x by
    // +-spread_y of the centre, each of a kind drawn from `kinds` (one entry
    // a chance), of any material from 0 to 12.
    void add_triangles(int count, float spread_x, float spread_y,
                       std::span<const TriangleKind> kinds);

  private:
    void add_random_triangle(float spread_x, float spread_y, std::span<const TriangleKind> kinds);

    float centre_;
    std::mt19937 rng_;
};
