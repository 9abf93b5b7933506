// Smoke puffs drift up and sideways, count down their life and go as soon as
// the view leaves them.
#include "platform/clock.h"

#include "core/world.h"

#include "simulation/passes.h"
#include "simulation/terrain/effect_contacts.h"

namespace {

bool off_screen(const SmokeRecord& puff) {
    return puff.x > float(double(screen_width) - scroll_x) ||
           puff.y > float(double(screen_height) - scroll_y) || puff.y < -scroll_y ||
           puff.x < -scroll_x;
}

}  // namespace

void update_smoke() {
    if (simulation_running != 1) return;
    reset_list(smoke_list);
    while (SmokeRecord* puff = next_element(smoke_list)) {
        puff->life = int8_t(puff->life - 1);
        puff->x = puff->x + float(pf::random(2)) - 1;
        puff->y = puff->y - float(pf::random(2));
        // A position read from a file as NaN is on no screen either.
        if (puff->life < 0 || !finite_position(puff->x, puff->y) || off_screen(*puff))
            delete_element(smoke_list);
    }
}
