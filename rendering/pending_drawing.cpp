// Drawing passes that already hold their place in the world's drawing order
// but draw nothing yet. Each body moves to its own file when its pass is
// written.
#include "rendering/effects_drawing.h"
#include "rendering/units_drawing.h"

void draw_grenades() {}
void draw_mounted_guns() {}
void draw_guided_missiles() {}
void draw_helicopters() {}
void draw_explosions() {}
void draw_rockets() {}
void draw_smoke_pickups_corpses() {}
void draw_bullets_and_blood() {}
