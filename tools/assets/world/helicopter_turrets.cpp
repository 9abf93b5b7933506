// Gun turrets (barrel pointing up, pivot at the image centre) and the huey's
// tail rotor images.
#include <cmath>

#include "tools/assets/world/helicopter_models.h"

namespace world::heli {

using art::rgb;

Canvas cobra_turret() {
    // Chin turret: armoured ball with a three-barrel gun.
    Canvas c = art::make_canvas(36, 36, art::kMagenta);
    Canvas barrel = make_mask(36, 36);
    art::fill_rect(barrel, 16, 2, 5, 15, kOn);
    paint_rounded_x(c, barrel, ramp_of(rgb(70, 72, 70)));
    art::fill_rect(c, 15, 2, 7, 3, rgb(54, 56, 54));  // muzzle clamp
    art::fill_rect(c, 15, 9, 7, 2, rgb(54, 56, 54));
    Canvas ball = make_mask(36, 36);
    art::fill_circle(ball, 18, 19, 7.5f, kOn);
    paint_rounded(c, ball, ramp_of(rgb(66, 74, 54)));
    art::fill_rect(c, 14, 21, 8, 2, rgb(44, 48, 38));
    outline_on_key(c, art::kMagenta, kOutline);
    return c;
}

Canvas huey_turret() {
    // Door-mounted machine gun on its pintle: barrel, receiver, stock.
    Canvas c = art::make_canvas(36, 36, art::kMagenta);
    Canvas gun = make_mask(36, 36);
    art::fill_rect(gun, 17, 1, 3, 14, kOn);   // barrel
    art::fill_rect(gun, 15, 13, 7, 12, kOn);  // receiver
    paint_rounded_x(c, gun, ramp_of(rgb(62, 64, 62)));
    art::fill_rect(c, 16, 4, 5, 2, rgb(44, 46, 44));   // front sight ring
    art::fill_rect(c, 21, 16, 5, 7, rgb(92, 98, 60));  // ammo can
    art::fill_rect(c, 21, 16, 5, 1, rgb(124, 130, 84));
    Canvas stock = make_mask(36, 36);
    art::fill_polygon(stock, pts({15, 25, 21, 25, 21, 33, 16, 33}), kOn);
    paint_rounded_x(c, stock, ramp_of(rgb(88, 64, 40)));
    art::fill_circle(c, 18, 19, 2.5f, rgb(110, 114, 110));  // pintle pivot
    outline_on_key(c, art::kMagenta, kOutline);
    return c;
}

Canvas schweizer_turret() {
    // A small gun pod on a pylon.
    Canvas c = art::make_canvas(34, 34, art::kMagenta);
    Canvas barrel = make_mask(34, 34);
    art::fill_rect(barrel, 16, 2, 3, 10, kOn);
    paint_rounded_x(c, barrel, ramp_of(rgb(70, 72, 70)));
    Canvas pod = make_mask(34, 34);
    art::fill_rect(pod, 13, 12, 9, 14, kOn);
    art::fill_ellipse(pod, 17.5f, 12, 4.5f, 3, kOn);
    art::fill_ellipse(pod, 17.5f, 26, 4.5f, 2.5f, kOn);
    paint_rounded_x(c, pod, ramp_of(rgb(168, 164, 146)));
    art::fill_rect(c, 13, 19, 9, 2, rgb(196, 48, 40));
    outline_on_key(c, art::kMagenta, kOutline);
    return c;
}

Canvas tail_rotor_spinning() {
    // Keyed on black, so every drawn pixel stays off pure black: a thin rim,
    // the hub and two smeared blade wedges; the game turns the image a lot
    // each frame, which makes the wedges whirl.
    Canvas c = art::make_canvas(50, 50, rgb(0, 0, 0));
    const float kHalfPi = 1.5707963f;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            float dx = float(x) + 0.5f - 25.0f, dy = float(y) + 0.5f - 25.0f;
            float r = std::sqrt(dx * dx + dy * dy);
            if (r > 24.0f) continue;
            float a = std::atan2(dy, dx);
            // Angular distance to the nearer of the two blades (at 0 and pi).
            float off = std::fabs(std::fmod(a + 4.0f * kHalfPi, 2.0f * kHalfPi) - kHalfPi);
            off = kHalfPi - off;
            float width = 0.55f - 0.3f * (r / 24.0f);
            int v = 0;
            if (r >= 22.0f)
                v = 156;
            else if (r < 4.0f)
                v = 96;
            else if (off < width * 0.35f)
                v = 128;
            else if (off < width)
                v = 176 - int(40.0f * off / width);
            else if (off < width * 1.6f)
                v = 192;
            if (v) c.at(x, y) = rgb(v, v + 4, v);
        }
    return c;
}

Canvas tail_rotor_stopped() {
    Canvas c = art::make_canvas(50, 50, art::kMagenta);
    Canvas blade = make_mask(50, 50);
    art::fill_rect(blade, 23, 2, 4, 46, kOn);
    paint_rounded_x(c, blade, ramp_of(rgb(70, 72, 70)));
    art::fill_rect(c, 23, 2, 4, 5, rgb(214, 58, 46));
    art::fill_rect(c, 23, 7, 4, 3, rgb(230, 230, 220));
    art::fill_rect(c, 23, 43, 4, 5, rgb(214, 58, 46));
    art::fill_rect(c, 23, 40, 4, 3, rgb(230, 230, 220));
    art::fill_circle(c, 25, 25, 4.5f, rgb(96, 100, 98));
    art::fill_circle(c, 24, 24, 1.5f, rgb(150, 154, 150));
    outline_on_key(c, art::kMagenta, kOutline);
    return c;
}

}  // namespace world::heli
