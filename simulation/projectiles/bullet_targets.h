// The soldiers a bullet wounds: every active soldier of another team whose
// body box strictly holds the bullet's whole-pixel position, each taking
// random(30) from his health, in list order. The game's way finds them
// through a grid, the plain way walks soldier_list; both draw the same
// random numbers for the same soldiers.
#pragma once
#include <cstdint>

// A grid over the soldiers' boxes as they stand now; once per pass, before
// any bullet (soldiers do not move during the pass).
void prepare_bullet_targets();
// 1 when at least one soldier was wounded.
int wound_soldiers_at(int32_t x, int32_t y, int8_t team);
int wound_soldiers_at_plain(int32_t x, int32_t y, int8_t team);
