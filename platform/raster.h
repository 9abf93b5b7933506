// The pixel rules of 2D drawing, one set for both drawing targets (the back
// buffer and a sprite's image): every primitive becomes clipped rectangles of
// pixels, which the back buffer fills in one batch and a sprite writes.
//
// Lines: pixel i of n = max(|dx|, |dy|) steps lies at i steps along the longer
// axis and at floor((2 i |d_short| + n) / 2n) steps along the shorter one
// (rounded to the nearest pixel, halves away from the start).
// Discs: the pixels with dx * dx + dy * dy <= r * r.
#pragma once
#include <vector>

namespace pf {

struct PixelRect {
    int x, y, w, h;
};

// The drawable pixels: [0, width) x [0, height).
struct ClipArea {
    int width, height;
};

// Each appends to out.
void raster_point(int x, int y, ClipArea clip, std::vector<PixelRect>& out);
// From (x1, y1) to (x2, y2), with or without the end pixel.
void raster_line(int x1, int y1, int x2, int y2, bool with_end, ClipArea clip,
                 std::vector<PixelRect>& out);
// Nothing for width or height <= 0.
void raster_box(int x, int y, int width, int height, ClipArea clip, std::vector<PixelRect>& out);
// Nothing for radius < 0; radius 0 is the centre pixel.
void raster_disc(int x, int y, int radius, ClipArea clip, std::vector<PixelRect>& out);

}  // namespace pf
