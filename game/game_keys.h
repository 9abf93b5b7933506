// The game-state keys (pause, editor, menu, followed unit, game speed) and
// the free camera.
#pragma once

void game_state_keys();
// Arrow keys move the view by 30 pixels per frame each.
void move_free_camera();
