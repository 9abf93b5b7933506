// Backpacks: 24 x 32 pictures drawn unturned at the soldier's position, so
// their pixels are soldier coordinates. Facing right the back is on the
// left; the pack is drawn over the torso's back edge.
#include "tools/assets/units/families.h"
#include "tools/assets/units/palette.h"

namespace units {

namespace {

constexpr Color kInk = art::rgb(1, 1, 1);

Layer pack_layer() {
    return make_layer(24, 32, 0, 0);
}

// The shoulder strap, crossing the torso to the front of the shoulder.
void strap(Layer& l, float from_y) {
    Canvas m = make_mask(l);
    limb(l, m, 7.5f, from_y, 11.5f, 8.6f, 1.4f, kInk);
    paint_flat(l.canvas, m, pal::kBelt.dark);
}

Canvas standard_pack() {
    Layer l = pack_layer();
    strap(l, 9.5f);
    Canvas m = make_mask(l);
    rect(l, m, 2.5f, 8.5f, 5.8f, 8.0f, kInk);
    paint(l.canvas, m, pal::kCanvasPack, pal::kOutline);
    Canvas flap = make_mask(l);
    poly(l, flap, {{2.4f, 8.2f}, {8.4f, 8.2f}, {8.4f, 11.4f}, {2.6f, 11.0f}}, kInk);
    paint(l.canvas, flap, {pal::kCanvasPack.base, pal::kCanvasPack.dark, pal::kCanvasPack.dark},
          pal::kOutline);
    rect(l, l.canvas, 5.0f, 11.0f, 1.0f, 2.0f, pal::kBelt.base);
    return l.canvas;
}

Canvas mini_pack() {
    Layer l = pack_layer();
    strap(l, 10.0f);
    Canvas m = make_mask(l);
    rect(l, m, 4.2f, 9.6f, 4.1f, 4.8f, kInk);
    paint(l.canvas, m, pal::kCanvasPack, pal::kOutline);
    rect(l, l.canvas, 5.0f, 11.0f, 3.0f, 1.0f, pal::kCanvasPack.dark);
    return l.canvas;
}

Canvas big_pack() {
    Layer l = pack_layer();
    strap(l, 9.0f);
    Canvas m = make_mask(l);
    rect(l, m, 0.6f, 7.6f, 7.8f, 11.8f, kInk);
    paint(l.canvas, m, pal::kCanvasPack, pal::kOutline);
    // Side pocket and the rolled blanket on top.
    Canvas pocket = make_mask(l);
    rect(l, pocket, 1.6f, 12.6f, 3.6f, 4.6f, kInk);
    paint(l.canvas, pocket, pal::kCanvasPack, pal::kOutline);
    Canvas roll = make_mask(l);
    ellipse(l, roll, 4.6f, 6.4f, 4.6f, 2.2f, kInk);
    paint(l.canvas, roll, pal::kBrodie, pal::kOutline);
    art::draw_line(l.canvas, 3, 5, 3, 7, pal::kBelt.dark);
    art::draw_line(l.canvas, 6, 5, 6, 7, pal::kBelt.dark);
    return l.canvas;
}

// The special pack is a field radio with its whip antenna.
Canvas radio_pack() {
    Layer l = pack_layer();
    strap(l, 9.5f);
    art::draw_line(l.canvas, 4, 8, 2, 0, pal::kGunMetal.dark);
    art::draw_line(l.canvas, 5, 8, 3, 0, pal::kGunMetal.base);
    Canvas m = make_mask(l);
    rect(l, m, 1.8f, 8.4f, 6.6f, 9.8f, kInk);
    paint(l.canvas, m, pal::kRadio, pal::kOutline);
    // Dials and the handset cord.
    rect(l, l.canvas, 3.0f, 10.0f, 2.0f, 2.0f, pal::kGunMetal.dark);
    pixel(l, l.canvas, 6.0f, 10.0f, pal::kGold);
    pixel(l, l.canvas, 6.0f, 12.0f, art::rgb(200, 40, 30));
    rect(l, l.canvas, 3.0f, 14.0f, 4.0f, 1.0f, pal::kRadio.dark);
    rect(l, l.canvas, 3.0f, 16.0f, 4.0f, 1.0f, pal::kRadio.dark);
    return l.canvas;
}

}  // namespace

void add_backpacks(Pictures& out) {
    add_pair(out, "plecak.bmp", keyed(standard_pack()), LeftForm::Mirrored);
    add_pair(out, "plecaczek.bmp", keyed(mini_pack()), LeftForm::Mirrored);
    add_pair(out, "bigplecak.bmp", keyed(big_pack()), LeftForm::Mirrored);
    add_pair(out, "splecak.bmp", keyed(radio_pack()), LeftForm::Mirrored);
}

}  // namespace units
