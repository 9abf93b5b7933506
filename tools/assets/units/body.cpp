// Head and torso. The head (16 x 16 at soldier (4, -3)) turns with the aim
// about its centre, soldier (12, 5), which is also the centre of every
// headgear picture, so a helmet stays on the head at any angle. The torso
// (14 x 12 at soldier (5, 7)) is never turned.
#include "tools/assets/units/families.h"
#include "tools/assets/units/palette.h"

namespace units {

namespace {

constexpr Color kInk = art::rgb(1, 1, 1);

Canvas head() {
    Layer l = make_layer(16, 16, 4, -3);
    // A short neck, no outline: it disappears into the collar.
    Canvas neck = make_mask(l);
    rect(l, neck, 10.0f, 8.0f, 3.0f, 3.0f, kInk);
    paint_flat(l.canvas, neck, pal::kSkinFar.base);

    Canvas skull = make_mask(l);
    ellipse(l, skull, 12.0f, 4.9f, 4.5f, 4.6f, kInk);
    // Jaw and chin, a little forward of the skull, and the nose.
    poly(l, skull, {{12.4f, 6.6f}, {16.4f, 6.0f}, {16.0f, 8.8f}, {13.0f, 9.8f}}, kInk);
    rect(l, skull, 16.0f, 6.0f, 1.0f, 2.0f, kInk);
    paint(l.canvas, skull, pal::kSkin, pal::kOutline);

    // Short hair: the crown (seen without headgear) and the back of the head.
    Canvas hair = make_mask(l);
    for (int y = 0; y < skull.h; ++y)
        for (int x = 0; x < skull.w; ++x) {
            int sx = x + 4, sy = y - 3;
            bool crown = sy <= 1;
            bool back = sx <= 8 && sy <= 6;
            if (in_mask(skull, x, y) && (crown || back)) hair.at(x, y) = kInk;
        }
    paint(l.canvas, hair, pal::kHair, art::kTransparent);

    // Ear, eye and mouth.
    rect(l, l.canvas, 10.0f, 5.0f, 2.0f, 2.0f, pal::kSkinFar.base);
    pixel(l, l.canvas, 10.0f, 6.0f, pal::kSkinFar.dark);
    pixel(l, l.canvas, 14.0f, 5.0f, pal::kEye);
    pixel(l, l.canvas, 15.0f, 8.0f, pal::kMouth);
    return l.canvas;
}

Canvas torso() {
    Layer l = make_layer(14, 12, 5, 7);
    Canvas body = make_mask(l);
    poly(
        l, body,
        {{9.2f, 9.0f}, {14.8f, 9.0f}, {16.6f, 10.8f}, {16.8f, 18.2f}, {7.8f, 18.2f}, {7.6f, 10.8f}},
        kInk);
    paint(l.canvas, body, pal::kUniform, pal::kOutline);
    // Collar and the sling strap across the chest.
    rect(l, l.canvas, 10.0f, 9.0f, 5.0f, 1.0f, pal::kUniform.dark);
    art::draw_line(l.canvas, 10 - 5, 10 - 7, 15 - 5, 15 - 7, pal::kUniform.dark);
    // Belt with its buckle.
    Canvas belt = make_mask(l);
    rect(l, belt, 8.0f, 15.5f, 8.6f, 2.0f, kInk);
    paint(l.canvas, belt, pal::kBelt, art::kTransparent);
    rect(l, l.canvas, 14.0f, 15.5f, 2.0f, 2.0f, pal::kGold);
    return l.canvas;
}

}  // namespace

void add_body(Pictures& out) {
    add_pair(out, "glowa.bmp", keyed(head()), LeftForm::UpsideDown);
    add_pair(out, "klata.bmp", keyed(torso()), LeftForm::Mirrored);
}

}  // namespace units
