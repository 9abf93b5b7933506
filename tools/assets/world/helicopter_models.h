// The three helicopter models and their gun turrets.
#pragma once
#include "tools/assets/world/helicopter_common.h"

namespace world::heli {

Canvas draw_cobra(const Frame& f);
Canvas draw_huey(const Frame& f);
Canvas draw_schweizer(const Frame& f);

// Turrets point up in the image (the game turns them to the aim); their
// pivot is the image centre.
Canvas cobra_turret();
Canvas huey_turret();
Canvas schweizer_turret();

// The huey's separate tail rotor, 50 x 50: spinning (keyed on black) and at rest.
Canvas tail_rotor_spinning();
Canvas tail_rotor_stopped();

}  // namespace world::heli
