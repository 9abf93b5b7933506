// Files of strangers that claim far more than they hold: the pictures and
// packs that the hostile files bench starts the game on, that the fuzz
// targets take as seeds and that the tests hand the readers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace worldgen {

// 54 bytes: a BMP header stating width x height at that depth, and no pixels.
std::string bmp_claiming(uint32_t width, uint32_t height, int bits = 24);
// 29 bytes: a GIF whose screen and only image state width x height.
std::string gif_claiming(uint32_t width, uint32_t height);
// A 1-bit grey PNG stating width x height whose image data is one byte, with
// a chunk of `padding` zero bytes before it: large enough a file for the rows
// to fit in what its bytes could inflate to, yet they are not there. With a
// padding of 4100 and 8192 x 4096 it passes a test of rows against bytes.
std::string padded_one_bit_png(uint32_t width, uint32_t height, size_t padding = 4100);

// One pack entry of the bytes, compressed at level 9 when that is smaller.
std::string pack_entry(const std::string& bytes);
// A deflate bomb as one pack entry of about 520 KB: the signature and header
// of a PNG of the largest picture (8192 x 4096, 8-bit RGB), then zeros up to
// 512 MB, made without holding them.
std::string deflate_bomb_entry();

}  // namespace worldgen
