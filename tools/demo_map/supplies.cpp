// Medkits and bazooka rocket packs. A package rests when one of its lower
// corners is inside the ground, so each starts two pixels into it.
#include <algorithm>

#include "core/world.h"

#include "tools/demo_map/demo_map.h"
#include "tools/demo_map/places.h"

namespace demo {

namespace {

constexpr int8_t MEDKIT = 0;
constexpr int8_t ROCKET_PACK = 1;
constexpr float PACKAGE_SIZE = 16;
constexpr float SUNK = 2;

void package(int8_t kind, int8_t amount, float x, float ground_y) {
    PickupRecord* p = add_element(pickup_list);
    p->x = x;
    p->y = ground_y + SUNK - PACKAGE_SIZE;
    p->amount = amount;
    p->kind = kind;
}

}  // namespace

void add_pickups(const Ground& ground, const Pieces& p) {
    auto on_ground = [&](int8_t kind, int8_t amount, float x) {
        package(kind, amount, x, ground_top(ground, x));
    };
    auto on_piece = [&](int8_t kind, int8_t amount, const TerrainPieceRecord& piece, float dx,
                        float from_y) {
        const float x = piece.x + dx;
        const float top = std::max(piece_surface(piece, x, from_y),
                                   piece_surface(piece, x + PACKAGE_SIZE, from_y));
        package(kind, amount, x, top);
    };
    // The landing zone, at the flag: far enough from the player's start that
    // a low bazooka shot west, which bursts on the first package it passes,
    // bursts out of the explosion's reach of him.
    on_ground(MEDKIT, 50, PLAYER_X - 116);
    on_ground(ROCKET_PACK, 30, PLAYER_X - 94);
    // The ruin's upper floor (reached up the rubble from the breach).
    on_piece(MEDKIT, 50, p.ruin, 90, p.ruin.y);
    // In the hut's room, on the floor.
    on_ground(MEDKIT, 40, p.hut.x + 60);
    // In the cave's tunnel, and up on its top by the cobra.
    on_ground(ROCKET_PACK, 25, p.cave.x + 130);
    on_piece(MEDKIT, 30, p.cave, 150, p.cave.y);
    // On the glacier before the cliff.
    on_ground(MEDKIT, 30, (RIDGE_TOP_X + CLIFF_X) / 2 - 40);
    // The bunker's store room.
    on_ground(ROCKET_PACK, 40, p.bunker.x + 220);
    on_ground(MEDKIT, 60, p.bunker.x + 250);
}

}  // namespace demo
