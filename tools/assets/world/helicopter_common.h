// Shared parts of the three helicopters: rotors in side view, the pilot's
// body under the head the game draws, canopy glints and the writing of the
// seven images of a model. Every body is drawn facing right in the 256 x 256
// box; the left-facing images are exact mirrors, because the game mirrors the
// hull and hit points the same way.
#pragma once
#include <string>

#include "tools/assets/world/paint.h"

namespace world::heli {

constexpr int kBox = 256;

enum class Rotor { Blur, Blades, Stopped };
struct Frame {
    bool manned = true;
    Rotor rotor = Rotor::Blur;
};

constexpr Color kOutline = art::rgb(26, 28, 24);
constexpr Color kBladeDark = art::rgb(46, 48, 46);
constexpr Color kMetal = art::rgb(118, 122, 120);
constexpr Color kInterior = art::rgb(38, 40, 36);

Canvas blank();
// Main rotor seen from the side: hub at (hx, hy), half span in pixels.
void main_rotor(Canvas& c, float hx, float hy, float span, int blades, Rotor r);
// A small tail rotor disc seen face-on, drawn into the body image.
void tail_rotor(Canvas& c, float cx, float cy, float radius, Rotor r);
// Mast between the fuselage top and the hub.
void mast(Canvas& c, float x, float top, float bottom);
// Seat back behind the occupant and, when manned, the flight-suited torso
// below the head that the game draws with its top-left corner at (hx, hy).
void crew_seat(Canvas& c, int hx, int hy, int sill_y, bool manned);
// The dark outline on the magenta around everything drawn, except inside the
// 16 x 16 box where the game draws the occupant's head: an outline there would
// cut across his face.
void outline_around_head(Canvas& c, int hx, int hy);
// Light streaks on transparent glass, kept off the rectangle where the head
// appears; glass_mask marks the glass.
void glints(Canvas& c, const Canvas& glass_mask, int keep_x, int keep_y, int keep_w, int keep_h);

// Writes l1, l2, p1, p2, p, l and wiezycka for one model folder.
using DrawFn = Canvas (*)(const Frame&);
bool write_model(const std::string& root, const std::string& folder, DrawFn draw,
                 const Canvas& turret);

}  // namespace world::heli
