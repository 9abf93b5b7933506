// The PNG kind of the image pack, written and read straight through libpng:
// 8-bit RGB, no alpha, no interlace. Every function is safe to run on several
// pictures at once from different threads.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/picture.h"

namespace pf {

// One pass at a fast deflate level with a cheap row filter: the pack's images
// are written often and read back by any PNG reader, so speed comes before
// the last few per cent of size. False (and out empty) on failure; out keeps
// its capacity, so a buffer used again needs no new memory.
bool encode_pack_png(const Picture& picture, std::vector<uint8_t>& out);

// What a PNG held in memory is, read from its chunks alone.
struct PngKind {
    // 8-bit RGB, no interlace, no transparency chunk, every chunk whole: its
    // pixels are exactly the decoded bytes, opaque, for every reader.
    bool plain_rgb = false;
    // Also nothing but IHDR, sRGB, IDAT and IEND, every checksum right and no
    // byte after IEND: the file says nothing that a fresh encoding of its
    // pixels would not say, so it may stand in for one.
    bool reusable = false;
};
PngKind png_kind(const uint8_t* data, size_t size);

// The size a PNG states in its header; false when it is no PNG or states a
// size that a picture may not have.
bool png_picture_size(const uint8_t* data, size_t size, int& width, int& height);
// Decodes a PNG that png_kind finds plain_rgb into a picture already made at
// the PNG's size,
// giving opaque pixels exactly as the general image reader would; false when
// the file fails to decode (the pixels are then undefined).
bool decode_plain_rgb_png(const uint8_t* data, size_t size, Picture& picture);

}  // namespace pf
