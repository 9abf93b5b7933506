// "ruiny": a shelled two-storey brick house, 320 x 224. Door in the left wall
// (x 20-31, 56 px high above the floor), a breach in the right wall (x 288-299,
// 44 px high), a ground-floor room (x 32-165, 48 px high) under a broken first
// floor (slab top at y 156, x 32-166) and a rubble slope (0.45) from the floor
// by the breach (x 296) up to the slab's end (x 173), the first floor open to
// the sky.
#include <algorithm>
#include <cmath>

#include "tools/assets/world/surfaces.h"
#include "tools/assets/world/terrain_sets.h"
#include "tools/assets/world/tile_noise.h"

namespace world {

using art::rgb;

namespace {

constexpr int W = 320, H = 224;
constexpr int kFloor = H - kFloorDepth;  // 212
constexpr int kLeftWall = 20, kRightWall = 288, kWallW = 12;
constexpr int kDoorTop = 156, kBreachTop = 168;
constexpr int kSlabTop = 156, kSlabBottom = 164, kSlabEnd = 168;

// The broken top edge of the walls, high on the left, low on the right.
std::vector<PointF> shell_outline() {
    return pts({20,  212, 20,  84,  26,  78,  32,  86,  40,  80,  48,  92,  64,  96,  80,
                90,  96,  100, 112, 96,  130, 108, 150, 104, 170, 116, 190, 112, 214, 122,
                236, 118, 258, 128, 276, 124, 288, 116, 294, 112, 300, 120, 300, 212});
}

void plaster_patches(Canvas& c, const Canvas& mask, uint32_t seed, Color plaster, float cover) {
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (!in_mask(mask, x, y)) continue;
            float n = art::fbm(float(x) / 18.0f, float(y) / 14.0f, 3, seed);
            if (n > cover) {
                float grit = hash_unit(x, y, seed + 1);
                Color p = art::shade(plaster, 0.94f + 0.1f * grit);
                if (n < cover + 0.025f) p = art::shade(plaster, 0.72f);  // broken plaster edge
                c.at(x, y) = p;
            }
        }
}

}  // namespace

TerrainSet make_ruin() {
    TerrainSet s = new_terrain_set("ruiny", W, H);
    const Color brick = rgb(146, 74, 56);

    Canvas shell = make_mask(W, H);
    art::fill_polygon(shell, shell_outline(), kOn);

    // --- ziemia: footing, the two side walls, the broken slab, the rubble.
    Canvas base = foundation_mask(W, H);
    paint_bricks(s.ziemia, base, 1, rgb(120, 112, 104));
    Canvas walls = make_mask(W, H);
    art::fill_rect(walls, kLeftWall, 0, kWallW, kDoorTop, kOn);
    art::fill_rect(walls, kRightWall, 0, kWallW, kBreachTop, kOn);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (!in_mask(shell, x, y)) walls.at(x, y) = art::kTransparent;
    // A jagged bite out of the breach's top edge.
    art::fill_polygon(walls, pts({288, 168, 292, 160, 296, 166, 300, 158, 300, 168}),
                      art::kTransparent);
    paint_bricks(s.ziemia, walls, 2, brick);
    Canvas slab = make_mask(W, H);
    // Broken off where the heap meets it, flush with the heap's top.
    art::fill_polygon(slab, pts({32, 156, 167, 156, 167, 160, 164, 164, 32, 164}), kOn);
    paint_concrete(s.ziemia, slab, 3);
    // Rubble: from the breach up to the end of the slab, one pixel up in two.
    Canvas rubble = make_mask(W, H);
    // A straight slope (a two-pixel rise within two columns would stop a
    // soldier), level with the slab for a few pixels where it meets it, so
    // that his feet are up before his side reaches the slab's edge.
    std::vector<PointF> heap = pts({166, 156, 173, 156, 296, 212.5f, 166, 212.5f});
    art::fill_polygon(rubble, heap, kOn);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!in_mask(rubble, x, y)) continue;
            // Broken bricks, concrete lumps and dust.
            Cell cell = tile_cells(float(x), float(y), 256, 40, 5);
            Color chunk = cell.id % 3 == 0
                              ? rgb(140, 136, 128)
                              : art::shade(brick, 0.85f + 0.3f * float(cell.id % 7) / 6.0f);
            if (cell.f2 - cell.f1 < 1.5f)
                chunk = rgb(92, 80, 66);
            else if (cell.dx + cell.dy < -2.0f)
                chunk = art::shade(chunk, 1.15f);
            else if (cell.dx + cell.dy > 2.5f)
                chunk = art::shade(chunk, 0.75f);
            s.ziemia.at(x, y) = chunk;
        }
    // A fallen roof beam half buried in the heap.
    art::thick_line(s.ziemia, 214, 181, 254, 199, 4, rgb(96, 66, 40));
    art::draw_line(s.ziemia, 214, 179, 254, 197, rgb(132, 94, 58));

    // --- po: the inside of the shell, both storeys.
    Canvas room = shell;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (x < kLeftWall + kWallW || x >= kRightWall || y >= kFloor)
                room.at(x, y) = art::kTransparent;
    subtract_mask(room, slab);  // the solid parts stay in front of the back wall
    subtract_mask(room, rubble);
    Canvas openings = make_mask(W, H);
    art::fill_rect(openings, kLeftWall, kDoorTop, kWallW, kFloor - kDoorTop, kOn);
    art::fill_rect(openings, kRightWall, kBreachTop, kWallW, kFloor - kBreachTop, kOn);
    subtract_mask(openings, rubble);
    paint_bricks(s.po, room, 21, brick);
    plaster_patches(s.po, room, 22, rgb(200, 186, 156), 0.56f);
    // Faded wallpaper upstairs, stripes.
    for (int y = 96; y < kSlabTop; ++y)
        for (int x = 40; x < 180; ++x) {
            if (!in_mask(room, x, y)) continue;
            float n = art::fbm(float(x) / 20.0f, float(y) / 14.0f, 2, 23);
            if (n > 0.45f) s.po.at(x, y) = (x / 4) % 2 ? rgb(150, 160, 130) : rgb(170, 176, 146);
        }
    darken(s.po, room, 0.6f);
    paint_flat(s.po, openings, rgb(48, 40, 34));
    // A crooked picture, an old bed frame upstairs, a table downstairs.
    art::fill_polygon(s.po, pts({70, 118, 90, 120, 88, 136, 68, 134}), rgb(110, 80, 40));
    art::fill_polygon(s.po, pts({72, 121, 87, 122, 86, 133, 71, 132}), rgb(80, 96, 76));
    art::fill_rect(s.po, 110, 146, 46, 3, rgb(80, 82, 84));
    art::fill_rect(s.po, 110, 138, 2, 18, rgb(80, 82, 84));
    art::fill_rect(s.po, 154, 142, 2, 14, rgb(80, 82, 84));
    art::fill_rect(s.po, 60, 192, 36, 3, rgb(96, 70, 44));
    art::fill_rect(s.po, 62, 195, 3, 17, rgb(76, 56, 36));
    art::fill_rect(s.po, 91, 195, 3, 17, rgb(76, 56, 36));
    art::fill_polygon(s.po, pts({120, 212, 126, 194, 130, 195, 126, 212}),
                      rgb(76, 56, 36));  // a fallen chair
    // Shadow under the slab.
    for (int y = kSlabBottom; y < kSlabBottom + 8; ++y)
        for (int x = kLeftWall + kWallW; x < kSlabEnd; ++x)
            if (in_mask(room, x, y))
                s.po.at(x, y) = art::shade(s.po.at(x, y), 0.6f + 0.05f * float(y - kSlabBottom));

    // --- przed: splintered boards and a dangling cable at the slab's end,
    // weeds at the foot of the walls.
    art::thick_line(s.przed, 166, 160, 180, 168, 3, rgb(120, 84, 50));
    art::thick_line(s.przed, 162, 162, 170, 174, 2, rgb(104, 72, 42));
    art::draw_line(s.przed, 170, 164, 173, 178, rgb(40, 40, 40));
    art::draw_line(s.przed, 173, 178, 171, 186, rgb(40, 40, 40));
    art::Rng rng(24);
    for (int k = 0; k < 34; ++k) {
        int x = k % 2 ? rng.range(0, 19) : rng.range(301, 319);
        int ground = ground_top(x, W, H);
        art::draw_line(s.przed, x, ground - 1, x + rng.range(-1, 1), ground - rng.range(3, 9),
                       k % 3 ? rgb(96, 132, 56) : rgb(130, 150, 70));
    }

    // --- widok: the facade, scarred plaster over brick, dark empty windows,
    // a shell hole.
    Canvas face = shell;
    paint_bricks(s.widok, face, 31, brick);
    plaster_patches(s.widok, face, 32, rgb(214, 200, 168), 0.5f);
    edge_light(s.widok, face, 2, 1.15f, 0.7f);
    art::fill_rect(s.widok, kLeftWall + kWallW, kSlabTop, kRightWall - kLeftWall - kWallW, 5,
                   rgb(150, 140, 124));  // floor band
    const int win_x[3] = {60, 130, 200};
    for (int i = 0; i < 3; ++i) {
        for (int storey = 0; storey < 2; ++storey) {
            int y = storey == 0 ? 174 : 112;
            int top = y;
            if (storey == 1 && i == 2) continue;  // the wall is gone there
            art::fill_rect(s.widok, win_x[i] - 2, top - 3, 32, 3, rgb(176, 164, 140));  // lintel
            art::fill_rect(s.widok, win_x[i], top, 28, 26, rgb(30, 26, 24));
            art::fill_rect(s.widok, win_x[i] - 2, top + 26, 32, 3, rgb(160, 150, 128));  // sill
            art::draw_line(s.widok, win_x[i] + 3, top + 4, win_x[i] + 10, top + 14,
                           rgb(70, 62, 54));
        }
    }
    // The shell hole, ragged, with brick showing round it.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!in_mask(face, x, y)) continue;
            float dx = float(x - 246) / 26.0f, dy = float(y - 150) / 22.0f;
            float r = std::sqrt(dx * dx + dy * dy) +
                      0.25f * (art::fbm(float(x) / 6.0f, float(y) / 6.0f, 2, 33) - 0.5f);
            if (r < 0.8f)
                s.widok.at(x, y) = rgb(28, 24, 22);
            else if (r < 1.0f)
                s.widok.at(x, y) = art::shade(s.widok.at(x, y), 0.6f);
        }
    // Door and breach, dark.
    art::fill_rect(s.widok, kLeftWall, kDoorTop, kWallW, kFloor - kDoorTop, rgb(34, 28, 24));
    art::fill_rect(s.widok, kRightWall, kBreachTop, kWallW, kFloor - kBreachTop, rgb(34, 28, 24));
    return s;
}

}  // namespace world
