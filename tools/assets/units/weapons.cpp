// Weapons in hand: 30 x 30 pictures at soldier (-3, -3), turned by the game
// about their centre, soldier (12, 12), with the aim. They carry the arms that
// hold them, from the shoulder at soldier (12, 10). Rifles and pistols lie
// on the centre row, so the barrel points at the aim; the two shoulder
// launchers lie higher, on the shoulder beside the cheek.
//
// Also here: the rocket (12 x 6, drawn at rocket (4, 5)) and the back-blast
// flash (62 x 62, centred like the weapons on soldier (12, 12)).
#include <algorithm>
#include <cmath>

#include "tools/assets/units/families.h"
#include "tools/assets/units/palette.h"

namespace units {

namespace {

constexpr Color kInk = art::rgb(1, 1, 1);

struct P {
    float x, y;
};

Layer weapon_layer() {
    return make_layer(30, 30, -3, -3);
}

// A sleeve from the shoulder through the elbow to the hand; the fist is
// painted separately so it can lie over the weapon.
void sleeve(Layer& l, P shoulder, P elbow, P hand, bool far) {
    Canvas m = make_mask(l);
    limb(l, m, shoulder.x, shoulder.y, elbow.x, elbow.y, 3.4f, kInk);
    limb(l, m, elbow.x, elbow.y, hand.x, hand.y, 3.0f, kInk);
    paint(l.canvas, m, far ? pal::kUniformFar : pal::kUniform, pal::kOutline);
}

void fist(Layer& l, P hand, bool far) {
    Canvas m = make_mask(l);
    ellipse(l, m, hand.x, hand.y, 1.6f, 1.6f, kInk);
    paint(l.canvas, m, far ? pal::kSkinFar : pal::kSkin, pal::kOutline);
}

void part(Layer& l, const std::vector<art::PointF>& pts, const Material& m) {
    Canvas mask = make_mask(l);
    poly(l, mask, pts, kInk);
    paint(l.canvas, mask, m, pal::kOutline);
}

void box(Layer& l, float x0, float y0, float x1, float y1, const Material& m) {
    part(l, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, m);
}

// The two arms of a long gun: far hand on the fore-end, near hand on the
// grip. `body` draws the gun between the far sleeve and the near arm.
template <typename Body>
Canvas long_gun(P grip, P fore, Body body) {
    Layer l = weapon_layer();
    sleeve(l, {12.6f, 10.6f}, {fore.x - 3.5f, 14.6f}, fore, true);
    body(l);
    sleeve(l, {12.0f, 10.0f}, {grip.x - 2.0f, 14.6f}, grip, false);
    fist(l, fore, true);
    fist(l, grip, false);
    return l.canvas;
}

Canvas rifle() {
    return long_gun({15.4f, 13.2f}, {20.4f, 12.8f}, [](Layer& l) {
        part(l, {{9.6f, 11.0f}, {14.2f, 11.2f}, {14.6f, 12.6f}, {14.0f, 13.6f}, {9.8f, 14.4f}},
             pal::kWood);
        box(l, 14.0f, 10.8f, 19.6f, 12.8f, pal::kGunMetal);
        part(l, {{16.2f, 12.6f}, {17.8f, 12.6f}, {18.2f, 15.0f}, {16.6f, 15.0f}}, pal::kGunMetal);
        box(l, 19.4f, 11.3f, 22.8f, 12.8f, pal::kWood);
        box(l, 22.6f, 11.4f, 27.0f, 12.4f, pal::kGunMetal);
        pixel(l, l.canvas, 25.5f, 10.5f, pal::kGunMetal.dark);
    });
}

Canvas machine_gun() {
    return long_gun({14.8f, 14.0f}, {21.4f, 13.2f}, [](Layer& l) {
        part(l, {{9.4f, 10.8f}, {13.8f, 10.8f}, {13.8f, 13.8f}, {9.6f, 14.6f}}, pal::kWood);
        box(l, 13.6f, 10.2f, 20.4f, 13.4f, pal::kGunMetal);
        // Ammunition box, carrying handle, cooling jacket with holes, bipod.
        box(l, 15.2f, 13.2f, 18.8f, 16.6f, pal::kTube);
        box(l, 15.6f, 8.6f, 18.4f, 9.6f, pal::kGunMetal);
        box(l, 20.2f, 10.6f, 26.4f, 13.0f, pal::kGunMetal);
        for (float x = 21.0f; x < 26.0f; x += 2.0f)
            pixel(l, l.canvas, x, 11.5f, pal::kGunMetal.dark);
        box(l, 26.2f, 11.2f, 27.0f, 12.4f, pal::kGunMetal);
        Canvas bipod = make_mask(l);
        limb(l, bipod, 21.0f, 13.4f, 25.4f, 14.4f, 1.0f, kInk);
        paint_flat(l.canvas, bipod, pal::kGunMetal.dark);
    });
}

Canvas shotgun() {
    return long_gun({15.2f, 13.4f}, {21.0f, 13.4f}, [](Layer& l) {
        part(l, {{9.8f, 11.0f}, {14.4f, 11.4f}, {14.4f, 13.0f}, {10.0f, 14.4f}}, pal::kWood);
        box(l, 14.2f, 10.9f, 17.8f, 13.0f, pal::kGunMetal);
        box(l, 17.6f, 10.9f, 26.2f, 11.9f, pal::kGunMetal);
        box(l, 17.6f, 11.9f, 24.4f, 12.9f,
            {pal::kGunMetal.base, pal::kGunMetal.dark, pal::kGunMetal.dark});
        // The pump, with its grooves.
        box(l, 19.4f, 11.8f, 22.8f, 13.8f, pal::kWood);
        pixel(l, l.canvas, 20.5f, 12.5f, pal::kWood.dark);
        pixel(l, l.canvas, 21.5f, 12.5f, pal::kWood.dark);
    });
}

// The pistol is held out at arm's length with both hands.
Canvas pistol() {
    Layer l = weapon_layer();
    sleeve(l, {12.6f, 10.6f}, {15.6f, 12.6f}, {18.6f, 12.4f}, true);
    box(l, 18.4f, 9.8f, 23.2f, 11.4f, pal::kGunMetal);
    part(l, {{18.8f, 11.2f}, {20.6f, 11.2f}, {20.8f, 13.8f}, {19.0f, 13.8f}}, pal::kGunMetal);
    pixel(l, l.canvas, 22.5f, 9.5f, pal::kGunMetal.dark);
    sleeve(l, {12.0f, 10.0f}, {15.2f, 11.8f}, {19.2f, 12.0f}, false);
    fist(l, {19.6f, 12.2f}, false);
    return l.canvas;
}

// Shoulder launchers: the tube lies on the shoulder at soldier row `axis`.
template <typename Body>
Canvas shoulder_launcher(float axis, Body body) {
    Layer l = weapon_layer();
    P fore{19.2f, axis + 2.6f};
    P grip{14.8f, axis + 3.2f};
    sleeve(l, {12.6f, 10.8f}, {16.4f, 14.4f}, fore, true);
    body(l, axis);
    sleeve(l, {12.0f, 10.2f}, {12.4f, 14.6f}, grip, false);
    fist(l, fore, true);
    fist(l, grip, false);
    return l.canvas;
}

constexpr float kBazookaAxis = 9.5f;

Canvas bazooka() {
    return shoulder_launcher(kBazookaAxis, [](Layer& l, float a) {
        box(l, 14.0f, a + 1.4f, 15.6f, a + 4.2f, pal::kWood);
        box(l, 18.4f, a + 1.4f, 19.8f, a + 3.6f, pal::kWood);
        box(l, -0.2f, a - 1.8f, 23.4f, a + 1.8f, pal::kTube);
        // Flared rear end, muzzle ring, sight.
        part(l, {{-2.2f, a - 2.6f}, {0.6f, a - 1.9f}, {0.6f, a + 1.9f}, {-2.2f, a + 2.6f}},
             pal::kGunMetal);
        box(l, 22.6f, a - 2.2f, 24.4f, a + 2.2f, pal::kGunMetal);
        box(l, 16.0f, a - 3.2f, 17.4f, a - 1.8f, pal::kGunMetal);
        rect(l, l.canvas, 6.0f, a - 1.0f, 1.0f, 2.0f, pal::kTube.dark);
        rect(l, l.canvas, 11.0f, a - 1.0f, 1.0f, 2.0f, pal::kTube.dark);
    });
}

Canvas guided_launcher() {
    return shoulder_launcher(9.7f, [](Layer& l, float a) {
        box(l, 14.0f, a + 1.6f, 15.6f, a + 4.4f, pal::kGunMetal);
        box(l, 0.6f, a - 2.2f, 22.0f, a + 2.2f, pal::kLauncher);
        // Wide muzzle, rear cap, the big guidance sight with its lens.
        box(l, 21.2f, a - 2.8f, 24.6f, a + 2.8f, pal::kLauncher);
        box(l, -1.2f, a - 2.6f, 1.4f, a + 2.6f, pal::kGunMetal);
        box(l, 11.8f, a - 5.4f, 17.4f, a - 2.0f, pal::kRadio);
        rect(l, l.canvas, 16.0f, a - 4.0f, 1.0f, 1.0f, pal::kGlass);
        rect(l, l.canvas, 5.0f, a - 1.0f, 5.0f, 1.0f, pal::kGold);
    });
}

// Rocket with its nose to the right; 12 x 6, axis between rows 2 and 3.
Canvas rocket_nose_right() {
    Canvas c = art::make_canvas(12, 6);
    Layer l{c, 0, 0};
    part(l, {{0.8f, 0.4f}, {3.0f, 1.6f}, {3.0f, 4.4f}, {0.8f, 5.6f}}, pal::kGunMetal);
    box(l, 2.0f, 2.0f, 7.0f, 4.0f, pal::kGunMetal);
    part(l, {{6.6f, 1.2f}, {9.0f, 1.2f}, {11.8f, 3.0f}, {9.0f, 4.8f}, {6.6f, 4.8f}},
         pal::kRocketHead);
    l.canvas.set(0, 2, pal::kFlameYellow);
    l.canvas.set(0, 3, pal::kFlameOrange);
    return l.canvas;
}

// The back-blast: flame and smoke behind the tube's rear end, which lies at
// picture column 17 on row 28 (soldier (-2, 9.5)). Hard-edged bands.
Canvas backblast_right() {
    Canvas c = art::make_canvas(62, 62);
    const float rear_x = 17.5f, axis = 28.5f;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            float d = rear_x - (x + 0.5f);  // distance behind the tube
            if (d < 0) continue;
            float half = 1.8f + d * 0.62f;
            float v = std::fabs(y + 0.5f - axis) / half;
            float n = art::fbm(x * 0.35f, y * 0.35f, 3, 77u);
            float flame = (1.0f - d / 17.0f) * (1.0f - v * v) + (n - 0.5f) * 0.5f;
            float along = std::max(0.0f, 1.0f - std::fabs(d - 12.0f) / 7.0f);
            float smoke = along * std::max(0.0f, 1.0f - v * 0.8f) + (n - 0.5f) * along;
            Color col = art::kTransparent;
            if (flame > 0.62f)
                col = pal::kFlameWhite;
            else if (flame > 0.42f)
                col = pal::kFlameYellow;
            else if (flame > 0.24f)
                col = pal::kFlameOrange;
            else if (flame > 0.1f)
                col = pal::kFlameRed;
            else if (smoke > 0.45f)
                col = art::rgb(150, 146, 138);
            else if (smoke > 0.3f)
                col = art::rgb(112, 108, 102);
            if (col.a) c.at(x, y) = col;
        }
    return c;
}

}  // namespace

void add_weapons(Pictures& out) {
    add_pair(out, "bron.bmp", keyed(rifle()), LeftForm::UpsideDown);
    add_pair(out, "bazuka.bmp", keyed(bazooka()), LeftForm::UpsideDown);
    add_pair(out, "karabin.bmp", keyed(machine_gun()), LeftForm::UpsideDown);
    add_pair(out, "shotgun.bmp", keyed(shotgun()), LeftForm::UpsideDown);
    add_pair(out, "pistolet.bmp", keyed(pistol()), LeftForm::UpsideDown);
    add_pair(out, "naprowadzka.bmp", keyed(guided_launcher()), LeftForm::UpsideDown);
    // The game draws the right-hand rocket picture for rockets whose thrust
    // points against their axis (flying left) and the left-hand one for those
    // flying right, so the right picture has its nose to the left.
    Canvas nose_right = keyed(rocket_nose_right());
    add(out, "animgosc\\prawy\\pocisk.bmp", art::flip_horizontal(nose_right));
    add(out, "animgosc\\lewy\\pocisk.bmp", nose_right);
    // The flash for firing to the right lies behind, on the left; the one for
    // firing to the left is its mirror (the flash is turned less than a
    // quarter circle either way).
    add_pair(out, "odrzut.bmp", keyed(backblast_right()), LeftForm::Mirrored);
}

}  // namespace units
