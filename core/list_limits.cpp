/*
 * Each ListKind is mapped to its record limit, its status-line label and a function that counts
 * the records its list holds now. The public functions index a table by the kind's number. A
 * compile-time check keeps the table's rows in the enum's order and count, so `size_t(kind)`
 * always lands on the row for that kind.
 */
#include "core/list_limits.h"

#include <cstddef>
#include <iterator>

#include "core/texts.h"
#include "core/world.h"

namespace {

struct ListInfo {
    ListKind kind;
    int32_t limit;
    std::string_view label;  // Windows-1250
    // A captureless lambda converts to this plain function pointer, so the table stays constexpr
    // while each count is still taken at call time.
    int32_t (*records)();
};

// Rows must stand in ListKind order. A row out of place, added or missing fails the static_assert
// below.
constexpr ListInfo LISTS[] = {
    {ListKind::Soldiers, SOLDIER_LIMIT, "żołnierze"_pl,
     [] { return count_list(soldier_list) + count_list(dormant_soldier_list); }},
    {ListKind::Bullets, BULLET_LIMIT, "naboje"_pl, [] { return count_list(bullet_list); }},
    {ListKind::Explosions, EXPLOSION_LIMIT, "wybuchy"_pl,
     [] { return count_list(explosion_list); }},
    {ListKind::Corpses, CORPSE_LIMIT, "trupy"_pl, [] { return count_list(corpse_list); }},
    {ListKind::Rockets, ROCKET_LIMIT, "pociski"_pl, [] { return count_list(rocket_list); }},
    {ListKind::Pickups, PICKUP_LIMIT, "paczki"_pl, [] { return count_list(pickup_list); }},
    {ListKind::Smoke, SMOKE_LIMIT, "kłęby dymu"_pl, [] { return count_list(smoke_list); }},
    {ListKind::Blood, BLOOD_LIMIT, "krople krwi"_pl, [] { return count_list(blood_list); }},
    {ListKind::MountedGuns, MOUNTED_GUN_LIMIT, "karabiny maszynowe"_pl,
     [] { return count_list(mounted_gun_list); }},
    {ListKind::Helicopters, HELICOPTER_LIMIT, "helikoptery"_pl,
     [] { return count_list(helicopter_list); }},
    {ListKind::TerrainPieces, TERRAIN_PIECE_LIMIT, "kawałki terenu"_pl,
     [] { return count_list(terrain_piece_list); }},
    {ListKind::Triangles, TRIANGLE_LIMIT, "trójkąty"_pl, [] { return count_list(triangle_list); }},
    {ListKind::Ladders, LADDER_LIMIT, "drabiny"_pl, [] { return count_list(ladder_list); }},
    {ListKind::GuidedMissiles, GUIDED_MISSILE_LIMIT, "pociski naprowadzane"_pl,
     [] { return count_list(guided_missile_list); }},
};

constexpr bool in_the_order_of_the_kinds() {
    if (std::size(LISTS) != size_t(LIST_KINDS)) return false;
    for (size_t i = 0; i < std::size(LISTS); ++i)
        if (LISTS[i].kind != ListKind(i)) return false;
    return true;
}
static_assert(in_the_order_of_the_kinds());

const ListInfo& info(ListKind list) {
    // Expects one of the fourteen named kinds. The table is indexed without a check.
    return LISTS[size_t(list)];
}

}  // namespace

int32_t list_limit(ListKind list) {
    return info(list).limit;
}

int32_t list_records(ListKind list) {
    return info(list).records();
}

bool list_has_room(ListKind list) {
    // Strictly below the limit: with 249 helicopters against 250 one more fits, and with 250 none
    // does.
    return list_records(list) < list_limit(list);
}

std::string_view list_label(ListKind list) {
    return info(list).label;
}
