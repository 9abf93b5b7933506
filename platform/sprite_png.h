// Sprites as PNG for the image pack: encoded once and kept until the sprite's
// pixels change, and read straight into a sprite when the PNG is of the kind
// the game writes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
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
    PngImage() = default;
    PngImage(int number_, std::vector<uint8_t> bytes_, std::string pack_ = {}, int entry_ = 0)
        : number(number_), bytes(std::move(bytes_)), pack(std::move(pack_)), entry(entry_) {}

    int number = 0;
    std::vector<uint8_t> bytes;
    // Where it came from, for a refusal (platform/picture_loads.h): a pack
    // and the entry's place in it.
    std::string pack;
    int entry = 0;
};
// Sprite number from each image, exactly as catch_sprite makes it, in order
// (a number given twice ends with the later image). Every image is checked
// whole, side by side, before any picture is made; one that catch_sprite
// would refuse is recorded as refused under its pack and place. A PNG of the
// kind the game writes is decoded side by side with the others, and its bytes
// are kept as the new sprite's PNG (they are taken from the batch); any other
// image goes through catch_sprite.
void catch_sprite_pngs(std::vector<PngImage>& images);

}  // namespace pf
