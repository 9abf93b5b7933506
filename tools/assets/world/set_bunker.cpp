// "bunkier": a concrete bunker, 320 x 160. The door is in the left wall
// (x 24-43, 50 px high above the floor), a firing slit in the right wall at
// chest height (too low to climb through), the room is 232 x 64 px, and the
// roof carries a sandbag nest.
#include <algorithm>

#include "tools/assets/world/surfaces.h"
#include "tools/assets/world/terrain_sets.h"
#include "tools/assets/world/tile_noise.h"

namespace world {

using art::rgb;

namespace {

constexpr int W = 320, H = 160;
constexpr int kFloor = H - kFloorDepth;  // 148
constexpr int kRoofTop = 58, kCeiling = 84;
constexpr int kLeftWall = 24, kRightWall = 276, kWallW = 20;
constexpr int kDoorTop = 98;
constexpr int kSlitTop = 118, kSlitH = 14;

void crate(Canvas& c, int x, int y, int w, int h, uint32_t seed) {
    Canvas m = make_mask(c.w, c.h);
    art::fill_rect(m, x, y, w, h, kOn);
    paint_planks(c, m, 5, false, rgb(150, 112, 66), seed);
    art::outline_rect(c, x, y, w, h, rgb(70, 50, 30));
    art::draw_line(c, x + 1, y + 1, x + w - 2, y + h - 2, rgb(104, 76, 44));
    art::draw_line(c, x + 1, y + h - 2, x + w - 2, y + 1, rgb(104, 76, 44));
}

}  // namespace

TerrainSet make_bunker() {
    TerrainSet s = new_terrain_set("bunkier", W, H);

    // --- ziemia: foundation, walls, roof slab, sandbags on the roof.
    Canvas base = foundation_mask(W, H);
    Canvas walls = make_mask(W, H);
    art::fill_polygon(walls, pts({16, 84, 16, 70, 28, kRoofTop, 292, kRoofTop, 304, 70, 304, 84}),
                      kOn);
    art::fill_rect(walls, kLeftWall, kCeiling, kWallW, kDoorTop - kCeiling, kOn);
    art::fill_rect(walls, kRightWall, kCeiling, kWallW, kFloor - kCeiling, kOn);
    Canvas slit = make_mask(W, H);
    art::fill_rect(slit, kRightWall, kSlitTop, kWallW, kSlitH, kOn);
    subtract_mask(walls, slit);
    paint_concrete(s.ziemia, walls, 11);
    paint_concrete(s.ziemia, base, 12);
    darken(s.ziemia, base, 0.85f);
    Canvas bags = make_mask(W, H);
    art::fill_rect(bags, 236, 50, 64, 8, kOn);
    art::fill_rect(bags, 244, 42, 48, 8, kOn);
    paint_sandbags(s.ziemia, bags, 16, 8, 13);

    // --- po: the room, the doorway and the slit, all in shadow.
    Canvas room = make_mask(W, H);
    art::fill_rect(room, kLeftWall + kWallW, kCeiling, kRightWall - kLeftWall - kWallW,
                   kFloor - kCeiling, kOn);
    Canvas door = make_mask(W, H);
    art::fill_rect(door, kLeftWall, kDoorTop, kWallW, kFloor - kDoorTop, kOn);
    paint_concrete(s.po, room, 21);
    darken(s.po, room, 0.55f);
    paint_flat(s.po, door, rgb(52, 54, 50));
    art::fill_rect(s.po, kRightWall, kSlitTop, kWallW, kSlitH, rgb(168, 190, 200));  // daylight
    // A pipe under the ceiling with its brackets.
    art::fill_rect(s.po, 44, 88, 232, 3, rgb(92, 84, 70));
    art::fill_rect(s.po, 44, 88, 232, 1, rgb(130, 120, 100));
    for (int x = 60; x < 276; x += 40) art::fill_rect(s.po, x, 85, 2, 6, rgb(60, 58, 54));
    // Hanging lamp and its pool of light down to the floor.
    art::draw_line(s.po, 160, 84, 160, 96, rgb(40, 40, 38));
    Canvas cone = make_mask(W, H);
    art::fill_polygon(cone, pts({156, 100, 164, 100, 196, 148, 124, 148}), kOn);
    darken(s.po, cone, 1.35f);
    art::fill_polygon(s.po, pts({154, 96, 166, 96, 169, 101, 151, 101}), rgb(70, 80, 60));
    art::fill_rect(s.po, 158, 101, 4, 2, rgb(255, 230, 150));
    // Map on the wall, crates, ammunition boxes, a table with a field radio, a rifle rack.
    art::fill_rect(s.po, 130, 104, 26, 18, rgb(196, 184, 146));
    art::outline_rect(s.po, 130, 104, 26, 18, rgb(110, 100, 76));
    art::draw_line(s.po, 134, 110, 150, 116, rgb(90, 120, 80));
    art::draw_line(s.po, 138, 118, 146, 107, rgb(70, 100, 160));
    art::fill_rect(s.po, 141, 112, 3, 3, rgb(200, 50, 40));
    crate(s.po, 56, 126, 22, 22, 22);
    crate(s.po, 80, 130, 18, 18, 23);
    crate(s.po, 62, 108, 18, 18, 24);
    for (int k = 0; k < 3; ++k) {
        int x = 104 + k * 9;
        art::fill_rect(s.po, x, 140 - (k == 1 ? 8 : 0), 8, 8, rgb(84, 92, 58));
        art::fill_rect(s.po, x, 140 - (k == 1 ? 8 : 0), 8, 1, rgb(120, 130, 84));
        art::fill_rect(s.po, x + 3, 142 - (k == 1 ? 8 : 0), 2, 1, rgb(200, 190, 90));
    }
    art::fill_rect(s.po, 196, 128, 40, 3, rgb(120, 90, 56));
    art::fill_rect(s.po, 198, 131, 3, 17, rgb(92, 68, 42));
    art::fill_rect(s.po, 231, 131, 3, 17, rgb(92, 68, 42));
    art::fill_rect(s.po, 204, 118, 16, 10, rgb(76, 84, 58));
    art::fill_rect(s.po, 206, 120, 6, 4, rgb(40, 44, 36));
    art::fill_rect(s.po, 214, 121, 2, 2, rgb(220, 180, 60));
    art::draw_line(s.po, 218, 118, 224, 100, rgb(50, 50, 48));
    for (int k = 0; k < 3; ++k) {
        int x = 248 + k * 6;
        art::draw_line(s.po, x, 112, x + 2, 144, rgb(60, 46, 32));
        art::draw_line(s.po, x + 1, 112, x + 1, 120, rgb(50, 52, 50));
    }
    art::fill_rect(s.po, 245, 144, 20, 2, rgb(90, 70, 44));

    // --- przed: steel door frame, slit frame, a low sandbag breastwork by the
    // slit, grass at the foot of the ramps.
    art::fill_rect(s.przed, kLeftWall - 1, kDoorTop - 3, 3, kFloor - kDoorTop + 3, rgb(70, 74, 72));
    art::fill_rect(s.przed, kLeftWall + kWallW - 2, kDoorTop - 3, 3, kFloor - kDoorTop + 3,
                   rgb(56, 60, 58));
    art::fill_rect(s.przed, kLeftWall - 1, kDoorTop - 3, kWallW + 2, 3, rgb(84, 88, 86));
    art::fill_rect(s.przed, kRightWall, kSlitTop - 2, kWallW, 2, rgb(84, 88, 86));
    art::fill_rect(s.przed, kRightWall, kSlitTop + kSlitH, kWallW, 2, rgb(56, 60, 58));
    Canvas breast = make_mask(W, H);
    art::fill_rect(breast, 256, 138, 20, 10, kOn);
    paint_sandbags(s.przed, breast, 10, 5, 31);
    art::Rng rng(32);
    for (int k = 0; k < 26; ++k) {
        int x = k < 13 ? rng.range(0, 14) : rng.range(306, 319);
        int ground = ground_top(x, W, H);
        int len = rng.range(3, 7);
        art::draw_line(s.przed, x, ground - 1, x + rng.range(-1, 1), ground - len,
                       rgb(88, 140, 56));
    }

    // --- widok: the front face of the bunker with its camouflage.
    Canvas face = make_mask(W, H);
    art::fill_polygon(face, pts({16, 84, 16, 70, 28, kRoofTop, 292, kRoofTop, 304, 70, 304, 84}),
                      kOn);
    art::fill_rect(face, kLeftWall, kCeiling, kRightWall + kWallW - kLeftWall, kFloor - kCeiling,
                   kOn);
    paint_concrete(s.widok, face, 41);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!in_mask(face, x, y)) continue;
            float n = art::fbm(float(x) / 22.0f, float(y) / 16.0f, 3, 42);
            Color& p = s.widok.at(x, y);
            if (n > 0.62f)
                p = art::mix(p, rgb(92, 100, 64), 0.55f);
            else if (n < 0.36f)
                p = art::mix(p, rgb(116, 98, 72), 0.4f);
        }
    art::fill_rect(s.widok, 24, 84, 272, 3, rgb(70, 70, 66));  // roof shadow line
    // The open door, dark inside, and the slit.
    art::fill_rect(s.widok, kLeftWall, kDoorTop, kWallW, kFloor - kDoorTop, rgb(30, 32, 30));
    art::fill_rect(s.widok, kLeftWall + 2, kDoorTop + 2, kWallW - 4, kFloor - kDoorTop - 2,
                   rgb(44, 46, 42));
    art::fill_rect(s.widok, kLeftWall - 1, kDoorTop - 3, kWallW + 2, 3, rgb(84, 88, 86));
    for (int k = 0; k < 6; ++k)  // hazard stripes on the door lintel
        art::fill_rect(s.widok, kLeftWall + k * 4, kDoorTop - 6, 2, 3, rgb(210, 170, 40));
    art::fill_rect(s.widok, kRightWall, kSlitTop, kWallW, kSlitH, rgb(26, 28, 26));
    art::fill_rect(s.widok, kRightWall, kSlitTop - 2, kWallW, 2, rgb(84, 88, 86));
    // Ventilation grille and a rust run below it.
    art::fill_rect(s.widok, 150, 96, 20, 10, rgb(60, 62, 58));
    for (int k = 0; k < 5; ++k) art::fill_rect(s.widok, 152 + 4 * k, 97, 2, 8, rgb(36, 38, 36));
    art::fill_rect(s.widok, 158, 106, 3, 14, rgb(128, 100, 74));
    // Dirt splashed up from the ground.
    for (int y = kFloor - 12; y < kFloor; ++y)
        for (int x = kLeftWall + kWallW; x < kRightWall; ++x) {
            float rise = art::fbm(float(x) / 6.0f, 3.0f, 2, 43) * 10.0f;
            float t = float(y - (kFloor - 12)) - (10.0f - rise);
            if (t > 0.0f)
                s.widok.at(x, y) =
                    art::mix(s.widok.at(x, y), rgb(104, 84, 60), std::min(0.75f, t * 0.2f));
        }
    return s;
}

}  // namespace world
