#include "simulation/soldiers/soldier_requests.h"

#include "core/world.h"

int32_t request_move = 0;
int32_t request_jump = 0;
int32_t request_select = 0;
int32_t request_fire = 0;
int32_t request_board = 0;
int32_t request_weapon = 0;
int32_t not_team1_seen = 0;

void reset_soldier_requests() {
    request_move = 0;
    request_jump = 0;
    request_select = 0;
    request_fire = 0;
    request_board = 0;
    request_weapon = 0;
    not_team1_seen = 0;
}

namespace {

// Back to their start with the rest of the world (clear_world_model).
[[maybe_unused]] const bool reset_with_world = add_lasting_values_reset(reset_soldier_requests);

}  // namespace
