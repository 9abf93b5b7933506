// The surface of the demo map, west to east, as spans of one material each.
// Flat ground and straight slopes are cut into cells of about 128 pixels and
// hills into cells of about 64, so every texture is shown at a similar scale.
#include <algorithm>
#include <cmath>

#include "tools/demo_map/demo_map.h"
#include "tools/demo_map/places.h"

namespace demo {

namespace {

constexpr float WIDE_CELL = 128;
constexpr float HILL_CELL = 64;

constexpr float TURF = 64;    // grass and desert sand
constexpr float GRAVEL = 48;  // stones and the river banks
constexpr float RIVERBED = 40;
constexpr float ICE_SHEET = 40;

// Appends spans from the current point eastwards.
class SurfaceBuilder {
  public:
    SurfaceBuilder(float x, float y) : x_(x), y_(y) {}

    // Straight to (to_x, to_y).
    void line(float to_x, float to_y, int8_t material, float band) {
        const int cells = std::max(1, int(std::lround((to_x - x_) / WIDE_CELL)));
        const float x0 = x_, y0 = y_;
        for (int i = 1; i <= cells; ++i) {
            const float t = float(i) / float(cells);
            add(x0 + (to_x - x0) * t, y0 + (to_y - y0) * t, material, band);
        }
    }
    void flat(float to_x, int8_t material, float band) { line(to_x, y_, material, band); }

    // A smooth hill `height` pixels high from here to to_x, back to this level.
    // Its steepest slope is pi * height / length.
    void hill(float to_x, float height, int8_t material, float band) {
        const int cells = std::max(2, int(std::lround((to_x - x_) / HILL_CELL)));
        const float x0 = x_, base = y_;
        constexpr float PI = 3.14159265f;
        for (int i = 1; i <= cells; ++i) {
            const float t = float(i) / float(cells);
            const float rise = height * 0.5f * (1 - std::cos(2 * PI * t));
            add(x0 + (to_x - x0) * t, std::round(base - rise), material, band);
        }
    }

    // A sheer drop (or rise) at the current x: the next span starts lower.
    void cliff(float to_y) { y_ = to_y; }

    Ground take() { return std::move(spans_); }

  private:
    void add(float x, float y, int8_t material, float band) {
        spans_.push_back({x_, y_, x, y, material, band});
        x_ = x;
        y_ = y;
    }
    float x_, y_;
    Ground spans_;
};

}  // namespace

Ground make_ground() {
    SurfaceBuilder s(0, GROUND);

    // The ruin, the landing zone and the hut stand on one grass plain.
    s.flat(HILL_X0, GRASS, TURF);

    // The hills: a round grassy hill, the cave's stony yard, a low knoll.
    s.hill(HILL_X1, HILL_HEIGHT, GRASS, TURF);
    s.flat(CAVE_FLAT_X1, STONES, GRAVEL);
    s.hill(KNOLL_X1, KNOLL_HEIGHT, GRASS, TURF);
    s.flat(RIVER_X0, SAND, GRAVEL);

    // The river: sandy banks (0.4) down to a stony bed under the water.
    s.line(RIVER_BED_X0, RIVER_BED, SAND, GRAVEL);
    s.flat(RIVER_BED_X1, STONES, RIVERBED);
    s.line(RIVER_X1, GROUND, SAND, GRAVEL);

    // The ridge: grass (0.34), then stones (0.4) up to the ice plateau.
    s.flat(RIDGE_FOOT_X, GRASS, TURF);
    s.line(RIDGE_SHOULDER_X, GROUND - (GROUND - RIDGE_TOP) / 2, GRASS, TURF);
    s.line(RIDGE_TOP_X, RIDGE_TOP, STONES, GRAVEL);
    s.flat(CLIFF_X, ICE, ICE_SHEET);

    // The cliff, 240 pixels of bare rock down to the camp's desert.
    s.cliff(GROUND);
    s.flat(DUNE_X0, SAND, TURF);
    s.hill(DUNE_X1, DUNE_HEIGHT, SAND, TURF);
    s.flat(RISE_X0, SAND, TURF);
    s.hill(RISE_X1, RISE_HEIGHT, STONES, GRAVEL);
    s.flat(MAP_WIDTH, SAND, TURF);
    return s.take();
}

float ground_top(const Ground& ground, float x) {
    for (const GroundSpan& s : ground)
        if (s.x0 <= x && x < s.x1) return s.y0 + (s.y1 - s.y0) * (x - s.x0) / (s.x1 - s.x0);
    return ground.empty() ? GROUND : ground.back().y1;
}

float highest_ground(const Ground& ground, float x0, float x1) {
    float top = ground_top(ground, x0);
    top = std::min(top, ground_top(ground, x1));
    for (const GroundSpan& s : ground) {
        if (s.x0 >= x0 && s.x0 <= x1) top = std::min(top, s.y0);
        if (s.x1 >= x0 && s.x1 <= x1) top = std::min(top, s.y1);
    }
    return top;
}

}  // namespace demo
