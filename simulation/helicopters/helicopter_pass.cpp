// The helicopter pass: the computer pilots' targeting, then one walk of
// helicopter_list in list order through the steps of
// simulation/helicopters/helicopter_steps.h.
#include "core/world.h"

#include "simulation/helicopters/helicopter_hit_pass.h"
#include "simulation/helicopters/helicopter_requests.h"
#include "simulation/helicopters/helicopter_steps.h"
#include "simulation/passes.h"

int32_t heli_throttle, heli_fire_gun, heli_fire_rocket, heli_fire_guided, heli_exit;

void clear_helicopter_requests() {
    heli_throttle = heli_fire_gun = heli_fire_rocket = heli_fire_guided = heli_exit = 0;
}

void update_helicopters() {
    if (simulation_running != 1) return;
    scan_helicopter_targets();
    begin_helicopter_hit_pass();
    reset_list(helicopter_list);
    while (HelicopterRecord* heli = next_element(helicopter_list)) {
        clear_helicopter_requests();
        if (heli->has_pilot == 1) {
            if (heli->pilot_name == player_name)
                control_player_helicopter(*heli);
            else
                fly_computer_helicopter(*heli);
        }
        collide_helicopter_hull(*heli);
        move_helicopter(*heli);
        hit_helicopter(*heli);
        smoke_damaged_helicopter(*heli);
        thrust_helicopter(*heli);
        leave_helicopter(*heli);
        fire_helicopter_weapons(*heli);
        // May delete the helicopter; the walk goes on with the one after it.
        finish_helicopter_step(*heli);
    }
    end_helicopter_hit_pass();
}

namespace {

// Back to their start with the rest of the world (clear_world_model).
[[maybe_unused]] const bool reset_with_world = add_lasting_values_reset(clear_helicopter_requests);

}  // namespace
