// A helicopter's passenger count. The computer pilots' targeting counts the
// riders of every helicopter it visits anew in every frame; the helicopters
// it never visits (the player's, and those of team 0) keep the count their
// boardings made, so a rider who stops riding is taken off it at that moment.
#pragma once
#include <cstdint>

#include "core/records.h"

// The lowest count a helicopter may carry: a pilot who was never counted as
// his own passenger leaves it there, and no cycle of boarding and leaving may
// push it further (a lower count would drive thrust and gravity past sense).
constexpr int32_t LOWEST_PASSENGERS = -1;

// Whether the targeting counts this helicopter's riders anew in every frame.
bool passengers_recounted(const HelicopterRecord& heli);
// A soldier whose riding_in was `riding_in` rides no more: he jumped out,
// pressed Enter, died or left the list. The first helicopter flown under that
// name which is not recounted takes him off its count; on foot (empty) and
// jumped out (one blank) name no seat. Leaves the list's current element.
void stop_riding(const text& riding_in);
