#include "rendering/terrain_pieces.h"

#include "platform/sprites.h"

#include "core/images.h"
#include "core/numeric.h"
#include "core/world.h"

namespace {

constexpr int GROUND_LAYER = 1 * TERRAIN_IMAGE_BAND;
constexpr int SECOND_LAYER = 2 * TERRAIN_IMAGE_BAND;
constexpr int FRONT_LAYER = 3 * TERRAIN_IMAGE_BAND;
constexpr int COVER_LAYER = 4 * TERRAIN_IMAGE_BAND;

// The piece number is a float; each image number is the float sum, rounded.
int layer_image(const TerrainPieceRecord& piece, int layer) {
    return to_int32(piece.piece_id + float(layer));
}

void draw_layer(const TerrainPieceRecord& piece, int layer) {
    pf::display_transparent_sprite(layer_image(piece, layer), to_int32(piece.x + scroll_x),
                                   to_int32(piece.y + scroll_y));
}

// The probes sit at the corners of the viewer's box: a soldier's body box one
// pixel higher (viewer point x + 12, y + 15), a helicopter's 256 x 256 box.
bool viewer_box_half_size(int& half_width, int& half_height) {
    if (viewer_kind == "kolo") {
        half_width = 12, half_height = 16;
        return true;
    }
    if (viewer_kind == "helikopter") {
        half_width = HELICOPTER_CENTRE, half_height = HELICOPTER_CENTRE;
        return true;
    }
    return false;
}

// Whether a probe at a corner of the viewer's box touches a non-transparent
// pixel of the piece's second layer; the first hit ends the test.
bool viewer_touches_second_layer(const TerrainPieceRecord& piece) {
    int half_width = 0, half_height = 0;
    if (!viewer_box_half_size(half_width, half_height)) return false;
    const float vx = float(viewer_x) + scroll_x, vy = float(viewer_y) + scroll_y;
    const int corners[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    const int image = layer_image(piece, SECOND_LAYER);
    const int sx = to_int32(piece.x + scroll_x), sy = to_int32(piece.y + scroll_y);
    for (const auto& corner : corners) {
        const int px = to_int32(vx + float(corner[0] * half_width));
        const int py = to_int32(vy + float(corner[1] * half_height));
        if (pf::sprite_pixel_collision(SPRITE_PROBE_POINT, px, py, image, sx, sy)) return true;
    }
    return false;
}

}  // namespace

bool terrain_piece_in_view(const TerrainPieceRecord& piece) {
    const float sx = piece.x + scroll_x, sy = piece.y + scroll_y;
    return sx < float(screen_width) && sy < float(screen_height) && sx + piece.width > 0 &&
           sy + piece.height > 0;
}

void draw_terrain_pieces_back() {
    reset_list(terrain_piece_list);
    while (TerrainPieceRecord* piece = next_element(terrain_piece_list)) {
        if (terrain_piece_in_view(*piece)) {
            draw_layer(*piece, GROUND_LAYER);
            draw_layer(*piece, SECOND_LAYER);
        }
    }
}

void draw_terrain_pieces_front() {
    const bool front_shown = viewer_kind == "kolo" || viewer_kind == "helikopter";
    reset_list(terrain_piece_list);
    while (TerrainPieceRecord* piece = next_element(terrain_piece_list)) {
        if (!terrain_piece_in_view(*piece)) continue;
        if (front_shown) draw_layer(*piece, FRONT_LAYER);
        if (editor_mode == 0 && !viewer_touches_second_layer(*piece))
            draw_layer(*piece, COVER_LAYER);
    }
}
