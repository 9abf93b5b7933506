// A hash of the soldiers' state, to compare worlds run two ways frame by
// frame without keeping every record.
#pragma once
#include <cstdint>

namespace worldgen {

constexpr uint64_t HASH_START = 14695981039346656037ull;

// The float's bits mixed into the hash (FNV-1a style, a float at a time).
uint64_t mix(uint64_t hash, float v);
// Every soldier's position, speed, pose and animation, in list order, mixed
// into HASH_START.
uint64_t soldiers_hash();

}  // namespace worldgen
