/*
 * Gathers every unit picture into one list by calling each family's adder in turn.
 */
#include "tools/assets/units/families.h"

namespace units {

Pictures all_pictures() {
    Pictures out;
    add_legs(out);
    add_body(out);
    add_headgear(out);
    add_backpacks(out);
    add_weapons(out);
    add_probes(out);
    add_effects(out);
    add_corpses(out);
    add_objects(out);
    return out;
}

}  // namespace units
