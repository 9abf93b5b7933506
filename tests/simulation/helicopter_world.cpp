/*
 * Builds the helicopter test worlds on top of the projectile world. clear_helicopter_world empties
 * the lists these tests touch, zeroes the helicopter requests and sets the helicopters' search
 * method to the game's. The add functions then place helicopters, bullets, small triangles and
 * terrain pieces whose probe pixels are set directly.
 */
#include "tests/simulation/helicopter_world.h"

#include "platform/drawing.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "simulation/helicopters/helicopter_requests.h"
#include "simulation/search_methods.h"

#include "tests/simulation/damage_world.h"
#include "tests/simulation/projectile_world.h"
#include "tests/simulation/soldier_world.h"

namespace {

template <class R>
R& append(WorldList<R>& list) {
    // Selects the current last element, index count − 1 (so −1 on an empty list), before
    // add_element, the same order add_gun uses in the gun tests.
    select_element(list, int64_t{count_list(list)} - 1);
    return *add_element(list);
}

}  // namespace

void clear_helicopter_world() {
    clear_projectile_world();
    clear_list(helicopter_list);
    clear_list(bullet_list);
    clear_list(rocket_list);
    clear_list(smoke_list);
    clear_helicopter_requests();
    set_search_methods({.helicopters = SearchMethod::Game});
}

HelicopterRecord& add_flying_helicopter(float x, float y, const std::string& model, int team) {
    // Team 0 gets the fixed name "Pusty"; any other team gets "Pilot" plus its number, so team 3
    // flies with "Pilot3".
    return add_helicopter(x, y, team, model, team == 0 ? "Pusty" : "Pilot" + std::to_string(team));
}

BulletRecord& add_bullet(float x, float y, int team) {
    BulletRecord& b = append(bullet_list);
    b.x = x;
    b.y = y;
    // The team is narrowed to int8_t, so only values in −128..127 keep their number.
    b.team = int8_t(team);
    return b;
}

TriangleRecord& add_triangle_around(float x, float y, int material) {
    // Around (10, 10) the corners are (7, 7), (13, 7) and (10, 13), which hold the point.
    return add_triangle(x - 3, y - 3, x + 3, y - 3, x, y + 3, material);
}

TerrainPieceRecord& add_clear_piece_over(const HelicopterRecord& h, int piece_id) {
    // Clear down to its last row, which lies below the box.
    return add_ground_piece(piece_id, h.x, h.y, 256, 300, 299);
}

void solid_ground_at(const TerrainPieceRecord& piece, float x, float y) {
    // The 3 x 3 probe placed at (x, y) covers (x + 1, y + 1) at its middle.
    const int image = int(piece.piece_id) + TERRAIN_IMAGE_BAND;
    // The ground image is the piece id plus TERRAIN_IMAGE_BAND, and colour 0 is drawn over the
    // clear pixel. For a piece at (100, 200), the point (110, 205) sets pixel (11, 6).
    pf::set_sprite_pixel(image, int(x - piece.x) + 1, int(y - piece.y) + 1, 0);
}
