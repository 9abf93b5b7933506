// Sprites as PNG for the image pack: encoded once and kept until the sprite's
// pixels change, and read straight into a sprite when the PNG is of the kind
// the game writes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pf {

// The PNG of sprite n (8-bit RGB, no alpha, no interlace), valid until the
// next write into the sprite or its replacement; null for an empty n.
const std::vector<uint8_t>* sprite_png(int n);
// Makes the kept PNG of every listed sprite current, encoding the stale ones
// side by side; empty numbers are passed over.
void prepare_sprite_pngs(const std::vector<int>& numbers);
// The plain encoding, for the benchmark's comparison: libpng's default
// settings, run once to learn the size and again to write. Nothing is kept.
std::vector<uint8_t> encode_sprite_png_plain(int n);

// One image of a batch for catch_sprite_pngs.
struct PngImage {
    int number = 0;
    std::vector<uint8_t> bytes;
};
// Sprite number from each image, exactly as catch_sprite makes it, in order
// (a number given twice ends with the later image). A PNG of the kind the
// game writes is decoded side by side with the others, and its bytes are kept
// as the new sprite's PNG (they are taken from the batch); any other image
// goes through catch_sprite.
void catch_sprite_pngs(std::vector<PngImage>& images);

}  // namespace pf
