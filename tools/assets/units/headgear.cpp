// Headgear: 14 x 16 pictures at soldier (5, -3), centred like the head on
// soldier (12, 5) so both turn about the same point. Each covers the crown
// down to the brow (row 4) and leaves the eye (row 5) free.
#include "tools/assets/units/families.h"
#include "tools/assets/units/palette.h"

namespace units {

namespace {

constexpr Color kInk = art::rgb(1, 1, 1);

Layer headgear_layer() {
    return make_layer(14, 16, 5, -3);
}

// Upper half of an ellipse: a dome whose base is the row cy.
void dome(const Layer& l, Canvas& m, float cx, float cy, float rx, float ry) {
    ellipse(l, m, cx, cy, rx, ry, kInk);
    rect(l, m, 0.0f, cy, 40.0f, 40.0f, art::kTransparent);
}

// Standard steel helmet: round dome, narrow rim, chin strap.
Canvas helmet() {
    Layer l = headgear_layer();
    Canvas m = make_mask(l);
    dome(l, m, 12.0f, 4.0f, 5.6f, 5.2f);
    rect(l, m, 6.0f, 3.0f, 12.5f, 1.6f, kInk);
    paint(l.canvas, m, pal::kHelmet, pal::kOutline);
    // A highlight where the light catches the dome.
    pixel(l, l.canvas, 10.0f, 0.0f, pal::kHelmet.light);
    pixel(l, l.canvas, 9.0f, 1.0f, pal::kHelmet.light);
    return l.canvas;
}

// Flat helmet: shallow bowl on a wide flat brim.
Canvas flat_helmet() {
    Layer l = headgear_layer();
    Canvas m = make_mask(l);
    dome(l, m, 12.0f, 3.2f, 4.3f, 3.8f);
    poly(l, m, {{5.2f, 2.6f}, {18.8f, 2.6f}, {18.2f, 4.2f}, {5.8f, 4.2f}}, kInk);
    paint(l.canvas, m, pal::kBrodie, pal::kOutline);
    rect(l, l.canvas, 6.0f, 3.0f, 12.0f, 1.0f, pal::kBrodie.light);
    return l.canvas;
}

// Desert helmet: sand-coloured dome with a neck cloth behind and goggles on
// the front.
Canvas desert_helmet() {
    Layer l = headgear_layer();
    Canvas cloth = make_mask(l);
    poly(l, cloth, {{6.2f, 3.0f}, {9.6f, 3.0f}, {9.8f, 9.4f}, {6.6f, 9.8f}}, kInk);
    paint(l.canvas, cloth, pal::kDesert, pal::kOutline);
    Canvas m = make_mask(l);
    dome(l, m, 12.0f, 4.0f, 5.6f, 5.2f);
    rect(l, m, 6.0f, 3.0f, 12.5f, 1.6f, kInk);
    paint(l.canvas, m, pal::kDesert, pal::kOutline);
    // Goggle strap and lenses.
    rect(l, l.canvas, 7.0f, 1.0f, 8.0f, 1.0f, pal::kLeather.dark);
    Canvas lens = make_mask(l);
    rect(l, lens, 14.0f, 0.0f, 3.4f, 2.4f, kInk);
    paint(l.canvas, lens, {pal::kGlass, pal::kGlass, pal::kGlassDark}, pal::kOutline);
    return l.canvas;
}

// Officer's peaked cap: tall crown, dark band with a gold badge, black peak.
Canvas officer_cap() {
    Layer l = headgear_layer();
    Canvas crown = make_mask(l);
    poly(l, crown, {{7.0f, 1.2f}, {14.0f, -1.6f}, {17.8f, -0.8f}, {17.4f, 2.6f}, {7.4f, 3.4f}},
         kInk);
    paint(l.canvas, crown, pal::kOfficer, pal::kOutline);
    Canvas band = make_mask(l);
    poly(l, band, {{7.4f, 2.4f}, {17.2f, 2.0f}, {17.2f, 4.2f}, {7.6f, 4.6f}}, kInk);
    paint(l.canvas, band, pal::kBelt, pal::kOutline);
    Canvas peak = make_mask(l);
    poly(l, peak, {{15.6f, 3.4f}, {19.0f, 4.0f}, {18.4f, 5.0f}, {15.6f, 4.6f}}, kInk);
    paint(l.canvas, peak, {art::rgb(72, 66, 58), art::rgb(44, 40, 36), art::rgb(34, 32, 28)},
          pal::kOutline);
    rect(l, l.canvas, 15.0f, 0.0f, 2.0f, 1.0f, pal::kGold);
    pixel(l, l.canvas, 15.0f, 1.0f, pal::kGold);
    return l.canvas;
}

// Pilot's leather flying helmet with an ear flap and goggles pushed up.
Canvas pilot_cap() {
    Layer l = headgear_layer();
    Canvas m = make_mask(l);
    dome(l, m, 12.0f, 4.6f, 5.0f, 5.4f);
    poly(l, m, {{8.8f, 3.6f}, {12.8f, 3.6f}, {12.6f, 8.6f}, {9.4f, 8.6f}}, kInk);
    paint(l.canvas, m, pal::kLeather, pal::kOutline);
    // Seam over the crown and the ear flap's edge.
    art::draw_line(l.canvas, 12 - 5, 0 + 3, 12 - 5, 4 + 3, pal::kLeather.dark);
    rect(l, l.canvas, 10.0f, 5.0f, 2.0f, 2.0f, pal::kLeather.dark);
    Canvas goggles = make_mask(l);
    rect(l, goggles, 13.0f, 0.6f, 4.6f, 2.6f, kInk);
    paint(l.canvas, goggles, {pal::kGunMetal.light, pal::kGunMetal.base, pal::kGunMetal.dark},
          pal::kOutline);
    rect(l, l.canvas, 14.0f, 2.0f, 1.0f, 1.0f, pal::kGlass);
    rect(l, l.canvas, 16.0f, 2.0f, 1.0f, 1.0f, pal::kGlass);
    return l.canvas;
}

}  // namespace

void add_headgear(Pictures& out) {
    add_pair(out, "kask.bmp", keyed(helmet()), LeftForm::UpsideDown);
    add_pair(out, "miska.bmp", keyed(flat_helmet()), LeftForm::UpsideDown);
    add_pair(out, "pustynna.bmp", keyed(desert_helmet()), LeftForm::UpsideDown);
    add_pair(out, "kapelusz.bmp", keyed(officer_cap()), LeftForm::UpsideDown);
    add_pair(out, "pilotka.bmp", keyed(pilot_cap()), LeftForm::UpsideDown);
}

}  // namespace units
