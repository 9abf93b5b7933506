// PNG files that lie about their size: a well-formed header (checksums
// included) stating width x height, 8-bit RGB, and a few bytes of image data
// where the pixels should be. For the tests that hand the game files which
// must not make it reserve what the header claims. And a true one to
// compare with.
#pragma once
#include <cstdint>
#include <string>

namespace test_support {

// `first` names the first chunk, which a PNG must have as "IHDR".
std::string png_claiming(uint32_t width, uint32_t height, const std::string& first = "IHDR");
// A whole PNG of width x height, 8-bit RGB, every pixel one colour.
std::string plain_png(uint32_t width, uint32_t height);

}  // namespace test_support
