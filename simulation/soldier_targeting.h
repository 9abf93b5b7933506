// How the targeting step (target_soldiers, simulation/soldier_steps.h) finds
// what it tests. The game's way looks only at the soldiers near the visited
// one (simulation/soldier_grid.h), at the soldiers bearing the name sought,
// and at the triangles near each sight line (simulation/line_of_sight.h).
// The plain way walks the whole soldier list for every visit and every
// helicopter and the whole triangle list for every sight line, as the rule
// reads; it leaves the same records and makes the same random draws, and
// stays for the tests and the bench.
#pragma once

enum class TargetingMethod { Indexed, Plain };
// Sets the sight lines' method along with it.
void set_targeting_method(TargetingMethod method);
TargetingMethod targeting_method();
