// What one soldier's control step asks of the steps that act on it. The
// values are process-wide and are deliberately not all cleared between
// soldiers: a soldier without a control step of his own (a neutral one who is
// not the player) acts on what the soldier before him in the list left.
#pragma once
#include <cstdint>

// Cleared at the start of every soldier's update.
extern int32_t request_move;    // -1 walk left, +1 walk right, 0 stand
extern int32_t request_jump;    // 1 jump or climb a ladder; 0 none (on a ladder: slide down)
extern int32_t request_select;  // 1: switch to request_weapon
// Set only by the control steps; they carry over to a soldier without one.
extern int32_t request_fire;   // 1 fire; the shot that uses it clears it
extern int32_t request_board;  // 1 try to board a helicopter
// Never cleared: one wish for all soldiers, whoever wrote it last.
extern int32_t request_weapon;  // 0 to 7
// Soldiers of a team other than 1 met so far in this pass's walk.
extern int32_t not_team1_seen;

// All of the above back to 0, as at start-up; clear_world_model
// (core/world.h) does it too.
void reset_soldier_requests();
