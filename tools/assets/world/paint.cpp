/*
 * Masks are transparent canvases that shapes are drawn into. for_each_run splits a mask into
 * vertical or horizontal runs of opaque pixels and gives each pixel a position t along its run.
 * pick or rounded_factor then turns t into one of the four shades, so the three rounded painters
 * differ only in direction and colour source.
 */
#include "tools/assets/world/paint.h"

#include <algorithm>
#include <cmath>

namespace world {

Canvas make_mask(int w, int h) {
    return art::make_canvas(w, h, art::kTransparent);
}

// cut is read at the same coordinates as m, so both should share one size.
void subtract_mask(Canvas& m, const Canvas& cut) {
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (in_mask(cut, x, y)) m.at(x, y) = art::kTransparent;
}

Ramp ramp_of(Color base) {
    return {art::shade(base, 1.38f), art::shade(base, 1.17f), base, art::shade(base, 0.68f)};
}

namespace {

// These thresholds must stay equal to rounded_factor's, and the ramp factors to those of ramp_of,
// or the two rounded painters would disagree.
Color pick(const Ramp& r, float t) {
    if (t < 0.14f) return r.hi;
    if (t < 0.4f) return r.light;
    if (t < 0.78f) return r.base;
    return r.dark;
}

}  // namespace

namespace {

// Each run of mask pixels along a column (or, across, along a row) is shaded
// as a rounded surface: t runs from 0 at the run's start to 1 at its end.
float run_position(int k, int len) {
    // Runs of one or two pixels get fixed positions: len 1 gives 0.3 (light), and len 2 gives
    // light then dark. For len 10, k = 0 gives 0.05 (highlight) and k = 9 gives 0.95 (shadow).
    return len <= 2 ? (k == 0 ? 0.3f : 0.9f) : (float(k) + 0.5f) / float(len);
}

template <class Shade>
void for_each_run(const Canvas& mask, bool across, Shade shade) {
    const int lines = across ? mask.h : mask.w, length = across ? mask.w : mask.h;
    const auto inside = [&](int line, int at) {
        return across ? in_mask(mask, at, line) : in_mask(mask, line, at);
    };
    for (int line = 0; line < lines; ++line) {
        int at = 0;
        // Each run is shaded on its own, so a column crossing a hole gets two highlights.
        while (at < length) {
            if (!inside(line, at)) {
                ++at;
                continue;
            }
            const int start = at;
            while (at < length && inside(line, at)) ++at;
            const int len = at - start;
            for (int k = 0; k < len; ++k) {
                const float t = run_position(k, len);
                if (across)
                    shade(start + k, line, t);
                else
                    shade(line, start + k, t);
            }
        }
    }
}

}  // namespace

void paint_rounded(Canvas& dst, const Canvas& mask, const Ramp& r) {
    for_each_run(mask, false, [&](int x, int y, float t) { dst.set(x, y, pick(r, t)); });
}

float rounded_factor(float t) {
    if (t < 0.14f) return 1.38f;
    if (t < 0.4f) return 1.17f;
    if (t < 0.78f) return 1.0f;
    return 0.68f;
}

void paint_rounded_fn(Canvas& dst, const Canvas& mask, const std::function<Color(int, int)>& base) {
    for_each_run(mask, false, [&](int x, int y, float t) {
        dst.set(x, y, art::shade(base(x, y), rounded_factor(t)));
    });
}

void paint_rounded_x(Canvas& dst, const Canvas& mask, const Ramp& r) {
    for_each_run(mask, true, [&](int x, int y, float t) { dst.set(x, y, pick(r, t)); });
}

void paint_bevel(Canvas& dst, const Canvas& mask, const Ramp& r) {
    for (int y = 0; y < mask.h; ++y)
        for (int x = 0; x < mask.w; ++x) {
            if (!in_mask(mask, x, y)) continue;
            Color c = r.base;
            if (!in_mask(mask, x + 1, y) || !in_mask(mask, x, y + 1)) c = r.dark;
            // The light test runs after the dark one, so a pixel on both rims, such as any pixel
            // of a one-pixel-wide shape, ends up light.
            if (!in_mask(mask, x - 1, y) || !in_mask(mask, x, y - 1)) c = r.light;
            dst.at(x, y) = c;
        }
}

void paint_flat(Canvas& dst, const Canvas& mask, Color c) {
    for (int y = 0; y < mask.h; ++y)
        for (int x = 0; x < mask.w; ++x)
            if (in_mask(mask, x, y)) dst.set(x, y, c);
}

std::vector<PointF> pts(std::initializer_list<float> xy) {
    std::vector<PointF> out;
    auto it = xy.begin();
    while (it != xy.end()) {
        float x = *it++;
        // An odd count of values drops the last, unpaired one.
        if (it == xy.end()) break;
        float y = *it++;
        out.push_back({x, y});
    }
    return out;
}

void outline_on_key(Canvas& c, Color key, Color edge) {
    art::outline_shape(c, key, edge);
}

}  // namespace world
