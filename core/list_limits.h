// How many records each world list takes from a map file and from the
// editor's " Dodaj ". A map from a stranger may hold any number of records,
// and past these counts a frame takes seconds to minutes: the soldiers'
// targeting, the helicopters' search of each other and the soldiers' walks
// over the helicopters grow with the square of the count, the rest with the
// count. A load keeps the first records of a list up to its limit and says
// on the status line what it left out; the editor adds no more. Every limit
// lies far above the largest map the game ships or the benches build; the
// figures behind them are bench/record_limits_bench.cpp's.
#pragma once
#include <cstdint>
#include <string_view>

enum class ListKind {
    Soldiers,  // the active and the dormant list together: they pass into each other
    Bullets,
    Explosions,
    Corpses,
    Rockets,
    Pickups,
    Smoke,
    Blood,
    MountedGuns,
    Helicopters,
    TerrainPieces,
    Triangles,
    Ladders,
    GuidedMissiles,
};
constexpr int LIST_KINDS = 14;

constexpr int32_t SOLDIER_LIMIT = 4000;
// Helicopters crowded at one spot are drawn one over the other in full: a
// filtered picture's edges are see-through, so none of them may be left out,
// and 1000 took seconds a frame on a GPU renderer.
constexpr int32_t HELICOPTER_LIMIT = 250;
constexpr int32_t TRIANGLE_LIMIT = 100000;
constexpr int32_t TERRAIN_PIECE_LIMIT = 3000;
constexpr int32_t LADDER_LIMIT = 1000;
constexpr int32_t MOUNTED_GUN_LIMIT = 1000;
constexpr int32_t PICKUP_LIMIT = 10000;
constexpr int32_t BULLET_LIMIT = 100000;
constexpr int32_t ROCKET_LIMIT = 10000;
constexpr int32_t GUIDED_MISSILE_LIMIT = 10000;
constexpr int32_t EXPLOSION_LIMIT = 10000;
constexpr int32_t SMOKE_LIMIT = 10000;
constexpr int32_t BLOOD_LIMIT = 100000;
constexpr int32_t CORPSE_LIMIT = 10000;

int32_t list_limit(ListKind list);
// The records the list holds now (both soldier lists for Soldiers).
int32_t list_records(ListKind list);
// True when the list takes one more record.
bool list_has_room(ListKind list);
// What the status line calls the list's records, Windows-1250.
std::string_view list_label(ListKind list);
