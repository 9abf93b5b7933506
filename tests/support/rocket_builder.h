// One rocket put at the end of rocket_list, with the fields a test names:
//   add_rocket({.x = 1000, .y = 500, .flies_right = 1, .team = 1, .vx = 2});
// Every field left out keeps the record's default (0, no owner).
#pragma once
#include <cstdint>

#include "core/records.h"
#include "core/world.h"

#include "simulation/list_append.h"

// The fields in the record's order, as designated initialisers need them.
struct RocketFields {
    float x = 0;
    float y = 0;
    float angle = 0;
    int flies_right = 0;
    int team = 0;
    float vx = 0;
    float vy = 0;
};

inline RocketRecord& add_rocket(const RocketFields& f) {
    RocketRecord& r = *append_element(rocket_list);
    r.x = f.x;
    r.y = f.y;
    r.angle = f.angle;
    r.flies_right = int8_t(f.flies_right);
    r.team = int8_t(f.team);
    r.vx = f.vx;
    r.vy = f.vy;
    return r;
}
