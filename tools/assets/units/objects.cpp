// Small objects: the mouse cursor, the two pickups, the parachute, the
// grenade, the guided missile in flight and the mounted machine gun with its
// mount.
#include <cmath>

#include "tools/assets/units/families.h"
#include "tools/assets/units/palette.h"

namespace units {

namespace {

constexpr Color kInk = art::rgb(1, 1, 1);
constexpr float kPi = 3.14159265f;

void part(Layer& l, const std::vector<art::PointF>& pts, const Material& m, Color outline) {
    Canvas mask = make_mask(l);
    poly(l, mask, pts, kInk);
    paint(l.canvas, mask, m, outline);
}

void box(Layer& l, float x0, float y0, float x1, float y1, const Material& m,
         Color outline = pal::kOutline) {
    part(l, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, m, outline);
}

// 15 x 15 crosshair, centred on (7, 7) (the game centres it on the mouse).
Canvas cursor() {
    Layer l = make_layer(15, 15, 0, 0);
    Canvas m = make_mask(l);
    ellipse(l, m, 7.5f, 7.5f, 5.6f, 5.6f, kInk);
    ellipse(l, m, 7.5f, 7.5f, 4.4f, 4.4f, art::kTransparent);
    rect(l, m, 7.0f, 1.0f, 1.0f, 4.0f, kInk);
    rect(l, m, 7.0f, 10.0f, 1.0f, 4.0f, kInk);
    rect(l, m, 1.0f, 7.0f, 4.0f, 1.0f, kInk);
    rect(l, m, 10.0f, 7.0f, 4.0f, 1.0f, kInk);
    rect(l, m, 7.0f, 7.0f, 1.0f, 1.0f, kInk);
    const Color bright = art::rgb(250, 246, 226);
    paint(l.canvas, m, {bright, bright, bright}, pal::kOutline);
    l.canvas.set(7, 7, art::rgb(230, 40, 30));
    return keyed(l.canvas);
}

// Pickups are drawn opaque: every pixel of the 16 x 16 picture shows.
Canvas medkit() {
    Layer l = make_layer(16, 16, 0, 0);
    fill(l.canvas, pal::kOutline);
    box(l, 1.0f, 1.0f, 15.0f, 15.0f,
        {art::rgb(250, 250, 244), art::rgb(224, 224, 216), art::rgb(176, 176, 168)},
        art::kTransparent);
    rect(l, l.canvas, 1.0f, 4.0f, 14.0f, 1.0f, art::rgb(176, 176, 168));
    Canvas cross = make_mask(l);
    rect(l, cross, 4.0f, 7.0f, 8.0f, 3.0f, kInk);
    rect(l, cross, 6.5f, 5.0f, 3.0f, 7.0f, kInk);
    paint(l.canvas, cross, {art::rgb(236, 60, 50), art::rgb(204, 30, 28), art::rgb(150, 16, 16)},
          art::kTransparent);
    rect(l, l.canvas, 6.0f, 2.0f, 4.0f, 1.0f, art::rgb(120, 120, 116));
    return l.canvas;
}

Canvas rocket_pack() {
    Layer l = make_layer(16, 16, 0, 0);
    fill(l.canvas, pal::kOutline);
    box(l, 1.0f, 1.0f, 15.0f, 15.0f, pal::kTube, art::kTransparent);
    // Plank joints, the yellow band and a stencilled rocket.
    rect(l, l.canvas, 1.0f, 5.0f, 14.0f, 1.0f, pal::kTube.dark);
    rect(l, l.canvas, 1.0f, 11.0f, 14.0f, 1.0f, pal::kTube.dark);
    rect(l, l.canvas, 1.0f, 12.0f, 14.0f, 2.0f, art::rgb(214, 184, 60));
    const Color stencil = art::rgb(226, 216, 170);
    rect(l, l.canvas, 4.0f, 8.0f, 6.0f, 1.0f, stencil);
    rect(l, l.canvas, 3.0f, 7.0f, 1.0f, 3.0f, stencil);
    rect(l, l.canvas, 10.0f, 7.0f, 2.0f, 3.0f, stencil);
    l.canvas.set(12, 8, stencil);
    rect(l, l.canvas, 2.0f, 2.0f, 12.0f, 1.0f, pal::kTube.light);
    return l.canvas;
}

// Parachute, 60 x 44 at soldier (-18, -33): the lines meet at the shoulders,
// soldier (12, 9), picture (30, 42). Eight panels, light and dark in turn.
Canvas parachute() {
    Layer l = make_layer(60, 44, 0, 0);
    const float left = 1.5f, right = 58.5f, base = 17.5f;
    const int panels = 8;
    const float pw = (right - left) / panels;
    const Color line = art::rgb(70, 64, 50);
    for (int i = 0; i <= panels; ++i) {
        float x = left + pw * float(i);
        art::draw_line(l.canvas, int(x), int(base + 1.0f), 29 + (x > 30.0f ? 1 : 0), 40, line);
    }
    art::draw_line(l.canvas, 29, 40, 28, 43, line);
    art::draw_line(l.canvas, 30, 40, 31, 43, line);
    const Material cloth[2] = {
        {art::rgb(176, 170, 120), art::rgb(150, 144, 98), art::rgb(118, 112, 74)},
        {art::rgb(120, 132, 74), art::rgb(96, 108, 58), art::rgb(72, 82, 42)}};
    Canvas all = make_mask(l);
    for (int i = 0; i < panels; ++i) {
        Canvas m = make_mask(l);
        float x0 = left + pw * float(i);
        for (int y = 0; y < l.canvas.h; ++y)
            for (int x = 0; x < l.canvas.w; ++x) {
                float cx = x + 0.5f, cy = y + 0.5f;
                if (cx < x0 || cx >= x0 + pw) continue;
                float dx = (cx - 30.0f) / 28.6f, dy = (cy - base) / 16.5f;
                bool dome = dx * dx + dy * dy <= 1.0f && cy <= base;
                float sag = 2.4f * std::sin(kPi * (cx - x0) / pw);
                bool skirt = cy > base && cy <= base + sag;
                if (dome || skirt) m.at(x, y) = kInk;
            }
        // Light from the top-left: the panels darken towards the right.
        Material mat = cloth[i % 2];
        if (i >= panels / 2) mat = {mat.base, mat.dark, art::shade(mat.dark, 0.85f)};
        paint(l.canvas, m, mat, art::kTransparent);
        for (size_t p = 0; p < m.px.size(); ++p)
            if (m.px[p].a) all.px[p] = kInk;
    }
    // One outline around the whole canopy.
    for (int y = 0; y < all.h; ++y)
        for (int x = 0; x < all.w; ++x) {
            if (in_mask(all, x, y)) continue;
            if (in_mask(all, x - 1, y) || in_mask(all, x + 1, y) || in_mask(all, x, y - 1) ||
                in_mask(all, x, y + 1))
                l.canvas.at(x, y) = pal::kOutline;
        }
    return keyed(l.canvas);
}

// Grenade, 8 x 8, upright at rest (the game turns it with its heading).
Canvas grenade() {
    Layer l = make_layer(8, 8, 0, 0);
    Canvas body = make_mask(l);
    ellipse(l, body, 4.0f, 5.0f, 2.9f, 2.9f, kInk);
    paint(l.canvas, body, pal::kHelmet, pal::kOutline);
    l.canvas.set(3, 5, pal::kHelmet.dark);
    l.canvas.set(4, 4, pal::kHelmet.dark);
    box(l, 3.0f, 0.6f, 5.0f, 2.2f, pal::kGunMetal, art::kTransparent);
    l.canvas.set(5, 1, pal::kGunMetal.light);
    l.canvas.set(6, 2, pal::kGunMetal.base);
    return keyed(l.canvas);
}

// Guided missile, 32 x 32, nose up (heading 0), centred on the picture.
Canvas guided_missile() {
    Layer l = make_layer(32, 32, 0, 0);
    // Exhaust first, under the tail.
    part(l, {{14.6f, 26.0f}, {17.4f, 26.0f}, {16.0f, 31.6f}},
         {pal::kFlameYellow, pal::kFlameOrange, pal::kFlameRed}, art::kTransparent);
    const Material body{art::rgb(214, 214, 204), art::rgb(182, 184, 172), art::rgb(138, 140, 130)};
    part(l,
         {{12.0f, 21.0f},
          {14.4f, 18.0f},
          {17.6f, 18.0f},
          {20.0f, 21.0f},
          {20.0f, 26.4f},
          {12.0f, 26.4f}},
         pal::kTube, pal::kOutline);
    box(l, 14.0f, 6.0f, 18.0f, 26.4f, body);
    part(l, {{14.0f, 6.4f}, {16.0f, 1.0f}, {18.0f, 6.4f}}, pal::kGunMetal, pal::kOutline);
    box(l, 12.8f, 10.0f, 19.2f, 12.4f, pal::kTube);
    rect(l, l.canvas, 14.0f, 15.0f, 4.0f, 1.0f, art::rgb(200, 50, 36));
    return keyed(l.canvas);
}

// Mounted machine gun, 64 x 64 (drawn at that size), barrel pointing up
// from the pivot at the centre; the game turns it with its compass angle.
Canvas mounted_gun() {
    Layer l = make_layer(64, 64, 0, 0);
    // Ammunition box on the gun's right side (below when it fires to the right).
    box(l, 36.0f, 33.0f, 43.0f, 42.0f, pal::kTube);
    rect(l, l.canvas, 35.0f, 34.0f, 1.0f, 4.0f, pal::kGold);
    box(l, 28.6f, 27.0f, 35.4f, 46.0f, pal::kGunMetal);
    // Spade grips at the back.
    box(l, 27.0f, 46.0f, 29.0f, 50.0f, pal::kWood);
    box(l, 35.0f, 46.0f, 37.0f, 50.0f, pal::kWood);
    box(l, 29.0f, 47.0f, 35.0f, 48.6f, pal::kGunMetal);
    // Cooling jacket with holes, and the flash hider.
    box(l, 29.8f, 8.0f, 34.2f, 27.4f, pal::kGunMetal);
    for (float y = 10.0f; y < 26.0f; y += 3.0f)
        rect(l, l.canvas, 31.0f, y, 2.0f, 1.0f, pal::kGunMetal.dark);
    box(l, 30.6f, 2.6f, 33.4f, 8.4f, pal::kGunMetal);
    box(l, 29.6f, 5.0f, 34.4f, 6.6f, pal::kGunMetal);
    // Sight post.
    box(l, 29.0f, 22.0f, 30.0f, 25.0f, pal::kGunMetal);
    return keyed(l.canvas);
}

// The tripod mount, 64 x 64, drawn over the gun: the cradle covers the pivot
// and the legs end in the box's lower corners, where the game's foot probes
// are.
Canvas mount() {
    Layer l = make_layer(64, 64, 0, 0);
    Canvas back = make_mask(l);
    limb(l, back, 32.0f, 42.0f, 40.0f, 62.6f, 3.0f, kInk);
    paint(l.canvas, back, {pal::kGunMetal.base, pal::kGunMetal.dark, pal::kGunMetal.dark},
          pal::kOutline);
    Canvas legs = make_mask(l);
    limb(l, legs, 32.0f, 42.0f, 2.0f, 62.0f, 3.4f, kInk);
    limb(l, legs, 32.0f, 42.0f, 62.0f, 62.0f, 3.4f, kInk);
    rect(l, legs, 0.0f, 61.0f, 5.0f, 3.0f, kInk);
    rect(l, legs, 59.0f, 61.0f, 5.0f, 3.0f, kInk);
    rect(l, legs, 29.5f, 33.0f, 5.0f, 10.0f, kInk);
    paint(l.canvas, legs, pal::kGunMetal, pal::kOutline);
    Canvas cradle = make_mask(l);
    ellipse(l, cradle, 32.0f, 32.0f, 3.6f, 3.6f, kInk);
    paint(l.canvas, cradle, pal::kGunMetal, pal::kOutline);
    l.canvas.set(32, 32, pal::kGunMetal.dark);
    return keyed(l.canvas);
}

}  // namespace

void add_objects(Pictures& out) {
    add(out, "inne\\mysz.bmp", cursor());
    add(out, "inne\\apteczka.bmp", medkit());
    add(out, "inne\\nabojebazuka.bmp", rocket_pack());
    add(out, "inne\\spadochron.bmp", parachute());
    add(out, "inne\\granat.png", grenade());
    add(out, "inne\\naprowadzka.png", guided_missile());
    add(out, "inne\\karabin\\karabin.png", mounted_gun());
    add(out, "inne\\karabin\\wiezycka.png", mount());
}

}  // namespace units
