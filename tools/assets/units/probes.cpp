// Collision shapes. Only their opaque (non-magenta) pixels matter; each is a
// solid shape sized to where the game places it:
//   feet       19 x 1 at soldier (3, 33): under the soles, inset 3 pixels
//   upper feet 21 x 1 at soldier (2, 31) and the head line at (2, 0)
//   side       1 x 29 at soldier (0, 2) and (24, 2): rows 2 to 30
//   point      3 x 3: bullets, grenades, gun feet, hull points
//   rocket     8 x 6 at rocket (4, 5): centred on the crater point (8, 8)
//   blood      1 x 1: a drop stains exactly the pixel it touches
#include "tools/assets/units/families.h"

namespace units {

namespace {

constexpr Color kProbe = art::rgb(40, 200, 40);

Canvas solid(int w, int h) {
    return art::make_canvas(w, h, kProbe);
}

Canvas rocket_probe() {
    Canvas c = solid(8, 6);
    // Rounded corners: the shape of a rocket seen at any angle.
    for (int x : {0, 7})
        for (int y : {0, 5}) c.at(x, y) = art::kTransparent;
    return keyed(c);
}

}  // namespace

void add_probes(Pictures& out) {
    add(out, "gosc\\21.bmp", solid(19, 1));
    add(out, "gosc\\22.bmp", solid(21, 1));
    add(out, "gosc\\bok.bmp", solid(1, 29));
    add(out, "inne\\nabuj.bmp", solid(3, 3));
    add(out, "inne\\pocisktlo.bmp", rocket_probe());
    add(out, "inne\\krew.bmp", solid(1, 1));
}

}  // namespace units
