// The soldier steps that are not in the game yet. They hold their places in
// the pass's order (simulation/soldier_steps.h) so that each can move out to a
// file of its own when it arrives, without the pass changing.
#include "simulation/soldier_steps.h"

void control_computer_soldier(SoldierRecord&) {}
void run_soldier_weapons(SoldierRecord&) {}
void apply_soldier_damage(SoldierRecord&) {}
void board_or_remove_soldier(SoldierRecord&) {}
