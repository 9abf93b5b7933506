// The soldiers that a personal target can be: those of soldier_list with the
// name sought and a team other than 0, in list order. Names and teams do not
// change during a targeting pass, so each name's soldiers are gathered once
// per pass, at the first time it is sought.
#pragma once
#include <vector>

#include "core/records.h"

// At the start of a pass: what was gathered before may be out of date.
void forget_soldier_names();
const std::vector<const SoldierRecord*>& soldiers_named(const text& name);
