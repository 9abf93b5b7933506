// Explosions step through their nine animation frames and go at the ninth.
#include "core/world.h"

#include "simulation/passes.h"

namespace {

constexpr int8_t LAST_FRAME = 9;

}  // namespace

void update_explosions() {
    if (simulation_running != 1) return;
    reset_list(explosion_list);
    while (ExplosionRecord* explosion = next_element(explosion_list)) {
        // An int8: a frame above 9 from a file wraps round before it ends.
        explosion->frame = int8_t(explosion->frame + 1);
        if (explosion->frame == LAST_FRAME) delete_element(explosion_list);
    }
}
