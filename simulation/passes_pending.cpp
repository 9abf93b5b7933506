#include "simulation/passes.h"

// Passes whose simulation is not in the game yet; each moves to a file of its
// own when it arrives.
void update_mounted_guns() {}
void update_guided_missiles() {}
void make_far_soldiers_dormant() {}
void wake_dormant_soldiers() {}
