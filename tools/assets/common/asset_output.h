// Writes a picture below the output folder under the game's own
// Windows-style relative name, e.g. "grafa\\animgosc\\prawy\\kask.bmp".
#pragma once
#include <string>

#include "tools/assets/common/canvas.h"

namespace art {

// '\\' becomes '/'; missing folders are made. Kind by extension (".bmp" or
// ".png", any case); alpha applies to PNG only. False on any failure, after
// printing the reason to stderr.
bool write_asset(const std::string& root, const std::string& windows_name, const Canvas& c,
                 bool alpha = false);
// The host path write_asset would use.
std::string asset_path(const std::string& root, const std::string& windows_name);

}  // namespace art
