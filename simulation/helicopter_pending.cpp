// The helicopter steps that are not in the game yet. They hold their places
// in the pass's order (simulation/helicopter_steps.h) so that each can move
// out to a file of its own when it arrives, without the pass changing.
#include "simulation/helicopter_steps.h"

void scan_helicopter_targets() {}
void control_player_helicopter(HelicopterRecord&) {}
void fly_computer_helicopter(HelicopterRecord&) {}
void collide_helicopter_hull(HelicopterRecord&) {}
void move_helicopter(HelicopterRecord&) {}
void hit_helicopter(HelicopterRecord&) {}
void smoke_damaged_helicopter(HelicopterRecord&) {}
void thrust_helicopter(HelicopterRecord&) {}
void fire_helicopter_weapons(HelicopterRecord&) {}
