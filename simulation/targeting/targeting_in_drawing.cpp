// The targeting's foresight begun before the soldier pass, while the world
// is drawn, and kept across the phases in between until the pass takes it.
#include <algorithm>
#include <iterator>

#include "platform/workers.h"

#include "core/world.h"

#include "simulation/passes.h"
#include "simulation/targeting/line_of_sight.h"
#include "simulation/targeting/targeting_parts.h"

using namespace targeting_parts;

// A foresight begun before the pass, during the drawing, and the edits of the
// lists it read at that moment: one that adds or removes a soldier, a
// helicopter or a triangle after it makes it stale.
Early targeting_parts::early = Early::None;

namespace {

uint64_t early_edits[3] = {};

void note_early_edits(uint64_t (&edits)[3]) {
    edits[0] = list_edits(soldier_list);
    edits[1] = list_edits(helicopter_list);
    edits[2] = list_edits(triangle_list);
}

}  // namespace

bool targeting_parts::early_still_fits() {
    uint64_t now[3];
    note_early_edits(now);
    return std::equal(std::begin(now), std::end(now), std::begin(early_edits));
}

void start_targeting_foresight() {
    drop_targeting_foresight();
    // The triangle grid is brought up to date now, so that the drawing,
    // which also asks for it, leaves it as it is while the workers read it.
    prepare_sight_lines();
    if (!begin_foresight(false)) return;
    note_early_edits(early_edits);
    early = Early::Running;
}

void finish_targeting_foresight() {
    if (early != Early::Running) return;
    pf::finish_workers();
    early = Early::Ready;
}

void drop_targeting_foresight() {
    finish_targeting_foresight();
    early = Early::None;
}

namespace {

// A world cleared or loaded starts with no foresight of the old one.
[[maybe_unused]] const bool reset_with_world = add_lasting_values_reset(drop_targeting_foresight);

}  // namespace