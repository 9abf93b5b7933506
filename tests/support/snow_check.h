// The snowflakes as they lie, and the two checks made of them after a load:
// spread anew around the view just loaded, or left exactly as they were.
#pragma once
#include <vector>

namespace snowcheck {

struct Snow {
    std::vector<float> x, y;
    std::vector<int> size;
};
Snow snow_now();

// Spread anew around the view just loaded: from half a screen before it to
// one and a half screens after it, with kinds 1 to max_kind.
void expect_snow_around_view(const Snow& before, int max_kind, bool some_above_6);
void expect_same_snow(const Snow& before);

}  // namespace snowcheck
