// "chata": a log hut with a shingled gable roof, 288 x 192. Doors in both side
// walls (x 24-33 and 254-263, 56 px high above the floor), one room of
// 220 x 80 px; the attic is closed and the roof solid (too steep to walk up).
#include "tools/assets/world/surfaces.h"
#include "tools/assets/world/terrain_sets.h"
#include "tools/assets/world/tile_noise.h"

namespace world {

using art::rgb;

namespace {

// Paints the four layers of a log-hut terrain set. Each surface painter writes only through a
// mask: ziemia gets the stone footing, the short wall stubs above the doors, the plank gable and
// the shingled roof; po gets the dim room, door planks and furniture; przed gets door frames and
// grass; widok gets the log facade with shuttered windows. All four layers use the constants
// below, so a wall or door moved here moves in every layer at once. The window helper draws both
// the back window in po and the two facade windows.
constexpr int W = 288, H = 192;
constexpr int kFloor = H - kFloorDepth;  // 180
constexpr int kWallTop = 100, kWallW = 10;
constexpr int kLeftWall = 24, kRightWall = 254;
constexpr int kDoorTop = 124;
constexpr int kBeamTop = 92;
constexpr int kLog = 8;

// Draws a framed window with crossed glazing bars; the glass fills x..x+w-1 by y..y+h-1 and the
// frame reaches 2 px past it on every side. With shutters it also adds two plank shutters and a
// flower box; without them it returns after the glazing bars.
void window(Canvas& c, int x, int y, int w, int h, bool shutters) {
    art::fill_rect(c, x - 2, y - 2, w + 4, h + 4, rgb(96, 64, 36));
    art::vertical_gradient(c, x, y, w, h, rgb(70, 96, 120), rgb(40, 56, 76));
    art::draw_line(c, x + 2, y + h - 3, x + w - 4, y + 2, rgb(150, 182, 200));  // reflection
    art::fill_rect(c, x + w / 2 - 1, y, 2, h, rgb(96, 64, 36));
    art::fill_rect(c, x, y + h / 2 - 1, w, 2, rgb(96, 64, 36));
    if (!shutters) return;
    for (int side = 0; side < 2; ++side) {
        // Each shutter is w/2 wide and sits just outside the 2 px frame; for a facade window at x
        // 72 with w 24 they cover x 58-69 and 98-109.
        int sx = side == 0 ? x - 2 - w / 2 : x + w + 2;
        Canvas m = make_mask(c.w, c.h);
        art::fill_rect(m, sx, y - 2, w / 2, h + 4, kOn);
        paint_planks(c, m, 4, true, rgb(64, 112, 76), 60 + uint32_t(side));
    }
    // Flower box with red and yellow flowers.
    art::fill_rect(c, x - 3, y + h + 2, w + 6, 5, rgb(110, 74, 42));
    art::fill_rect(c, x - 3, y + h + 2, w + 6, 1, rgb(146, 104, 62));
    // Stems start 3 px above the glass's bottom edge, so the flowers overlap the lower sill; the
    // blossom colour changes at each 3 px step, red on odd steps and yellow on even ones.
    for (int k = 0; k < w + 4; k += 3) {
        art::fill_rect(c, x - 2 + k, y + h - 1, 2, 3, rgb(70, 120, 50));
        c.set(x - 2 + k, y + h - 2, (k / 3) % 2 ? rgb(220, 60, 50) : rgb(236, 200, 60));
    }
}

}  // namespace

TerrainSet make_hut() {
    TerrainSet s = new_terrain_set("chata", W, H);

    // --- ziemia: stone footing, log walls, ceiling beam, roof and chimney.
    Canvas base = foundation_mask(W, H);
    paint_rock(s.ziemia, base, 5);
    Canvas walls = make_mask(W, H);
    // Solid wall runs only from the wall top down to the door top (24 px), so the columns below
    // stay open for walking; the doors are painted in po.
    art::fill_rect(walls, kLeftWall, kWallTop, kWallW, kDoorTop - kWallTop, kOn);
    art::fill_rect(walls, kRightWall, kWallTop, kWallW, kDoorTop - kWallTop, kOn);
    paint_logs(s.ziemia, walls, kLog, 1);
    // The gable closes the attic: solid, so a man on the roof stays outside.
    Canvas gable = make_mask(W, H);
    // The triangle fills the attic, and the rectangle adds the 8 px beam band from y 92 down to
    // the wall top.
    art::fill_polygon(gable, pts({16, 100, 144, 29, 272, 100}), kOn);
    art::fill_rect(gable, 16, kBeamTop, W - 32, kWallTop - kBeamTop, kOn);
    paint_planks(s.ziemia, gable, 6, true, rgb(150, 112, 70), 12);
    art::fill_rect(s.ziemia, 16, kWallTop - 3, W - 32, 3, rgb(84, 56, 32));
    art::fill_circle(s.ziemia, 144, 66, 9, rgb(96, 64, 36));
    art::fill_circle(s.ziemia, 144, 66, 7, rgb(48, 62, 80));
    art::draw_line(s.ziemia, 140, 68, 146, 62, rgb(150, 182, 200));
    // The chimney is painted before the roof because the shingle loop overwrites its lower part.
    // At x 196 the roof band runs from about y 48 to 58, so the stack appears to rise out of the
    // roof.
    Canvas chimney = make_mask(W, H);
    art::fill_rect(chimney, 196, 28, 16, 28, kOn);
    art::fill_rect(chimney, 194, 26, 20, 4, kOn);
    paint_bricks(s.ziemia, chimney, 3, rgb(150, 70, 52));
    Canvas roof = make_mask(W, H);
    // The roof band is the outer triangle minus the gable's triangle: 11 px thick at the ridge,
    // and 16 px wider than the gable at each eave.
    art::fill_polygon(roof, pts({0, 100, 144, 18, 288, 100, 272, 100, 144, 29, 16, 100}), kOn);
    // Shingles: short staggered boards.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!in_mask(roof, x, y)) continue;
            // Shingles come in 5 px rows of 8 px boards, with odd rows shifted 4 px; lx is the
            // column within a board. For x 13, y 7: row 1, lx (13+4)%8 = 1, board 17/8 = 2.
            int row = y / 5;
            int lx = (x + (row % 2) * 4) % 8;
            // The shade depends only on board and row, so every pixel of one board gets the same
            // tone.
            Color sh = art::shade(rgb(128, 62, 46),
                                  0.85f + 0.3f * hash_unit((x + (row % 2) * 4) / 8, row, 4));
            // Checked in this order: a row's last line is the dark gap, a board's first column is
            // a darker seam, and a row's first line is a highlight.
            if (y % 5 == 4)
                sh = rgb(70, 34, 26);
            else if (lx == 0)
                sh = art::shade(sh, 0.7f);
            else if (y % 5 == 0)
                sh = art::shade(sh, 1.15f);
            s.ziemia.at(x, y) = sh;
        }
    edge_light(s.ziemia, roof, 1, 1.2f, 0.7f);

    // --- po: the room behind the logs, the doorways.
    Canvas room = make_mask(W, H);
    // The room spans the inner face of the left wall (x 34) to the right wall (x 254), 220 px
    // wide, from the wall top to the floor.
    art::fill_rect(room, kLeftWall + kWallW, kWallTop, kRightWall - kLeftWall - kWallW,
                   kFloor - kWallTop, kOn);
    paint_logs(s.po, room, kLog, 7);
    darken(s.po, room, 0.58f);
    Canvas doors = make_mask(W, H);
    // Door planks fill the wall columns below the door top, where ziemia has no wall.
    art::fill_rect(doors, kLeftWall, kDoorTop, kWallW, kFloor - kDoorTop, kOn);
    art::fill_rect(doors, kRightWall, kDoorTop, kWallW, kFloor - kDoorTop, kOn);
    paint_planks(s.po, doors, 5, false, rgb(84, 60, 38), 8);
    darken(s.po, doors, 0.7f);
    // Back window, shelves, table and chairs, bed, iron stove with its pipe.
    window(s.po, 66, 118, 22, 20, false);
    art::fill_rect(s.po, 104, 122, 30, 3, rgb(110, 78, 46));
    art::fill_rect(s.po, 104, 136, 30, 3, rgb(110, 78, 46));
    const Color jars[4] = {rgb(170, 60, 50), rgb(200, 180, 90), rgb(90, 130, 80),
                           rgb(150, 120, 170)};
    for (int k = 0; k < 4; ++k) {
        art::fill_rect(s.po, 106 + 7 * k, 116, 5, 6, jars[k]);
        art::fill_rect(s.po, 106 + 7 * k, 116, 5, 1, art::shade(jars[k], 1.3f));
        // The lower shelf reuses the jar colours shifted by two, so the two rows differ.
        art::fill_rect(s.po, 107 + 7 * k, 131, 4, 5, jars[(k + 2) % 4]);
    }
    art::fill_rect(s.po, 100, 160, 44, 4, rgb(132, 94, 56));  // table
    art::fill_rect(s.po, 100, 160, 44, 1, rgb(170, 124, 76));
    art::fill_rect(s.po, 103, 164, 3, 16, rgb(96, 66, 40));
    art::fill_rect(s.po, 138, 164, 3, 16, rgb(96, 66, 40));
    art::fill_rect(s.po, 116, 154, 8, 6, rgb(220, 216, 200));  // jug and bread
    art::fill_ellipse(s.po, 132, 158, 5, 2.5f, rgb(176, 120, 60));
    for (int side = 0; side < 2; ++side) {  // chairs
        int x = side == 0 ? 88 : 150;
        art::fill_rect(s.po, x, 166, 10, 2, rgb(110, 78, 46));
        art::fill_rect(s.po, x + (side == 0 ? 0 : 8), 150, 2, 30, rgb(96, 66, 40));
        art::fill_rect(s.po, x + (side == 0 ? 8 : 0), 168, 2, 12, rgb(96, 66, 40));
    }
    art::fill_rect(s.po, 172, 164, 44, 8, rgb(120, 50, 46));  // bed with a blanket
    art::fill_rect(s.po, 172, 164, 44, 2, rgb(160, 72, 64));
    art::fill_rect(s.po, 172, 160, 10, 5, rgb(226, 222, 210));
    art::fill_rect(s.po, 170, 156, 3, 24, rgb(96, 66, 40));
    art::fill_rect(s.po, 215, 160, 3, 20, rgb(96, 66, 40));
    art::fill_rect(s.po, 226, 150, 20, 30, rgb(52, 52, 54));  // stove
    art::fill_rect(s.po, 226, 150, 20, 2, rgb(96, 96, 100));
    art::fill_rect(s.po, 230, 162, 12, 8, rgb(230, 120, 40));
    art::fill_rect(s.po, 232, 164, 8, 4, rgb(255, 200, 90));
    // The stove pipe runs 50 px down from the wall top and meets the stove's top at y 150.
    art::fill_rect(s.po, 232, kWallTop, 6, 50, rgb(60, 60, 62));
    // Lantern on a hook, and its glow.
    for (int y = kWallTop; y < kFloor; ++y)
        for (int x = kLeftWall + kWallW; x < kRightWall; ++x) {
            // The glow is an ellipse centred on the lantern with radii 60 and 44. Brightness goes
            // from 1 at the rim to 1.28 at the centre; at (190, 116), d = 0.25 and the factor is
            // 1.21. It runs after the furniture, so that brightens too, but before the lantern is
            // drawn.
            float dx = float(x - 160) / 60.0f, dy = float(y - 116) / 44.0f;
            float d = dx * dx + dy * dy;
            if (d < 1.0f) s.po.at(x, y) = art::shade(s.po.at(x, y), 1.0f + 0.28f * (1.0f - d));
        }
    art::draw_line(s.po, 160, kWallTop, 160, 110, rgb(40, 36, 30));
    art::fill_rect(s.po, 157, 110, 7, 9, rgb(70, 60, 40));
    art::fill_rect(s.po, 158, 112, 5, 5, rgb(255, 214, 120));

    // --- przed: door posts and lintels, grass at the footing.
    for (int wall : {kLeftWall, kRightWall}) {
        // The lintel is 2 px wider than the wall, and the two posts frame the door gap, the left
        // one lighter than the right.
        art::fill_rect(s.przed, wall - 1, kDoorTop - 4, kWallW + 2, 4, rgb(110, 76, 44));
        art::fill_rect(s.przed, wall - 1, kDoorTop - 4, kWallW + 2, 1, rgb(150, 108, 64));
        art::fill_rect(s.przed, wall - 1, kDoorTop, 2, kFloor - kDoorTop, rgb(104, 72, 42));
        art::fill_rect(s.przed, wall + kWallW - 1, kDoorTop, 2, kFloor - kDoorTop, rgb(80, 54, 32));
    }
    art::Rng rng(9);
    for (int k = 0; k < 30; ++k) {
        // Odd k plants on the left strip and even k on the right, so the 30 blades split evenly;
        // every third blade is the lighter green.
        int x = k % 2 ? rng.range(0, 22) : rng.range(266, 287);
        int ground = ground_top(x, W, H);
        art::draw_line(s.przed, x, ground - 1, x + rng.range(-1, 1), ground - rng.range(3, 8),
                       k % 3 ? rgb(86, 138, 54) : rgb(110, 160, 64));
    }

    // --- widok: log facade with two shuttered windows.
    Canvas face = make_mask(W, H);
    // The facade covers both walls and the room between them, x 24 to 263.
    art::fill_rect(face, kLeftWall, kWallTop, kRightWall + kWallW - kLeftWall, kFloor - kWallTop,
                   kOn);
    paint_logs(s.widok, face, kLog, 11);
    // Round log ends at the corners.
    for (int y = kWallTop; y < kFloor; y += kLog)
        for (int x : {kLeftWall, kRightWall}) {
            // A log end is drawn every kLog rows, centred in the 10 px wall at x + 5.
            art::fill_ellipse(s.widok, float(x) + 5.0f, float(y) + 3.5f, 5, 4, rgb(168, 124, 76));
            art::fill_ellipse(s.widok, float(x) + 5.0f, float(y) + 3.5f, 2.5f, 2, rgb(140, 98, 58));
            s.widok.set(x + 5, y + 3, rgb(112, 76, 44));
        }
    // Doorways, seen at a slant: dark openings in the side walls.
    for (int wall : {kLeftWall, kRightWall}) {
        art::fill_rect(s.widok, wall, kDoorTop, kWallW, kFloor - kDoorTop, rgb(36, 28, 22));
        art::fill_rect(s.widok, wall - 1, kDoorTop - 4, kWallW + 2, 4, rgb(110, 76, 44));
    }
    // Only these shuttered windows get flower boxes; the back window in po has none.
    window(s.widok, 72, 120, 24, 22, true);
    window(s.widok, 192, 120, 24, 22, true);
    art::fill_rect(s.widok, 130, 150, 28, 2, rgb(70, 50, 30));  // a bench by the wall
    art::fill_rect(s.widok, 132, 152, 2, 8, rgb(70, 50, 30));
    art::fill_rect(s.widok, 154, 152, 2, 8, rgb(70, 50, 30));
    // An axe in a chopping block and a woodpile against the wall.
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 4 - k / 2; ++j)
            art::fill_circle(s.widok, 44.0f + 7.0f * float(j) + float(k % 2) * 3.0f,
                             175.0f - 6.0f * float(k), 3.2f,
                             k % 2 ? rgb(176, 130, 80) : rgb(158, 116, 70));
    return s;
}

}  // namespace world
