/*
 * Implements the shared painting helpers. Each shape call subtracts the layer's offset, turning
 * soldier coordinates into canvas pixels. `paint` first rings a mask with the outline colour and
 * then shades it by its rim neighbours. `keyed` turns empty pixels into the magenta key. `add` and
 * `add_pair` collect the finished pictures under names starting with grafa.
 */
#include "tools/assets/units/paint.h"

#include <cmath>

namespace units {

namespace {

// Takes the points by value so it can return the offset copy; with a weapon layer at (-3, -3),
// soldier point (12, 12) becomes canvas point (15, 15).
std::vector<art::PointF> shifted(const Layer& l, std::vector<art::PointF> pts) {
    for (art::PointF& p : pts) {
        p.x -= l.ox;
        p.y -= l.oy;
    }
    return pts;
}

}  // namespace

Layer make_layer(int w, int h, float ox, float oy) {
    return Layer{art::make_canvas(w, h), ox, oy};
}

Canvas make_mask(const Layer& layer) {
    return art::make_canvas(layer.canvas.w, layer.canvas.h);
}

void poly(const Layer& l, Canvas& into, std::vector<art::PointF> pts, Color c) {
    art::fill_polygon(into, shifted(l, std::move(pts)), c);
}

void ellipse(const Layer& l, Canvas& into, float cx, float cy, float rx, float ry, Color c) {
    art::fill_ellipse(into, cx - l.ox, cy - l.oy, rx, ry, c);
}

void rect(const Layer& l, Canvas& into, float x, float y, float w, float h, Color c) {
    // Position and size are rounded separately, so a fractional width does not depend on where the
    // box starts.
    art::fill_rect(into, int(std::lround(x - l.ox)), int(std::lround(y - l.oy)),
                   int(std::lround(w)), int(std::lround(h)), c);
}

void limb(const Layer& l, Canvas& into, float x0, float y0, float x1, float y1, float width,
          Color c) {
    art::thick_line(into, x0 - l.ox, y0 - l.oy, x1 - l.ox, y1 - l.oy, width, c);
}

void pixel(const Layer& l, Canvas& into, float x, float y, Color c) {
    // Floor picks the pixel containing the point: soldier (25.5, 10.5) on a layer at (-3, -3) sets
    // pixel (28, 13).
    into.set(int(std::floor(x - l.ox)), int(std::floor(y - l.oy)), c);
}

bool in_mask(const Canvas& mask, int x, int y) {
    return mask.in(x, y) && mask.at(x, y).a > 0;
}

void paint(Canvas& dst, const Canvas& mask, const Material& m, Color outline) {
    // Only the four side neighbours count, so a pixel touching the mask only diagonally gets no
    // outline.
    if (outline.a > 0) {
        for (int y = 0; y < mask.h; ++y)
            for (int x = 0; x < mask.w; ++x) {
                if (in_mask(mask, x, y)) continue;
                if (in_mask(mask, x - 1, y) || in_mask(mask, x + 1, y) || in_mask(mask, x, y - 1) ||
                    in_mask(mask, x, y + 1))
                    dst.set(x, y, outline);
            }
    }
    for (int y = 0; y < mask.h; ++y)
        for (int x = 0; x < mask.w; ++x) {
            if (!in_mask(mask, x, y)) continue;
            // A pixel is lit when the pixel above or to its left lies outside the mask, and
            // shadowed when the one below or to its right does.
            bool lit = !in_mask(mask, x, y - 1) || !in_mask(mask, x - 1, y);
            bool shadow = !in_mask(mask, x, y + 1) || !in_mask(mask, x + 1, y);
            // A one-pixel-thin part is both; it reads better in its base colour.
            Color c = m.base;
            if (lit && !shadow) c = m.light;
            if (shadow && !lit) c = m.dark;
            dst.set(x, y, c);
        }
}

void paint_flat(Canvas& dst, const Canvas& mask, Color c) {
    for (int y = 0; y < mask.h; ++y)
        for (int x = 0; x < mask.w; ++x)
            if (in_mask(mask, x, y)) dst.set(x, y, c);
}

Canvas keyed(const Canvas& drawing) {
    Canvas out = drawing;
    for (Color& p : out.px) {
        // Pixels never drawn take the key colour; every drawn pixel becomes fully opaque, whatever
        // alpha it had.
        if (p.a == 0) {
            p = art::kMagenta;
            continue;
        }
        p.a = 255;
        // Nothing drawn may read as the key or as a pink fringe of it.
        if (p.r > 160 && p.b > 160 && p.g < 120) p.g = 120;
    }
    return out;
}

void add(Pictures& out, const std::string& name_below_grafa, const Canvas& picture) {
    out.push_back(Picture{"grafa\\" + name_below_grafa, picture});
}

void add_pair(Pictures& out, const std::string& file, const Canvas& right, LeftForm form) {
    add(out, "animgosc\\prawy\\" + file, right);
    // Mirrored flips left to right; UpsideDown flips top to bottom.
    add(out, "animgosc\\lewy\\" + file,
        form == LeftForm::Mirrored ? art::flip_horizontal(right) : art::flip_vertical(right));
}

}  // namespace units
