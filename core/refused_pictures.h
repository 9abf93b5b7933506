// Pictures from outside the game arrive in loads (platform/picture_loads.h):
// a map or a save, the start-up's decorations, the four images of a terrain
// set. Each load gets the same budget of pixels, and what a load refused is
// said on the status line, with the first refused file named.
#pragma once
#include <cstdint>

#include "core/records.h"

// Four pictures of the largest size: a terrain set of that size fits whole,
// and so does the stress map of the benches (79 million pixels in 1200
// images); the demo map brings one million.
constexpr int64_t LOAD_PIXEL_BUDGET = int64_t(4) * 8192 * 4096;
// The budget each load gets: LOAD_PIXEL_BUDGET, unless a test sets less.
extern int64_t load_pixel_budget;

void begin_picture_load();
// Ends the load: empty when it refused nothing, else what to tell the player,
// e.g. "Odrzucono obraz ozdobki\x.png: nie jest plikiem PNG".
text end_picture_load();
