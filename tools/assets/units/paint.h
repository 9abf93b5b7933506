// Painting helpers shared by the unit artwork: materials with three shades,
// part masks with a one-pixel outline, and the conversion of a finished
// drawing into a magenta-keyed picture.
//
// A drawing is made on a canvas whose empty pixels have alpha 0. Each part
// is first drawn as a mask (any opaque colour), then painted: its outline
// (the mask grown by one pixel) in the outline colour, then its pixels in the
// material, lit from the top-left (the top and left rim light, the bottom and
// right rim dark). Parts painted later cover earlier ones, outline included,
// which gives the separating lines between overlapping parts.
#pragma once
#include <string>
#include <vector>

#include "tools/assets/common/canvas.h"

namespace units {

using art::Canvas;
using art::Color;

struct Material {
    Color light;
    Color base;
    Color dark;
};

// A finished picture under its name below the output root.
struct Picture {
    std::string name;  // Windows-style, e.g. "grafa\\inne\\dym.bmp"
    Canvas canvas;
};
using Pictures = std::vector<Picture>;

// An image placed in soldier coordinates: (0, 0) is the soldier's position,
// the top-left corner of his 24 x 32 box. Drawing calls take soldier
// coordinates; the offset is the image's top-left corner in them.
struct Layer {
    Canvas canvas;
    float ox = 0;
    float oy = 0;
};

Layer make_layer(int w, int h, float ox, float oy);
Canvas make_mask(const Layer& layer);

// Shapes in soldier coordinates, drawn into a mask or canvas of that layer.
void poly(const Layer& l, Canvas& into, std::vector<art::PointF> pts, Color c);
void ellipse(const Layer& l, Canvas& into, float cx, float cy, float rx, float ry, Color c);
void rect(const Layer& l, Canvas& into, float x, float y, float w, float h, Color c);
void limb(const Layer& l, Canvas& into, float x0, float y0, float x1, float y1, float width,
          Color c);
void pixel(const Layer& l, Canvas& into, float x, float y, Color c);

// Any pixel with alpha above 0 is part of the mask.
bool in_mask(const Canvas& mask, int x, int y);
// Paints the mask onto dst: outline first (unless outline.a is 0), then the
// material shaded by the rim rule.
void paint(Canvas& dst, const Canvas& mask, const Material& m, Color outline);
// Paints the mask in one flat colour, no outline.
void paint_flat(Canvas& dst, const Canvas& mask, Color c);

// The finished picture: empty pixels become magenta; every drawn pixel is
// made opaque, and a drawn colour that could pass for the key is nudged away.
Canvas keyed(const Canvas& drawing);

// Adds a soldier part in both facings: "animgosc\\prawy\\<file>" and
// "animgosc\\lewy\\<file>". Rotated layers (head, headgear, weapons) are
// turned half a circle by the game when facing left, so their left image is
// the right one upside down; unrotated layers are mirrored.
enum class LeftForm { Mirrored, UpsideDown };
void add_pair(Pictures& out, const std::string& file, const Canvas& right, LeftForm form);
void add(Pictures& out, const std::string& name_below_grafa, const Canvas& picture);

}  // namespace units
