#include "simulation/passes.h"

// Passes whose simulation is not in the game yet; each moves to a file of its
// own when it arrives.
void update_bullets() {}
void update_rockets() {}
void update_grenades() {}
void update_pickups() {}
void update_helicopters() {}
