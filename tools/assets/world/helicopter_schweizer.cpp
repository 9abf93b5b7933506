// "Schweizer": a small light helicopter, a big glass bubble over one seat, an
// open engine bay behind it, a thin tail boom and tall skid legs. Painted in
// civilian cream with a red stripe so that it cannot be taken for the others.
#include "tools/assets/world/helicopter_models.h"

namespace world::heli {

using art::rgb;

Canvas draw_schweizer(const Frame& f) {
    Canvas c = blank();
    const bool spin = f.rotor != Rotor::Stopped;

    // Skid legs and skids.
    Canvas skids = make_mask(kBox, kBox);
    art::thick_line(skids, 108, 139, 100, 149, 3, kOn);
    art::thick_line(skids, 138, 139, 146, 149, 3, kOn);
    art::fill_rect(skids, 92, 148, 64, 4, kOn);
    art::fill_polygon(skids, pts({154, 148, 160, 143, 163, 145, 157, 152}), kOn);
    paint_rounded(c, skids, ramp_of(rgb(150, 154, 150)));

    // Tail boom: a thin tapered tube with a small fin and a stabiliser.
    Canvas boom = make_mask(kBox, kBox);
    art::fill_polygon(boom, pts({98, 117, 28, 108, 28, 113, 98, 126}), kOn);
    art::fill_polygon(boom, pts({24, 113, 16, 96, 22, 95, 32, 110}), kOn);
    art::fill_polygon(boom, pts({22, 112, 30, 120, 26, 121}), kOn);
    art::fill_polygon(boom, pts({44, 114, 60, 114, 60, 117, 44, 117}), kOn);
    paint_rounded(c, boom, ramp_of(rgb(176, 180, 176)));
    art::fill_rect(c, 18, 99, 6, 3, rgb(200, 50, 40));

    // Engine bay behind the seat: frame, engine block, belt drive up to the mast.
    Canvas bay = make_mask(kBox, kBox);
    art::fill_polygon(bay, pts({88, 116, 112, 106, 112, 142, 92, 142, 88, 134}), kOn);
    paint_rounded(c, bay, ramp_of(rgb(212, 204, 178)));
    art::fill_rect(c, 93, 120, 16, 14, rgb(74, 76, 74));
    art::fill_rect(c, 93, 120, 16, 2, rgb(120, 124, 120));
    for (int k = 0; k < 4; ++k) art::fill_rect(c, 95 + 4 * k, 124, 2, 8, rgb(52, 54, 52));
    art::fill_rect(c, 88, 128, 24, 3, rgb(196, 48, 40));  // red stripe

    // Floor pan under the bubble.
    Canvas floor = make_mask(kBox, kBox);
    art::fill_polygon(floor, pts({104, 134, 146, 134, 150, 138, 140, 143, 104, 143}), kOn);
    paint_rounded(c, floor, ramp_of(rgb(212, 204, 178)));
    art::fill_rect(c, 104, 137, 44, 2, rgb(196, 48, 40));

    // The bubble: clear glass in a thin frame, seat, console and stick inside.
    Canvas bubble = make_mask(kBox, kBox);
    art::fill_ellipse(bubble, 125, 121, 25, 19, kOn);
    Canvas lower = make_mask(kBox, kBox);
    art::fill_rect(lower, 90, 134, 70, 20, kOn);
    subtract_mask(bubble, lower);
    Canvas glass = make_mask(kBox, kBox);
    art::fill_ellipse(glass, 125, 121, 23, 17, kOn);
    subtract_mask(glass, lower);
    paint_flat(c, bubble, rgb(150, 154, 150));
    paint_flat(c, glass, art::kMagenta);
    art::draw_line(c, 125, 103, 125, 106, rgb(150, 154, 150));  // frame rib at the top
    art::fill_polygon(c, pts({136, 126, 146, 123, 148, 133, 138, 133}),
                      rgb(48, 50, 46));  // console
    art::fill_rect(c, 138, 127, 3, 2, rgb(120, 200, 120));
    art::draw_line(c, 134, 133, 136, 129, rgb(40, 40, 40));  // cyclic stick
    crew_seat(c, 121, 115, 134, f.manned);

    mast(c, 116, 90, 106);
    // The belt drive and mast support over the bay.
    art::fill_polygon(c, pts({108, 106, 114, 99, 120, 99, 118, 107}), rgb(176, 170, 150));
    main_rotor(c, 116, 90, 80, 3, f.rotor);
    tail_rotor(c, 22, 110, 9, spin ? f.rotor : Rotor::Stopped);

    outline_around_head(c, 121, 115);
    glints(c, glass, 118, 111, 20, 24);
    return c;
}

}  // namespace world::heli
