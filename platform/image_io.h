// Image files to pictures (SDL2_image) and pictures to PNG bytes (libpng).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace pf {

// A game file name (Windows-1250, backslashes) of one of the game's own
// images: BMP, PNG, JPEG, TGA or TIFF, read into memory and decoded from
// there; false for a missing, unreadable or oversized image.
bool load_picture_file(const std::string& game_file, Picture& out);
// A picture from outside the game (a decoration, a terrain set's image): only
// a PNG is taken, and only when check_png finds it sound and the open load's
// budget holds its pixels (platform/picture_loads.h). A file that is there
// but refused is recorded under its name; a missing one is not.
bool load_png_file(const std::string& game_file, Picture& out);
// A PNG file held in memory, after the same checks; anything else is
// refused before any decoder sees it.
bool load_picture_memory(const uint8_t* data, size_t size, Picture& out);
// The test load_picture_memory makes before decoding (check_png of
// platform/png_check.h): a PNG signature, a sound IHDR first, a size a
// picture may have, and image data that inflates to every row. Every decoder
// of pack entries asks it first.
bool acceptable_png(const uint8_t* data, size_t size);

// 8-bit RGB PNG (alpha dropped, not interlaced) of pixels laid out as in a
// Picture, row_pixels apart.
bool encode_png(const uint32_t* pixels, int width, int height, int row_pixels,
                std::vector<uint8_t>& out);
// Writes bytes to a path on disk; false when any of it fails.
bool write_host_file(const std::string& host_file, const std::vector<uint8_t>& bytes);

// Releases the decoders (graphics shutdown).
void release_image_decoders();

}  // namespace pf
