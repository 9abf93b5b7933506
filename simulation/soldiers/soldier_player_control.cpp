// The player's soldier: the keyboard and the mouse become his requests. Only
// the requests are set here; the steps after it act on them.
#include "platform/keyboard.h"

#include "core/world.h"

#include "simulation/helicopters/passenger_count.h"
#include "simulation/soldiers/soldier_keys.h"
#include "simulation/soldiers/soldier_requests.h"
#include "simulation/soldiers/soldier_steps.h"

namespace {

// A cheat key: full health and ammunition and every gun, in every frame it is held.
void refill(SoldierRecord& soldier) {
    soldier.health = 100;
    soldier.rockets = 100;
    soldier.guided_missiles = 100;
    soldier.grenades = 100;
    soldier.has_machine_gun = 1;
    soldier.has_shotgun = 1;
    soldier.has_pistol = 1;
    soldier.has_rifle = 1;
}

// D is read after A, so D wins when both are held. S does nothing.
void read_movement_keys() {
    if (pf::key_pushed(KEY_JUMP)) request_jump = 1;
    if (pf::key_pushed(KEY_WALK_LEFT)) request_move = -1;
    if (pf::key_pushed(KEY_WALK_RIGHT)) request_move = +1;
}

// On foot Enter asks to board; in a seat (or just after a parachute jump,
// riding_in one blank) it puts the soldier back on foot where he is.
void read_board_key(SoldierRecord& soldier) {
    request_board = 0;
    if (!pf::key_released(KEY_BOARD)) return;
    if (soldier.riding_in.empty()) {
        request_board = 1;
        return;
    }
    stop_riding(soldier.riding_in);
    soldier.riding_in.clear();
}

// Every digit's release is read in every frame (each read uses it up), "1"
// to "7" first and then "0"; the last one released in that order wins.
void read_weapon_keys() {
    request_select = 0;
    for (int weapon = WEAPON_RIFLE; weapon <= WEAPON_GRENADE; ++weapon) {
        if (!pf::key_released(KEY_WEAPON_1 + weapon - WEAPON_RIFLE)) continue;
        request_weapon = weapon;
        request_select = 1;
    }
    if (pf::key_released(KEY_WEAPON_0)) {
        request_weapon = WEAPON_NONE;
        request_select = 1;
    }
}

}  // namespace

void control_player_soldier(SoldierRecord& soldier) {
    if (pf::key_pushed(KEY_REFILL)) refill(soldier);
    // The player's aim is always valid.
    soldier.has_target = 1;
    request_fire = 0;
    read_movement_keys();
    if (mouse_button == 1 && interface_press[1] == 0) request_fire = 1;
    read_board_key(soldier);
    read_weapon_keys();
    // The pointer's tip, in world coordinates.
    soldier.aim_x = float(mouse_x) - scroll_x + 16.0f;
    soldier.aim_y = float(mouse_y) - scroll_y + 16.0f;
}
