// "huey": a utility helicopter. Boxy cabin with the sliding door open on a
// dark troop bay, big windscreen, skids, a long tail boom ending in the fin
// that carries the separately drawn tail rotor.
#include "tools/assets/world/helicopter_models.h"

namespace world::heli {

using art::rgb;

namespace {

constexpr Color kDrab = rgb(94, 100, 62);

}  // namespace

Canvas draw_huey(const Frame& f) {
    Canvas c = blank();

    // Skids with two cross tubes.
    Canvas skids = make_mask(kBox, kBox);
    art::thick_line(skids, 154, 138, 150, 147, 4, kOn);
    art::thick_line(skids, 204, 138, 208, 147, 4, kOn);
    art::fill_rect(skids, 134, 146, 82, 4, kOn);
    art::fill_polygon(skids, pts({214, 146, 221, 141, 224, 143, 218, 150}), kOn);
    paint_rounded(c, skids, ramp_of(rgb(86, 90, 82)));

    // Cabin, nose and the tail boom in one outline.
    Canvas body = make_mask(kBox, kBox);
    art::fill_polygon(body,
                      pts({124, 105, 198, 104, 208, 107, 218, 118, 224, 130, 224, 137, 218, 140,
                           138, 140, 122, 131, 42,  120, 32,  118, 32,  111, 44,  110, 118, 106}),
                      kOn);
    // Fin carrying the tail rotor, and the stabiliser.
    art::fill_polygon(body, pts({30, 119, 18, 84, 27, 82, 35, 88, 46, 111}), kOn);
    // The tail rotor's gearbox on the fin: the game puts the rotor's hub at
    // (24, 96) facing right and at the mirror of (19, 96) facing left, and
    // both must sit on the fin.
    art::fill_circle(body, 22, 96, 6.5f, kOn);
    art::fill_polygon(body, pts({62, 118, 84, 115, 86, 119, 64, 121}), kOn);
    paint_rounded_fn(c, body, [](int x, int y) {
        float n = art::fbm(float(x) / 9.0f, float(y) / 9.0f, 2, 77);
        return art::shade(kDrab, 0.95f + 0.1f * n);
    });

    // Engine and transmission housing on the roof.
    Canvas hump = make_mask(kBox, kBox);
    art::fill_polygon(hump, pts({132, 106, 138, 97, 150, 94, 184, 94, 192, 99, 196, 106}), kOn);
    paint_rounded(c, hump, ramp_of(rgb(100, 106, 68)));
    art::fill_polygon(c, pts({128, 98, 138, 96, 139, 104, 130, 104}), rgb(56, 54, 50));  // exhaust
    art::fill_rect(c, 130, 99, 6, 3, rgb(30, 30, 28));
    for (int k = 0; k < 4; ++k)
        art::fill_rect(c, 170 + 4 * k, 98, 2, 5, rgb(58, 62, 42));  // grille

    // Open sliding door: dark troop bay with a canvas bench, the door slid back.
    art::fill_rect(c, 142, 110, 42, 27, kInterior);
    art::fill_rect(c, 142, 110, 42, 2, rgb(24, 26, 22));
    art::fill_rect(c, 146, 124, 34, 4, rgb(96, 88, 60));  // bench
    art::fill_rect(c, 146, 128, 2, 8, rgb(70, 66, 50));
    art::fill_rect(c, 176, 128, 2, 8, rgb(70, 66, 50));
    art::fill_rect(c, 150, 113, 26, 10, rgb(48, 50, 44));  // far-side window, dim
    art::fill_rect(c, 152, 114, 10, 7, rgb(70, 84, 88));
    art::fill_rect(c, 164, 114, 10, 7, rgb(70, 84, 88));
    Canvas door = make_mask(kBox, kBox);
    art::fill_rect(door, 120, 109, 24, 27, kOn);
    paint_bevel(c, door, ramp_of(rgb(86, 92, 56)));
    art::fill_rect(c, 124, 113, 14, 9, rgb(70, 84, 88));  // door window
    art::fill_rect(c, 124, 113, 14, 1, rgb(130, 150, 152));
    art::draw_line(c, 118, 108, 186, 108, rgb(60, 64, 40));  // door rail
    art::draw_line(c, 120, 137, 186, 137, rgb(60, 64, 40));

    // Nose: black anti-glare panel and the chin windows.
    art::fill_polygon(c, pts({208, 107, 218, 118, 222, 127, 216, 121, 206, 110}), rgb(44, 46, 40));
    // Markings: a cream band round the tail boom and a cream stripe on the fin.
    art::fill_polygon(c, pts({80, 108, 88, 108, 88, 124, 80, 123}), rgb(214, 204, 160));
    art::fill_rect(c, 20, 92, 10, 3, rgb(214, 204, 160));
    Color seam = rgb(58, 64, 38);
    art::draw_line(c, 118, 106, 120, 134, seam);
    art::draw_line(c, 100, 108, 100, 128, seam);
    art::draw_line(c, 60, 110, 60, 121, seam);

    // Cockpit glass: windscreen and side window around the pilot's head, the
    // chin window low in the nose.
    Canvas glass = make_mask(kBox, kBox);
    art::fill_polygon(glass, pts({188, 108, 206, 108, 215, 118, 220, 129, 188, 129}), kOn);
    art::fill_polygon(glass, pts({206, 131, 220, 131, 220, 137, 208, 137}), kOn);
    paint_flat(c, glass, art::kMagenta);
    art::fill_rect(c, 208, 125, 12, 4, rgb(40, 42, 38));  // instrument panel
    art::fill_rect(c, 188, 108, 1, 21, rgb(70, 76, 48));
    crew_seat(c, 194, 110, 129, f.manned);
    // Windscreen frame post.
    art::draw_line(c, 209, 110, 217, 128, rgb(76, 82, 52));

    // Lights and antenna.
    art::fill_rect(c, 163, 92, 3, 2, rgb(230, 60, 50));
    art::fill_rect(c, 224, 134, 2, 2, rgb(240, 240, 200));
    art::draw_line(c, 110, 105, 104, 97, rgb(60, 62, 58));

    mast(c, 164, 84, 96);
    main_rotor(c, 164, 84, 90, 2, f.rotor);

    outline_around_head(c, 194, 110);
    glints(c, glass, 192, 106, 20, 24);
    return c;
}

}  // namespace world::heli
