// PNG output through libpng: 8-bit RGB (alpha dropped) or RGBA.
#pragma once
#include <string>

#include "tools/assets/common/canvas.h"

namespace art {

// Deterministic bytes: no time chunk, fixed compression settings.
bool write_png(const std::string& path, const Canvas& c, bool alpha = false);

}  // namespace art
