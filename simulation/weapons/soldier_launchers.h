// The soldier's launchers and grenades: each fires only on its own
// conditions (weapon in hand, ammunition, the time since the last shot and,
// for the launchers, full readiness) and takes the fire request it uses.
#pragma once
#include "core/records.h"

// The last rocket is never fired.
void fire_bazooka(SoldierRecord& soldier);
// The last guided missile is never fired.
void fire_guided_missile(SoldierRecord& soldier);
// Needs no readiness, only 40 frames since the last shot.
void throw_grenade(SoldierRecord& soldier);

// The flash behind a bazooka, drawn straight onto the picture of this frame
// in a quad batch of its own: the world is already drawn, so it lies over
// the world and under the overlays drawn after the simulation.
void draw_backblast(const SoldierRecord& soldier);
