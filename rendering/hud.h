// The head-up display and the play cursor.
#pragma once

void draw_hud();
void draw_play_cursor();
