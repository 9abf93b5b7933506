// A game for the terrain and decoration pages: the shipped terrain sets and
// decoration images in the harness's own folder, where a test can add sets of
// its own, and the editor open on an empty, stopped world.
#pragma once
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "tests/support/game_harness.h"

// Gives the shipped assets, starts the game, empties the world and opens the editor on
// the page with the world stopped; false when the game did not start.
bool start_on_page(GameHarness& game, int page);

// A set folder "tereny/<name>" with no images, and an "info.ini" holding
// info when given; the set list is scanned again.
void add_bare_terrain_set(GameHarness& game, const std::string& name,
                          std::optional<std::string> info = std::nullopt);
// The index of a set name in terrain_set_names; 0 when it is not there.
int32_t terrain_set_index(const std::string& name);

// One frame's press of a page list's " \/ x 4 " just inside its left edge.
// The editor's lists put that button at x = 120, ten pixels left of where the
// menu panels put theirs, so the press lands on it only there.
void press_down_by_four_at_its_left_edge(GameHarness& game);
