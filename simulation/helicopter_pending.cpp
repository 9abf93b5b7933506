// The helicopter steps that are not in the game yet. They hold their places
// in the pass's order (simulation/helicopter_steps.h) so that each can move
// out to a file of its own when it arrives, without the pass changing.
#include "simulation/helicopter_steps.h"

void leave_helicopter(HelicopterRecord&) {}
void finish_helicopter_step(HelicopterRecord&) {}
