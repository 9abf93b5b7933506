// BMP output: uncompressed 24-bit, bottom-up, rows padded to 4 bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assets/common/canvas.h"

namespace art {

std::vector<uint8_t> encode_bmp(const Canvas& c);
bool write_bmp(const std::string& path, const Canvas& c);

}  // namespace art
