// Snowflakes for "grafa\\sniezynki\\1.png" to "10.png". The game scales kind
// k to (k + 4) x (k + 4) pixels, so each image is drawn at exactly that size:
// kind 1 is a soft dot, the middle kinds small stars, the big ones six-armed
// crystals. Keyed on magenta; no outline, they fall against the sky.
#include <cmath>

#include "tools/assets/common/asset_output.h"
#include "tools/assets/world/families.h"
#include "tools/assets/world/paint.h"

namespace world {

using art::rgb;

namespace {

constexpr Color kWhite = rgb(250, 252, 255);
constexpr Color kIce = rgb(206, 224, 242);

Canvas snowflake(int kind) {
    const int size = kind + 4;
    Canvas c = art::make_canvas(size, size, art::kMagenta);
    const float mid = float(size) * 0.5f;
    if (kind == 1) {  // a single bright pixel with a faint halo
        art::fill_circle(c, mid, mid, 1.1f, kIce);
        art::fill_circle(c, mid, mid, 0.8f, kWhite);
        return c;
    }
    if (kind == 2) {  // a 2 x 2 dot in a soft ring
        art::fill_circle(c, mid, mid, 2.0f, kIce);
        art::fill_circle(c, mid, mid, 1.5f, kWhite);
        return c;
    }
    if (kind <= 4) {  // small plus / star
        int m = int(mid);
        int arm = 2;
        for (int k = -arm; k <= arm; ++k) {
            c.set(m + k, m, k == 0 ? kWhite : kIce);
            c.set(m, m + k, kIce);
        }
        if (kind == 4) {
            c.set(m - 1, m - 1, kIce);
            c.set(m + 1, m + 1, kIce);
            c.set(m - 1, m + 1, kIce);
            c.set(m + 1, m - 1, kIce);
        }
        c.set(m, m, kWhite);
        return c;
    }
    // Six-armed crystals; the larger ones grow side branches.
    const float arm = mid - 1.0f;
    for (int a = 0; a < 6; ++a) {
        float ang = float(a) * 3.14159265f / 3.0f + 0.26f;
        float dx = std::cos(ang), dy = std::sin(ang);
        art::draw_line(c, int(mid), int(mid), int(std::lround(mid + dx * arm - 0.5f)),
                       int(std::lround(mid + dy * arm - 0.5f)), kind >= 8 ? kWhite : kIce);
        if (kind >= 7) {
            float bx = mid + dx * arm * 0.6f, by = mid + dy * arm * 0.6f;
            for (int side = -1; side <= 1; side += 2) {
                float bang = ang + float(side) * 0.8f;
                float len = arm * 0.35f;
                art::draw_line(c, int(bx), int(by), int(bx + std::cos(bang) * len),
                               int(by + std::sin(bang) * len), kIce);
            }
        }
    }
    art::fill_circle(c, mid, mid, kind >= 9 ? 1.6f : 1.0f, kWhite);
    return c;
}

}  // namespace

bool make_snow(const std::string& root) {
    bool ok = true;
    for (int k = 1; k <= 10; ++k)
        ok = art::write_asset(root, "grafa\\sniezynki\\" + std::to_string(k) + ".png",
                              snowflake(k)) &&
             ok;
    return ok;
}

}  // namespace world
