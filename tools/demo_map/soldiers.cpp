// The soldiers of the demo map.
//
// The mission is won in the first running frame in which the player's soldier
// and every soldier before him in soldier_list belong to team 1; soldiers
// after him, dormant soldiers and pilots do not count. So every enemy stands
// before Varnel in the list and his squad after him. A soldier leaves the
// list when he goes dormant off the screen and comes back at its end when he
// wakes, behind the player, so the enemies the mission is about are marked
// important: they never go dormant and stay before him until they die. The
// two river scouts and the bunker's reserve (stored dormant, as the editor
// stores new soldiers) are extra foes who do not decide the mission.
#include <cstdint>
#include <string_view>

#include "core/texts.h"
#include "core/world.h"

#include "tools/demo_map/demo_map.h"
#include "tools/demo_map/places.h"

namespace demo {

namespace {

constexpr int8_t OUR_TEAM = 1;
constexpr int8_t ENEMY_TEAM = 2;
constexpr int8_t FULL_HEALTH = 100;

// Weapons in hand.
enum : int8_t { RIFLE = 1, BAZOOKA, MACHINE_GUN, SHOTGUN, PISTOL, GUIDED, GRENADE };
// Headgear and backpacks.
enum : int8_t { NO_HELMET, HELMET, FLAT_HELMET, DESERT_HELMET, OFFICER_HAT, PILOT_CAP };
enum : int8_t { NO_PACK, PACK, MINI_PACK, BIG_PACK, SPECIAL_PACK };

// A soldier starts this far above the ground and lands in his first frames,
// so that no probe of his touches the ground before the game runs.
constexpr float DROP = 3;
constexpr float SKY_HIGH = 120;  // the feet of the highest parachutist

// The weapon in hand and what he owns to go with it.
struct Loadout {
    int8_t weapon;
    int8_t rockets = 0, grenades = 3, guided_missiles = 0;
    bool rifle = false, machine_gun = false, shotgun = false, pistol = false;
};
Loadout rifle() {
    return {.weapon = RIFLE, .rifle = true};
}
Loadout machine_gun() {
    return {.weapon = MACHINE_GUN, .grenades = 2, .machine_gun = true};
}
Loadout shotgun() {
    return {.weapon = SHOTGUN, .shotgun = true, .pistol = true};
}
Loadout pistol() {
    return {.weapon = PISTOL, .grenades = 6, .pistol = true};
}
Loadout bazooka(int8_t rockets) {
    return {.weapon = BAZOOKA, .rockets = rockets, .pistol = true};
}
Loadout grenadier() {
    return {.weapon = GRENADE, .grenades = 12, .pistol = true};
}
Loadout launcher() {
    return {.weapon = GUIDED, .grenades = 2, .guided_missiles = 8, .pistol = true};
}

struct Orders {
    int8_t team;
    bool important = true;
    bool parachute = false;
    float sky_feet_y = 0;     // > 0: he starts in the sky, his feet at this y
    int goal = -1;            // waypoint of a route walked from the start
    float destination_x = 0;  // faces towards it while he has no target
};

struct Looks {
    int8_t helmet, backpack, inaccuracy;
};

// The editor gives every new soldier a route row of his own; these rows are
// kept apart in the same way.
int16_t next_route_id = 1207;

template <class Soldier>
void fill(Soldier& s, const Ground& ground, std::string_view name, float x, const Loadout& l,
          const Orders& o, const Looks& looks) {
    s.x = x;
    const float feet = o.sky_feet_y > 0 ? o.sky_feet_y : highest_ground(ground, x, x + 24) - DROP;
    s.y = feet - 32;
    s.name = text(name);
    s.helmet = looks.helmet;
    s.backpack = looks.backpack;
    s.health = FULL_HEALTH;
    s.rockets = l.rockets;
    s.weapon = l.weapon;
    s.inaccuracy = looks.inaccuracy;
    s.has_parachute = o.parachute ? 1 : 0;
    s.team = o.team;
    s.important = o.important ? 1 : 0;
    s.destination_x = o.destination_x;
    s.has_machine_gun = l.machine_gun ? 1 : 0;
    s.has_shotgun = l.shotgun ? 1 : 0;
    s.has_pistol = l.pistol ? 1 : 0;
    s.has_rifle = l.rifle ? 1 : 0;
    s.pose = 0;
    s.anim_frame = 1;
    s.guided_missiles = l.guided_missiles;
    s.grenades = l.grenades;
    s.route_id = next_route_id;
    next_route_id = int16_t(next_route_id + 389);
    s.route_step = o.goal < 0 ? int16_t(-1) : plan_route(s.x, s.y, s.route_id, o.goal);
}

void soldier(const Ground& g, std::string_view name, float x, const Loadout& l, const Orders& o,
             const Looks& looks) {
    fill(*add_element(soldier_list), g, name, x, l, o, looks);
}
void dormant(const Ground& g, std::string_view name, float x, const Loadout& l, const Orders& o,
             const Looks& looks) {
    fill(*add_element(dormant_soldier_list), g, name, x, l, o, looks);
}

}  // namespace

void add_soldiers(const Ground& g) {
    // Enemies face west, towards the landing zone; our squad faces east.
    const Orders guard{.team = ENEMY_TEAM, .destination_x = PLAYER_X};
    const Orders squad{.team = OUR_TEAM, .important = false, .destination_x = BUNKER_X};
    auto patrol = [&](int goal) {
        Orders o = guard;
        o.goal = goal;
        return o;
    };
    auto paratrooper = [&](float feet_y) {
        Orders o = guard;
        o.parachute = true;
        o.sky_feet_y = feet_y;
        return o;
    };
    auto scout = [&](int goal) {
        Orders o = patrol(goal);
        o.important = false;
        return o;
    };

    // --- The bunker: its commander with the guided missiles and a gunner.
    soldier(g, "Draxler", BUNKER_X + 180, launcher(), guard, {OFFICER_HAT, SPECIAL_PACK, 3});
    soldier(g, "Grzmot", BUNKER_X + 80, machine_gun(), guard, {FLAT_HELMET, BIG_PACK, 8});
    // --- The camp, from the bunker westwards.
    soldier(g, "Kruk", BUNKER_X - 170, rifle(), guard, {DESERT_HELMET, PACK, 8});
    soldier(g, "Szakal", 7180, shotgun(), patrol(WP_CAMP_WEST), {DESERT_HELMET, NO_PACK, 10});
    soldier(g, "Ryś"_pl, (RISE_X0 + RISE_X1) / 2 + 40, pistol(), guard, {NO_HELMET, MINI_PACK, 10});
    soldier(g, "Borsuk", 6250, bazooka(20), guard, {FLAT_HELMET, BIG_PACK, 6});
    soldier(g, "Jastrząb"_pl, (DUNE_X0 + DUNE_X1) / 2 + 10, grenadier(), guard,
            {DESERT_HELMET, PACK, 12});
    // The cliff's foot: he climbs the ladder up to the glacier.
    soldier(g, "Wilk", CLIFF_X + 350, rifle(), patrol(WP_GLACIER), {FLAT_HELMET, PACK, 8});
    // --- The plateau's sentries, above the cliff.
    soldier(g, "Sokół"_pl, CLIFF_X - 140, machine_gun(), guard, {FLAT_HELMET, MINI_PACK, 8});
    soldier(g, "Puchacz", RIDGE_TOP_X + 50, bazooka(15), guard, {DESERT_HELMET, BIG_PACK, 5});
    // --- Paratroopers coming down over the camp.
    soldier(g, "Orzeł"_pl, DUNE_X0, rifle(), paratrooper(SKY_HIGH), {HELMET, PACK, 8});
    soldier(g, "Kania", DUNE_X1 + 50, machine_gun(), paratrooper(SKY_HIGH + 100),
            {HELMET, BIG_PACK, 8});
    soldier(g, "Mewa", RISE_X0 + 150, shotgun(), paratrooper(SKY_HIGH + 200),
            {HELMET, MINI_PACK, 8});
    // --- Scouts at the river: one wades east to the glacier.
    soldier(g, "Żbik"_pl, (RIVER_BED_X0 + RIVER_BED_X1) / 2 - 10, rifle(), scout(WP_GLACIER),
            {DESERT_HELMET, MINI_PACK, 10});
    soldier(g, "Lis", RIVER_X1 + 40, pistol(), scout(-1), {NO_HELMET, NO_PACK, 10});

    // --- The player: rifle in hand, a pistol, a few rockets and grenades.
    const Orders player{.team = OUR_TEAM};
    Loadout varnel = rifle();
    varnel.pistol = true;
    varnel.rockets = 10;
    varnel.grenades = 5;
    soldier(g, "Varnel", PLAYER_X, varnel, player, {HELMET, PACK, 2});
    // --- His squad, behind him in the list.
    soldier(g, "Tomek", SQUAD_X, rifle(), squad, {HELMET, PACK, 6});
    soldier(g, "Bartek", SQUAD_X + 60, machine_gun(), squad, {HELMET, BIG_PACK, 6});
    soldier(g, "Kuba", SQUAD_X + 120, bazooka(15), squad, {FLAT_HELMET, MINI_PACK, 4});

    // --- The bunker's reserve sleeps in its room until someone comes near.
    const Orders reserve{.team = ENEMY_TEAM, .important = false, .destination_x = PLAYER_X};
    dormant(g, "Dzik", BUNKER_X + 240, rifle(), reserve, {FLAT_HELMET, PACK, 8});
    dormant(g, "Tur", BUNKER_X + 130, shotgun(), reserve, {DESERT_HELMET, BIG_PACK, 8});
}

}  // namespace demo
