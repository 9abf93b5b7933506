// A large world of helicopters among bullets and rockets over a band of
// ground, for the helicopter tests and the bench, and a hash of everything
// the helicopter pass changes, to compare the pass run two ways.
#pragma once
#include <cstdint>

namespace worldgen {

struct HelicopterFieldSize {
    int helicopters;
    int bullets;
    int rockets;
    int ground_columns;  // of 100 pixels, 25 rows of two triangles each
};

// Empties the helicopter, bullet, rocket, smoke and triangle lists and fills
// them from the seed: the three models (and now and then a model none of
// them), tilted, facing either way, of teams 0 to 3, falling or climbing from
// up to 500 pixels above the surface; the bullets and rockets of random teams
// around the helicopters' boxes; the ground band under them.
void make_helicopter_field(uint64_t seed, const HelicopterFieldSize& size);

// Every helicopter's state, the bullets, rockets and smoke puffs in list
// order, and the triangle list's current element.
uint64_t helicopter_field_hash();

}  // namespace worldgen
