// A hash of every value of the world that lasts from one frame to the next,
// the same on every machine: for tests that compare two runs frame by frame
// or pin one.
#pragma once
#include <cstdint>
#include <string>

uint64_t world_hash();
uint64_t bytes_hash(const std::string& bytes);
