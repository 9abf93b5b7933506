// The sight walk as it was before it read the triangle cells in place: each
// strip gathers its cells' triangles (sorted, without repeats) and a stamp per
// triangle keeps one that spans several strips from being tested twice. Kept
// for bench_targeting, which times it against the game's walk on the same
// lines and checks that both give the same answers.
#pragma once
#include "core/sight_lines.h"

namespace bench {

bool gathered_walk_crosses(const SightLine& line);

}  // namespace bench
