// The guided missile's choice of target among the enemy helicopters: the one
// at the smallest whole distance of at least one pixel, the earliest in the
// list among those at the same whole distance.
#pragma once
#include <cstdint>
#include <vector>

// The index of the entry whose value, truncated, is the smallest whole number
// of at least 1, the lowest index winning a tie; -1 when there is none.
// Entries of 0 (the helicopters that are not enemies) and enemies nearer than
// one pixel are never chosen, nor is an entry that is not a finite number.
// One look at each entry gives what stepping through the whole distances 1,
// 2, 3 and so on, each over all entries, gives.
int32_t nearest_whole_distance(const std::vector<float>& distances);
