// The four buildings and the cave, taken from the terrain sets exactly as the
// editor's page "Teren" takes them, and the ladders that lead onto them.
#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "tools/demo_map/demo_map.h"
#include "tools/demo_map/places.h"

namespace demo {

namespace {

// Every terrain set keeps its floor this far above the image's bottom edge,
// with ramps down to the edge at both ends, so a piece sunk by this much
// stands with its floor level with the ground around it.
constexpr float FLOOR_ABOVE_BOTTOM = 12;

const char* const LAYER_FILES[4] = {"ziemia.png", "po.png", "przed.png", "widok.png"};

bool load_piece(const std::string& set, int piece_id, float x, float floor_y,
                TerrainPieceRecord& out) {
    for (int layer = 0; layer < 4; ++layer) {
        const int sprite = piece_id + (layer + 1) * TERRAIN_IMAGE_BAND;
        const std::string file = "tereny\\" + set + "\\" + LAYER_FILES[layer];
        if (!pf::load_sprite(sprite, file, pf::SPRITE_MODE_PLAIN)) {
            std::fprintf(stderr, "make_demo_map: cannot load %s\n", file.c_str());
            return false;
        }
        pf::set_sprite_transparent_colour(sprite, COLOUR_KEY_MAGENTA);
    }
    const int ground = piece_id + TERRAIN_IMAGE_BAND;
    TerrainPieceRecord* piece = add_element(terrain_piece_list);
    piece->x = x;
    piece->width = float(pf::sprite_width(ground));
    piece->height = float(pf::sprite_height(ground));
    piece->y = floor_y - (piece->height - FLOOR_ABOVE_BOTTOM);
    piece->piece_id = float(piece_id);
    out = *piece;
    return true;
}

bool solid_pixel(int sprite, int x, int y) {
    return pf::sprite_pixel(sprite, x, y) != COLOUR_KEY_MAGENTA;
}

}  // namespace

bool add_terrain_pieces(Pieces& p) {
    return load_piece("ruiny", 1, RUIN_X, GROUND, p.ruin) &&
           load_piece("chata", 2, HUT_X, GROUND, p.hut) &&
           load_piece("jaskinia", 3, CAVE_X, GROUND, p.cave) &&
           load_piece("bunkier", 4, BUNKER_X, GROUND, p.bunker);
}

float piece_surface(const TerrainPieceRecord& piece, float x, float from_y) {
    const int sprite = int(piece.piece_id) + TERRAIN_IMAGE_BAND;
    const int column = int(x - piece.x);
    for (int row = std::max(0, int(from_y - piece.y)); row < int(piece.height); ++row)
        if (solid_pixel(sprite, column, row)) return piece.y + float(row);
    return piece.y + piece.height;
}

float piece_floor(const TerrainPieceRecord& piece) {
    return piece.y + piece.height - FLOOR_ABOVE_BOTTOM;
}

// A soldier climbs while the centre of his box is inside a ladder; at its top
// end he has to stand clear of the edge he steps onto (his side probes reach
// from 2 to 30 pixels below his top), so each ladder ends well above the
// ground it leads to and reaches over the edge, where he steps off it.
void add_ladders(const Pieces& p) {
    auto ladder = [](float x, float y, float width, float bottom) {
        LadderRecord* l = add_element(ladder_list);
        l->x = x, l->y = y, l->width = width, l->height = bottom - y;
    };
    // Up to the rock shelf on the cave outcrop's west shoulder (the way onto
    // its grassy top, where the cobra stands). It starts above the tunnel
    // mouth, so soldiers walking into the tunnel pass under it; a jump
    // reaches it. Its top end stands well above the shelf.
    ladder(p.cave.x + CAVE_LEDGE_WEST - 36, p.cave.y + CAVE_LEDGE_TOP - 24, 52, p.cave.y + 160);
    // The cliff from the camp up to the plateau; its upper end stands 40
    // pixels above the edge so that a climber, computer soldiers included,
    // clears the edge when he steps west off it.
    ladder(CLIFF_X - 16, RIDGE_TOP - 40, 52, GROUND);
    // Up the bunker's west wall to its roof, the gun nest and the Schweizer.
    ladder(p.bunker.x - 26, p.bunker.y + 28, 48, piece_floor(p.bunker));
}

}  // namespace demo
