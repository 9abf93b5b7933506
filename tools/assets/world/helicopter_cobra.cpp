// "cobra": a slim attack helicopter in two-tone camouflage. Tandem canopy
// (the seat the game fills is the front one, the rear pilot is painted in),
// stub wings with rocket pods, chin turret mount, skids and a swept fin.
#include "tools/assets/world/helicopter_models.h"

namespace world::heli {

using art::rgb;

namespace {

Color camo(int x, int y) {
    float n = art::fbm(float(x) / 19.0f, float(y) / 13.0f, 3, 404);
    if (n < 0.42f) return rgb(58, 68, 46);
    if (n > 0.6f) return rgb(118, 112, 78);
    return rgb(86, 96, 62);
}

}  // namespace

Canvas draw_cobra(const Frame& f) {
    Canvas c = blank();
    const bool spin = f.rotor != Rotor::Stopped;

    // Skids first: the fuselage hides the tops of the cross tubes.
    Ramp skid = ramp_of(rgb(84, 88, 80));
    Canvas skids = make_mask(kBox, kBox);
    art::thick_line(skids, 142, 144, 134, 152, 4, kOn);
    art::thick_line(skids, 190, 146, 194, 152, 4, kOn);
    art::fill_rect(skids, 122, 151, 80, 4, kOn);
    art::fill_polygon(skids, pts({200, 151, 206, 146, 209, 148, 204, 155}), kOn);
    paint_rounded(c, skids, skid);

    // Fuselage with the canopy frame on it.
    Canvas body = make_mask(kBox, kBox);
    art::fill_polygon(
        body, pts({34,  134, 44,  128, 92,  121, 100, 114, 112, 105, 158, 102, 164, 103, 172,
                   96,  186, 96,  192, 103, 205, 104, 213, 109, 220, 125, 223, 139, 219, 147,
                   208, 151, 172, 150, 140, 146, 118, 142, 96,  138, 60,  134, 40,  135}),
        kOn);
    // Swept fin and the small stabiliser.
    art::fill_polygon(body, pts({32, 134, 19, 103, 30, 99, 38, 104, 50, 128}), kOn);
    art::fill_polygon(body, pts({62, 133, 88, 130, 90, 134, 64, 136}), kOn);
    paint_rounded_fn(c, body, camo);

    // Engine cowling: a lighter hump with its own curve.
    Canvas cowl = make_mask(kBox, kBox);
    art::fill_polygon(
        cowl, pts({102, 113, 110, 104, 122, 99, 150, 98, 160, 103, 158, 110, 104, 116}), kOn);
    paint_rounded_fn(c, cowl, [](int x, int y) { return art::shade(camo(x, y), 1.06f); });
    // Exhaust and intake.
    art::fill_polygon(c, pts({98, 106, 108, 103, 109, 111, 99, 112}), rgb(54, 52, 48));
    art::fill_rect(c, 100, 107, 6, 3, rgb(30, 30, 28));
    art::fill_ellipse(c, 150, 107, 4, 3, rgb(34, 36, 32));
    // Anti-glare panel on the nose.
    art::fill_polygon(c, pts({206, 106, 214, 111, 221, 126, 218, 126, 211, 113}), rgb(50, 54, 46));
    // Panel lines.
    Color seam = rgb(44, 50, 36);
    art::draw_line(c, 120, 104, 120, 141, seam);
    art::draw_line(c, 96, 121, 96, 137, seam);
    art::draw_line(c, 160, 120, 160, 148, seam);
    art::draw_line(c, 70, 125, 70, 133, seam);
    art::draw_line(c, 121, 126, 159, 128, seam);
    art::fill_rect(c, 110, 130, 7, 5, rgb(60, 66, 48));  // access hatch
    art::draw_line(c, 110, 130, 116, 130, rgb(120, 126, 96));

    // Tandem canopy: two panes of clear glass with a frame between.
    Canvas glass = make_mask(kBox, kBox);
    art::fill_polygon(glass, pts({167, 104, 174, 99, 185, 99, 189, 104, 189, 120, 167, 120}), kOn);
    art::fill_polygon(glass, pts({193, 107, 204, 107, 210, 112, 216, 125, 216, 131, 193, 131}),
                      kOn);
    paint_flat(c, glass, art::kMagenta);
    art::fill_rect(c, 167, 116, 22, 5, rgb(40, 42, 38));  // rear instrument coaming
    art::fill_rect(c, 209, 127, 8, 5, rgb(40, 42, 38));   // front coaming
    // Rear pilot, painted in: helmet and visor above the rear coaming.
    art::fill_rect(c, 168, 105, 4, 12, rgb(64, 58, 50));
    if (f.manned) {
        art::fill_ellipse(c, 178, 108, 6, 6, rgb(70, 78, 58));
        art::fill_ellipse(c, 177, 106, 4, 3, rgb(96, 106, 80));
        art::fill_rect(c, 180, 106, 4, 4, rgb(40, 44, 52));
        art::fill_rect(c, 172, 113, 12, 4, rgb(86, 96, 70));
    }
    crew_seat(c, 195, 115, 131, f.manned);

    // Stub wing with a rocket pod under it.
    Canvas wing = make_mask(kBox, kBox);
    art::fill_polygon(wing, pts({136, 128, 170, 125, 173, 129, 138, 133}), kOn);
    paint_bevel(c, wing, ramp_of(rgb(74, 82, 56)));
    Canvas pod = make_mask(kBox, kBox);
    art::fill_rect(pod, 140, 132, 30, 12, kOn);
    art::fill_ellipse(pod, 141, 138, 5, 6, kOn);
    art::fill_ellipse(pod, 169, 138, 3, 6, kOn);
    paint_rounded(c, pod, ramp_of(rgb(104, 110, 92)));
    art::fill_rect(c, 146, 132, 2, 12, rgb(70, 74, 60));
    art::fill_rect(c, 166, 132, 3, 12, rgb(70, 74, 60));
    // Rocket noses peeping out of the front of the tubes.
    for (int k = 0; k < 2; ++k) {
        float y = 134.5f + 5.0f * float(k);
        art::fill_polygon(c,
                          pts({171, y, 175, y + 1.0f, 176, y + 2.0f, 175, y + 3.0f, 171, y + 4.0f}),
                          rgb(200, 196, 180));
        art::draw_line(c, 171, int(y) + 4, 175, int(y) + 3, rgb(120, 116, 104));
    }
    // Chin turret fairing; the gun itself is the separate turret image.
    art::fill_ellipse(c, 210, 148, 8, 4, rgb(56, 60, 52));

    // Lights.
    art::fill_rect(c, 21, 101, 3, 2, rgb(230, 60, 50));
    art::fill_rect(c, 134, 97, 3, 2, rgb(230, 60, 50));

    mast(c, 140, 88, 100);
    main_rotor(c, 140, 88, 112, 2, f.rotor);
    tail_rotor(c, 32, 112, 12, spin ? f.rotor : Rotor::Stopped);

    outline_around_head(c, 195, 115);
    glints(c, glass, 193, 111, 20, 20);
    return c;
}

}  // namespace world::heli
