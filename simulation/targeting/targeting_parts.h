// What the targeting's three parts share: the scan (soldier_targeting.cpp),
// the foresight of its sight lines (targeting_foresight.cpp) and the
// foresight's state kept across the drawing (targeting_in_drawing.cpp).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/records.h"
#include "core/sight_lines.h"

#include "simulation/targeting/soldier_targeting.h"

namespace targeting_parts {

// A candidate counts when its distance plus 1 is below this: closer than 999.
constexpr float TARGETING_RANGE = 1000;
// From the body box's corner: where a soldier looks from and is seen at.
constexpr float SIGHT_DX = 10, SIGHT_DY = 5;
// A soldier target's aim point is a random point of his body box; a
// helicopter is seen and aimed at in the middle of its box.
// The seat, from the hull's corner, then along the hull.
constexpr float SEAT_OFFSET = 110, SEAT_ALONG_HULL = 35;

bool plain_targeting();
bool is_finite(float v);
int32_t plus(int32_t a, int64_t b);
bool rides(const text& riding_in, const HelicopterRecord& h);
bool seat_in(const HelicopterRecord& h, int32_t& x, int32_t& y);

// [SECTION] sight answers found ahead

// With several threads, the sight lines of a pass are tested before the walk
// (soldier_targeting.cpp), each soldier's on some thread, from the positions that every soldier
// will have when he is visited. The walk then takes the answer for each line
// it tests, in its order, as long as the line is the one foreseen; from the
// first line that is not (a foresight undone by a jump-out, say) it tests
// them itself. A sight answer depends only on the line and the triangles,
// which the pass does not change, so the walk's records and its draws are
// those of testing every line in place.
struct SightAnswer {
    SightLine line;
    bool free;
    // What is seen or hidden: a soldier by list position, or helicopter k of
    // the list as -1 - k.
    int32_t seen;
};

// A visit as foreseen: the lines it will test, in its order, with their
// answers; how many of them are the enemy scan's; and whether its helicopter
// scan is only sight lines to helicopters (he rides none and seeks no soldier
// by name), so that no draw is made in it.
struct VisitAhead {
    std::vector<SightAnswer> answers;
    size_t enemy_answers = 0;
    bool helicopters_only_seen = true;
};
// Per list position.
extern std::vector<VisitAhead> visits_ahead;
extern TargetingAheadCounts ahead_counts;

bool begin_foresight(bool wait);
const HelicopterRecord& helicopter_ahead(int32_t seen);
bool ended_as_foreseen(size_t index, const SoldierRecord& s);

enum class Early { None, Running, Ready };
extern Early early;
bool early_still_fits();
// In the checking build (BELMORAK_CHECK_EDITS), stops the game, naming the
// phase, when what a foresight begun early read changed without an edit.
void check_early_inputs(const char* phase);

}  // namespace targeting_parts
