// Painting helpers on top of the shared canvas: shapes are first drawn as
// masks (any opaque pixel of a Canvas counts), then filled with shaded
// material ramps lit from the top-left, so that every object of the world has
// the same light and the same two or three shades per material.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "tools/assets/common/canvas.h"

namespace world {

using art::Canvas;
using art::Color;
using art::PointF;

// A mask is a canvas of the same size whose opaque pixels mark the shape.
Canvas make_mask(int w, int h);
inline bool in_mask(const Canvas& m, int x, int y) {
    return m.get(x, y).a != 0;
}
constexpr Color kOn = art::rgb(255, 255, 255);
// Clears (makes transparent) the pixels of `cut` in `m`.
void subtract_mask(Canvas& m, const Canvas& cut);

// Four shades of one material: highlight, light, base, shadow.
struct Ramp {
    Color hi, light, base, dark;
};
Ramp ramp_of(Color base);

// Rounded fill: each vertical run of the mask is shaded from its top
// (highlight) to its bottom (shadow), like a lit cylinder lying on its side.
void paint_rounded(Canvas& dst, const Canvas& mask, const Ramp& r);
// Rounded fill whose base colour varies per pixel (camouflage, wood grain);
// the shade factors of ramp_of are applied to it.
void paint_rounded_fn(Canvas& dst, const Canvas& mask, const std::function<Color(int, int)>& base);
// The shade factor of a run position t in [0, 1) (top lit, bottom dark).
float rounded_factor(float t);
// The same across horizontal runs: left lit, right in shadow (posts, trunks).
void paint_rounded_x(Canvas& dst, const Canvas& mask, const Ramp& r);
// Flat fill with a one-pixel lit top-left rim and a shadowed bottom-right rim.
void paint_bevel(Canvas& dst, const Canvas& mask, const Ramp& r);
void paint_flat(Canvas& dst, const Canvas& mask, Color c);

// Polygon convenience with integer-ish literals.
std::vector<PointF> pts(std::initializer_list<float> xy);

// Outline on the key colour around everything drawn (one pixel, 4-way).
void outline_on_key(Canvas& c, Color key, Color edge);

}  // namespace world
