#include "editor/soldier_add.h"

#include <cstdint>
#include <vector>

#include "platform/clock.h"
#include "platform/text.h"

#include "core/editor_values.h"
#include "core/numeric.h"
#include "core/texts.h"
#include "core/world.h"

#include "editor/placement.h"

namespace {

// The rows of route_table a soldier may own: the table's, within a route_id.
int32_t route_row_count() {
    const int64_t rows = route_table.rows();
    return int32_t(rows < INT16_MAX + 1 ? rows : INT16_MAX + 1);
}

// Which rows the active and dormant soldiers own. Two soldiers on one row
// would overwrite each other's route, so a new soldier must get a free one.
std::vector<bool> rows_in_use(int32_t& used) {
    std::vector<bool> taken(size_t(route_row_count()), false);
    used = 0;
    auto mark = [&](int16_t row) {
        if (row < 0 || size_t(row) >= taken.size() || taken[size_t(row)]) return;
        taken[size_t(row)] = true;
        ++used;
    };
    for (const SoldierRecord& s : soldier_list) mark(s.route_id);
    for (const DormantSoldierRecord& s : dormant_soldier_list) mark(s.route_id);
    return taken;
}

// The drawn row when it is free, else the lowest free one. The caller has
// made sure that one is free.
int16_t free_route_row(const std::vector<bool>& taken, int32_t drawn) {
    if (drawn >= 0 && size_t(drawn) < taken.size() && !taken[size_t(drawn)]) return int16_t(drawn);
    for (size_t row = 0; row < taken.size(); ++row)
        if (!taken[row]) return int16_t(row);
    return 0;
}

// One pass over a list: true when a soldier there bears the pending name.
template <class R>
bool name_found_in(WorldList<R>& list) {
    reset_list(list);
    while (R* s = next_element(list))
        if (pf::text_equal(pending_soldier_name, s->name)) return true;
    return false;
}

}  // namespace

void make_soldier_name_unique() {
    // Every match starts the check again from the first active soldier; it
    // ends after a pass over both lists without one, leaving the dormant
    // list's last element current.
    while (name_found_in(soldier_list) || name_found_in(dormant_soldier_list))
        pending_soldier_name += pf::int_to_text(pf::random(9));
}

void add_editor_soldier() {
    const PlacementPoint p = placement_point();
    // Both lists are tested: the soldier added a frame ago may have woken.
    const bool dormant_hit = placement_taken(dormant_soldier_list, p);
    const bool active_hit = placement_taken(soldier_list, p);
    position_taken = dormant_hit || active_hit ? 1 : 0;
    if (position_taken == 1) return;
    if (!list_has_room_for_one(ListKind::Soldiers)) return;

    int32_t used = 0;
    const std::vector<bool> taken = rows_in_use(used);
    if (!array_has_room(used - 1, route_row_count())) return;

    make_soldier_name_unique();
    DormantSoldierRecord& s = *add_element(dormant_soldier_list);
    s.x = p.x;
    s.y = p.y;
    s.vertical_speed = 5.0f;
    s.name = pending_soldier_name;
    s.helmet = wrap_int<int8_t>(pending_soldier_helmet);
    s.backpack = wrap_int<int8_t>(pending_soldier_backpack);
    s.health = wrap_int<int8_t>(pending_soldier_health);
    s.rockets = wrap_int<int8_t>(pending_soldier_rockets);
    s.weapon = int8_t(1 + pf::random(4));
    s.inaccuracy = wrap_int<int8_t>(pending_soldier_inaccuracy);
    s.has_parachute = wrap_int<int8_t>(pending_soldier_has_parachute);
    s.team = wrap_int<int8_t>(pending_soldier_team);
    s.important = wrap_int<int8_t>(pending_soldier_important);
    s.guided_missiles = wrap_int<int8_t>(pending_soldier_guided_missiles);
    s.destination_x =
        pending_soldier_stand_still == 1 ? 0.0f : float(pf::random(to_int32(map_width)));
    s.has_machine_gun = wrap_int<int8_t>(pending_soldier_has_machine_gun);
    s.has_shotgun = wrap_int<int8_t>(pending_soldier_has_shotgun);
    s.has_pistol = wrap_int<int8_t>(pending_soldier_has_pistol);
    s.has_rifle = wrap_int<int8_t>(pending_soldier_has_rifle);
    s.grenades = 4;
    // The row is drawn as always, so the random sequence stays the same
    // whether or not the drawn row was free.
    s.route_id = free_route_row(taken, pf::random(10000));
    s.route_step = -1;
    status_message = "Dodano żołnierza"_pl;
}
