// Explosion frames and the smoke puff.
//
// Explosions are 32 x 32, drawn with their top-left corner at the explosion's
// position, whose damage centre is the picture's centre (16, 16); the game
// turns them about that centre, so they are drawn round. Over the nine frames
// a white-hot flash swells into an orange fireball, breaks up into smoke with
// embers and thins out. Hard-edged colour bands: the pictures are keyed on
// magenta.
//
// The smoke puff (4 x 4) is drawn opaque by the game, as a whole rectangle,
// so it has no transparent pixels at all.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assets/units/families.h"
#include "tools/assets/units/palette.h"

namespace units {

namespace {

constexpr float kPi = 3.14159265f;

struct Stage {
    float radius;  // mean radius of the cloud
    float heat;    // 1: all fire, 0: all smoke
    float holes;   // share of the cloud that has thinned away
};

constexpr Stage kStages[9] = {{5.5f, 1.0f, 0.0f},   {9.0f, 1.0f, 0.0f},   {11.5f, 0.92f, 0.0f},
                              {13.5f, 0.78f, 0.0f}, {14.5f, 0.6f, 0.08f}, {15.0f, 0.42f, 0.18f},
                              {15.2f, 0.26f, 0.3f}, {15.0f, 0.12f, 0.4f}, {14.5f, 0.0f, 0.47f}};

Canvas explosion(int frame) {
    const Stage& s = kStages[frame - 1];
    const uint32_t seed = 1000u + uint32_t(frame);
    Canvas c = art::make_canvas(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float dx = x + 0.5f - 16.0f, dy = y + 0.5f - 16.0f;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = std::atan2(dy, dx);
            // A lumpy rim: the radius varies with the direction.
            float lump =
                art::value_noise(std::cos(a) * 2.2f + 5.0f, std::sin(a) * 2.2f + 5.0f, seed);
            float rim = std::min(15.5f, s.radius * (0.78f + 0.38f * lump));
            if (d > rim) continue;
            float u = d / rim;
            float n = art::fbm(x * 0.28f, y * 0.28f, 3, seed * 7u);
            if (n < s.holes + u * s.holes * 0.6f) continue;
            float fire = s.heat * (1.25f - u) + (n - 0.5f) * 0.45f;
            Color col;
            if (fire > 0.9f)
                col = pal::kFlameWhite;
            else if (fire > 0.66f)
                col = pal::kFlameYellow;
            else if (fire > 0.42f)
                col = pal::kFlameOrange;
            else if (fire > 0.24f)
                col = pal::kFlameRed;
            else {
                // Smoke, lit from the top-left.
                float light =
                    (-dx - dy) / (rim * 1.6f) + (n - 0.5f) * 0.8f + (1.0f - s.heat) * 0.3f;
                if (light > 0.35f)
                    col = art::rgb(150, 144, 136);
                else if (light > -0.15f)
                    col = art::rgb(110, 104, 98);
                else
                    col = art::rgb(76, 70, 66);
                if (s.heat > 0.5f && fire > 0.12f) col = art::rgb(122, 54, 30);
            }
            c.at(x, y) = col;
        }
    // Sparks thrown out by the young blast.
    if (frame >= 2 && frame <= 5) {
        art::Rng rng(seed);
        for (int i = 0; i < 14; ++i) {
            float a = rng.unit() * 2.0f * kPi;
            float r = s.radius + 1.0f + rng.unit() * 3.0f;
            int x = int(16.0f + std::cos(a) * r), y = int(16.0f + std::sin(a) * r);
            if (x >= 1 && y >= 1 && x < 31 && y < 31)
                c.at(x, y) = frame < 4 ? pal::kFlameYellow : pal::kFlameOrange;
        }
    }
    // Embers glowing inside the later smoke.
    if (frame >= 5 && frame <= 8) {
        art::Rng rng(seed * 3u);
        for (int i = 0; i < 10 - frame; ++i) {
            int x = rng.range(10, 21), y = rng.range(10, 21);
            if (c.at(x, y).a) c.at(x, y) = frame < 7 ? pal::kFlameOrange : pal::kFlameRed;
        }
    }
    return keyed(c);
}

Canvas smoke_puff() {
    const Color v = art::rgb(214, 212, 206), l = art::rgb(190, 188, 182);
    const Color m = art::rgb(162, 160, 154), d = art::rgb(136, 134, 130);
    const Color rows[4][4] = {{m, l, l, m}, {l, v, l, m}, {l, l, m, d}, {m, m, d, d}};
    Canvas c = art::make_canvas(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) c.at(x, y) = rows[y][x];
    return c;
}

}  // namespace

void add_effects(Pictures& out) {
    for (int f = 1; f <= 9; ++f)
        add(out, "animacja\\wybuch\\" + std::to_string(f) + ".bmp", explosion(f));
    add(out, "inne\\dym.bmp", smoke_puff());
}

}  // namespace units
