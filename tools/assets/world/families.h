// The families of world assets; each writes its files below the output root
// and returns false when any file could not be written.
#pragma once
#include <string>

namespace world {

constexpr int kSoundCount = 26;

bool make_sounds(const std::string& root);
bool make_helicopters(const std::string& root);
bool make_materials(const std::string& root);
bool make_terrain_sets(const std::string& root);
bool make_decorations(const std::string& root);
bool make_snow(const std::string& root);

}  // namespace world
