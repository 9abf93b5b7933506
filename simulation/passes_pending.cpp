#include "simulation/passes.h"

// Passes whose simulation is not in the game yet; each moves to a file of its
// own when it arrives.
void update_mounted_guns() {}
void update_rockets() {}
void update_grenades() {}
void update_guided_missiles() {}
void make_far_soldiers_dormant() {}
void update_blood() {}
void update_corpses() {}
void update_smoke() {}
void update_pickups() {}
void update_explosions() {}
void wake_dormant_soldiers() {}
void update_helicopters() {}
