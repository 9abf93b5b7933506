// Random coordinates for the worlds that hold an indexed method against the
// plain one: whole, half and quarter pixels as often as any, so that rounding
// ties come up.
#pragma once
#include <random>

namespace worldgen {

// A value in lo .. hi, then (one draw of 0 to 3) rounded to a whole, a half
// or a quarter pixel or left as drawn.
float tie_coordinate(std::mt19937& rng, float lo, float hi);

}  // namespace worldgen
