/*
 * Shared drawing steps for the side-view helicopters and the writing of each model's seven images.
 * A model's draw function paints one 256-square magenta canvas per Frame from these parts. The
 * cobra calls outline_around_head and then glints last, because both act on the pixels still
 * magenta and glints drawn earlier would be outlined. write_model draws three frames and writes
 * them, their horizontal mirrors and the turret image.
 */
#include "tools/assets/world/helicopter_common.h"

#include <cmath>

#include "tools/assets/common/asset_output.h"

namespace world::heli {

using art::rgb;

Canvas blank() {
    return art::make_canvas(kBox, kBox, art::kMagenta);
}

void main_rotor(Canvas& c, float hx, float hy, float span, int blades, Rotor r) {
    if (r == Rotor::Blur) {
        // The spinning disc seen a little from above: a pale lens with a
        // darker core and streaks, brighter towards the tips.
        art::fill_ellipse(c, hx, hy, span, 4.6f, rgb(150, 156, 152));
        art::fill_ellipse(c, hx, hy, span * 0.92f, 3.2f, rgb(178, 184, 180));
        art::fill_ellipse(c, hx, hy + 0.5f, span * 0.8f, 1.2f, rgb(124, 130, 126));
        for (int k = -3; k <= 3; ++k) {
            float x = hx + span * 0.27f * float(k) + 5.0f;
            art::draw_line(c, int(x), int(hy - 3), int(x + 9), int(hy - 3), rgb(206, 212, 208));
        }
    } else {
        // Blades caught still: spinning they are level with a faint ghost
        // disc behind; stopped they sag at the tips.
        bool stopped = r == Rotor::Stopped;
        float droop = stopped ? 6.0f : 1.0f;
        float base = stopped ? 0.35f : 0.12f;
        if (!stopped) art::fill_ellipse(c, hx, hy, span * 0.9f, 2.2f, rgb(174, 180, 176));
        for (int k = 0; k < blades; ++k) {
            // Blades are spread evenly round the hub and seen edge-on, so only cos(a) of the span
            // shows and the sag grows with it. Stopped, the cobra's two blades sit at 0.35 and π +
            // 0.35 rad; cos is about ±0.94, so the tips reach about 105 pixels each way with 5.6
            // of droop.
            float a = 2.0f * 3.14159265f * (float(k) / float(blades)) + base;
            float reach = span * std::cos(a);
            float sag = droop * std::fabs(std::cos(a));
            float tip_x = hx + reach;
            float tip_y = hy + sag;
            art::thick_line(c, hx, hy, tip_x, tip_y, 3.0f, kBladeDark);
            art::draw_line(c, int(hx), int(hy - 1), int(tip_x), int(tip_y - 1), rgb(96, 100, 96));
            // Yellow tip markings, as on the real thing.
            float tx = hx + reach * 0.93f;
            art::thick_line(c, tx, hy + sag * 0.93f, tip_x, tip_y, 3.0f, rgb(212, 180, 52));
        }
    }
    // The hub is drawn after either mode so it covers the blade roots and the centre of the disc.
    art::fill_ellipse(c, hx, hy, 5.0f, 3.0f, rgb(78, 82, 80));
    art::fill_rect(c, int(hx) - 2, int(hy) - 4, 4, 2, rgb(104, 108, 104));
}

void tail_rotor(Canvas& c, float cx, float cy, float radius, Rotor r) {
    if (r == Rotor::Blur) {
        art::fill_circle(c, cx, cy, radius, rgb(150, 154, 150));
        art::fill_circle(c, cx, cy, radius - 2.0f, rgb(176, 180, 176));
        art::fill_circle(c, cx, cy, radius * 0.45f, rgb(150, 154, 150));
    } else {
        // Stopped, the blade stands vertical (about π/2); spinning, it sits at 0.6 rad. With a
        // radius of 12 the ends lie about 9.9 across and 6.8 down from the centre, and the outer
        // fifth of each end is painted red.
        float a = r == Rotor::Stopped ? 1.5708f : 0.6f;
        float dx = std::cos(a) * radius, dy = std::sin(a) * radius;
        art::thick_line(c, cx - dx, cy - dy, cx + dx, cy + dy, 3.0f, kBladeDark);
        art::thick_line(c, cx + dx * 0.8f, cy + dy * 0.8f, cx + dx, cy + dy, 3.0f,
                        rgb(200, 60, 50));
        art::thick_line(c, cx - dx * 0.8f, cy - dy * 0.8f, cx - dx, cy - dy, 3.0f,
                        rgb(200, 60, 50));
    }
    art::fill_circle(c, cx, cy, 2.5f, rgb(90, 94, 92));
}

void mast(Canvas& c, float x, float top, float bottom) {
    art::fill_rect(c, int(x) - 2, int(top), 4, int(bottom - top), rgb(86, 90, 88));
    art::fill_rect(c, int(x) - 2, int(top), 1, int(bottom - top), rgb(128, 132, 130));
    art::fill_rect(c, int(x) - 4, int(bottom) - 3, 8, 3, rgb(70, 74, 72));
}

void crew_seat(Canvas& c, int hx, int hy, int sill_y, bool manned) {
    // Seat back just behind the head.
    Canvas seat = make_mask(c.w, c.h);
    art::fill_rect(seat, hx - 6, hy, 6, sill_y - hy, kOn);
    art::fill_ellipse(seat, float(hx) - 3.0f, float(hy) + 1.0f, 3.5f, 2.5f, kOn);
    paint_rounded_x(c, seat, ramp_of(rgb(112, 96, 72)));
    if (!manned) return;
    // Shoulders and chest in a flight suit, from just under the chin of the
    // head the game draws (its face fills rows 3 to 13 of the 16 x 16 head).
    Color suit = rgb(86, 96, 70);
    Color suit_dark = rgb(62, 70, 50);
    const int top = hy + 13;
    // If there is no room below the chin, nothing more is drawn. With the cobra's front seat (hy
    // 115, sill 131), top is 128 and the torso fills rows 129–130.
    if (sill_y <= top) return;
    art::fill_rect(c, hx + 2, top + 1, 13, sill_y - top - 1, suit);
    art::fill_rect(c, hx + 4, top, 9, 1, suit);
    art::fill_rect(c, hx + 2, top + 1, 2, sill_y - top - 1, suit_dark);
    art::fill_rect(c, hx + 7, top, 4, 1, rgb(108, 118, 88));  // collar
    // Harness straps.
    art::draw_line(c, hx + 5, top + 1, hx + 7, sill_y, rgb(150, 130, 70));
    art::draw_line(c, hx + 12, top + 1, hx + 10, sill_y, rgb(150, 130, 70));
}

// Outlines everything, then puts the key back in the 16 × 16 head box wherever the image was key
// before outlining. Pixels already drawn in the box keep their colour.
void outline_around_head(Canvas& c, int hx, int hy) {
    Canvas before = c;
    outline_on_key(c, art::kMagenta, kOutline);
    for (int y = hy; y < hy + 16; ++y)
        for (int x = hx; x < hx + 16; ++x)
            if (c.in(x, y) && before.at(x, y) == art::kMagenta) c.at(x, y) = art::kMagenta;
}

void glints(Canvas& c, const Canvas& glass, int kx, int ky, int kw, int kh) {
    // Light from the top-left: a bright rim along the upper-left edge of the
    // glass and two diagonal streaks running down-right.
    Color streak = rgb(224, 242, 248);
    Color soft = rgb(168, 206, 218);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (!in_mask(glass, x, y)) continue;
            // Skips the keep rectangle and any glass pixel already painted, so frames and the
            // pilot stay as drawn.
            if (x >= kx && x < kx + kw && y >= ky && y < ky + kh) continue;
            if (!(c.at(x, y) == art::kMagenta)) continue;
            // Stripes run along constant x − y. The double modulo keeps the band in 0–18 when x −
            // y is negative, so −5 gives 14; pixel (196, 120) has band 0.
            int band = (((x - y) % 19) + 19) % 19;
            // A rim pixel is one whose pixel two rows above or two columns left lies outside the
            // glass, which marks the upper-left edge.
            bool rim = !in_mask(glass, x, y - 2) || !in_mask(glass, x - 2, y);
            if (band <= 2)
                c.at(x, y) = streak;
            else if (band == 3 || band == 6)
                c.at(x, y) = soft;
            else if (rim)
                c.at(x, y) = soft;
        }
}

bool write_model(const std::string& root, const std::string& folder, DrawFn draw,
                 const Canvas& turret) {
    const std::string base = "grafa\\helikoptery\\" + folder + "\\";
    Canvas p1 = draw({true, Rotor::Blur});
    Canvas p2 = draw({true, Rotor::Blades});
    Canvas p = draw({false, Rotor::Stopped});
    // Each write comes before && ok so a failed file doesn't stop the later ones. p1 is manned
    // with the blurred rotor, p2 is manned with still blades, p is empty and stopped, and the l
    // images are their mirrors.
    bool ok = true;
    ok = art::write_asset(root, base + "p1.png", p1) && ok;
    ok = art::write_asset(root, base + "p2.png", p2) && ok;
    ok = art::write_asset(root, base + "p.png", p) && ok;
    ok = art::write_asset(root, base + "l1.png", art::flip_horizontal(p1)) && ok;
    ok = art::write_asset(root, base + "l2.png", art::flip_horizontal(p2)) && ok;
    ok = art::write_asset(root, base + "l.png", art::flip_horizontal(p)) && ok;
    ok = art::write_asset(root, base + "wiezycka.png", turret) && ok;
    return ok;
}

}  // namespace world::heli
