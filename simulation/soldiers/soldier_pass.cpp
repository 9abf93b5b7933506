// The soldier pass: targeting, then one walk of soldier_list in list order,
// each soldier going through the steps of simulation/soldiers/soldier_steps.h. Two
// tests here end the program: the mission won and the player killed. Either
// exit ends the frame at once, so the pass returns the moment it takes one.
#include "platform/system.h"

#include "core/exits.h"
#include "core/world.h"

#include "simulation/passes.h"
#include "simulation/soldiers/soldier_probes.h"
#include "simulation/soldiers/soldier_requests.h"
#include "simulation/soldiers/soldier_steps.h"

namespace {

bool is_player(const SoldierRecord& soldier) {
    return soldier.name == player_name;
}

// The soldier himself counts before the test, so the mission is won only when
// the player's soldier and every soldier before him in the list are of
// team 1; soldiers after him are never looked at.
bool mission_won(const SoldierRecord& soldier) {
    if (soldier.team != 1) not_team1_seen += 1;
    return is_player(soldier) && not_team1_seen == 0;
}

// Before boarding and death, so the player's soldier never leaves a corpse.
bool player_killed(const SoldierRecord& soldier) {
    return is_player(soldier) && soldier.health < 0;
}

}  // namespace

void update_soldiers() {
    if (simulation_running != 1) return;
    // The triangles cannot change during the pass; the targeting's sight lines
    // and the probes share the grid.
    prepare_soldier_probes();
    target_soldiers();
    // Every soldier's probes, tested ahead on the workers for the walk.
    const SoldierProbesAhead probes_ahead;
    not_team1_seen = 0;

    reset_list(soldier_list);
    while (SoldierRecord* soldier = next_element(soldier_list)) {
        // A frame abandoned for a quit ends the pass.
        if (pf::stop_for_quit()) return;
        // A walk or jump that nobody drives any more ends at frame 9.
        if (soldier->anim_frame == 9.0f) soldier->pose = POSE_STAND;
        request_move = 0;
        request_jump = 0;
        if (mission_won(*soldier)) {
            mission_won_exit();
            return;
        }
        request_select = 0;
        if (is_player(*soldier)) control_player_soldier(*soldier);
        if (!is_player(*soldier) && soldier->team != 0) control_computer_soldier(*soldier);
        run_soldier_weapons(*soldier);
        probe_soldier_terrain(*soldier);
        move_soldier(*soldier);
        apply_soldier_damage(*soldier);
        if (player_killed(*soldier)) {
            mission_lost_exit();
            return;
        }
        // May delete the soldier; the walk goes on with the one after him.
        board_or_remove_soldier(*soldier);
    }
}
