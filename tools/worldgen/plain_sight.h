// The hiding test the plain way: every triangle of the list tested against
// every segment, corners rounded. What the indexed tests in the game must
// answer exactly, in the tests that prove it and the bench that times it.
#pragma once

#include "core/records.h"

#include "rendering/visibility.h"

namespace worldgen {

bool plain_crosses(const SightLine& line, const TriangleRecord& t);
// A single segment: hidden when one triangle crosses it.
bool plain_hidden(const SightLine& line);
// A box's four segments: hidden when one triangle crosses all four.
bool plain_hidden(const SightLine (&lines)[4]);

}  // namespace worldgen
