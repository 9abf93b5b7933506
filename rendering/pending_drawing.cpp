// Drawing passes that already hold their place in the world's drawing order
// but draw nothing yet. Each body moves to its own file when its pass is
// written.
#include "rendering/effects_drawing.h"
#include "rendering/units_drawing.h"
