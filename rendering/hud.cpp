#include "rendering/hud.h"

// The HUD and the play cursor are not drawn yet.
void draw_hud() {}
void draw_play_cursor() {}
