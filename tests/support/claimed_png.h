// PNG files that lie about their size: a well-formed header stating width x
// height and a few bytes of image data where the pixels should be. For the
// tests that hand the game files which must not make it reserve what the
// header claims; and small sound PNGs to put beside them and compare with.
// Other kinds of such files are in tools/worldgen/hostile_files.h.
#pragma once
#include <cstdint>
#include <string>

namespace test_support {

// A well-formed PNG header (checksums included) stating width x height,
// 8-bit RGB, and image data of one byte. `first` names the first chunk,
// which a PNG must have as "IHDR".
std::string png_claiming(uint32_t width, uint32_t height, const std::string& first = "IHDR");
// A whole, sound 8-bit RGB PNG of width x height of one colour (r + 256 g +
// 65536 b).
std::string plain_png(uint32_t width, uint32_t height, uint32_t colour = 0);
// The chunk framing of a PNG: length, type, data, checksum.
std::string png_chunk(const std::string& type, const std::string& data);

}  // namespace test_support
