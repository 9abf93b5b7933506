/*
 * Writes the terrain pieces' images into a pack and, on load, turns the pack's entries back into
 * sprites. Writing walks piece_image_numbers, four per piece in list order, adding one entry per
 * number. Reading goes through the shared pending state: read_piece_images queues each piece's
 * entries, and finish_piece_images, called once after every piece is read, makes the sprites and
 * empties the queue.
 */
#include "mapfiles/image_pack.h"

#include <cstdint>
#include <vector>

#include "platform/pack.h"
#include "platform/sprite_png.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

namespace {

// A 1 x 1 PNG of the key colour (255, 0, 255), 8-bit RGB.
const uint8_t KEY_COLOUR_PNG[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
    0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x78,
    0xDA, 0x63, 0xF8, 0xCF, 0xF0, 0x1F, 0x00, 0x04, 0x00, 0x01, 0xFF, 0x1C, 0xF7, 0xE9,
    0x5C, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

}  // namespace

// Layers 1 to 4 per piece, the same order read_piece_images takes entries in, so entry k of the
// pack belongs to number k.
std::vector<int> piece_image_numbers() {
    std::vector<int> numbers;
    for (const TerrainPieceRecord& piece : terrain_piece_list)
        for (int layer = 1; layer <= 4; ++layer)
            numbers.push_back(piece_image_number(piece, layer));
    return numbers;
}

namespace {

// The images read for the pieces, waiting for finish_piece_images.
struct PendingImages {
    std::vector<pf::PngImage> images;
    std::vector<int> numbers;  // every piece's four, for the key colour
};
PendingImages pending;

// A null or empty image is replaced, so each number still adds exactly one entry and later pieces
// stay aligned.
bool add_image(const std::vector<uint8_t>* png, int level) {
    if (!png || png->empty())
        return pf::add_pack_memory(KEY_COLOUR_PNG, sizeof KEY_COLOUR_PNG, level);
    return pf::add_pack_memory(png->data(), png->size(), level);
}

}  // namespace

bool write_image_pack(const std::string& name) {
    pf::enable_png_encoder();
    const std::vector<int> numbers = piece_image_numbers();
    pf::prepare_sprite_pngs(numbers);
    bool complete = pf::create_pack(name);
    // &= does not stop at a failure: every entry is still tried and the pack still closed.
    for (int n : numbers) complete &= add_image(pf::sprite_png(n), PACK_COMPRESSION_LEVEL);
    complete &= pf::close_pack();
    return complete;
}

bool write_image_pack_plain(const std::string& name) {
    pf::enable_png_encoder();
    bool complete = pf::create_pack(name);
    for (int n : piece_image_numbers()) {
        const std::vector<uint8_t> png = pf::encode_sprite_png_plain(n);
        complete &= add_image(&png, PLAIN_PACK_COMPRESSION_LEVEL);
    }
    complete &= pf::close_pack();
    return complete;
}

void read_piece_images(const TerrainPieceRecord& piece) {
    for (int layer = 1; layer <= 4; ++layer) {
        const int n = piece_image_number(piece, layer);
        pending.numbers.push_back(n);
        // Without an entry the number stays in pending.numbers, so that sprite still gets the key
        // colour.
        if (const std::vector<uint8_t>* entry = pf::next_pack_picture())
            pending.images.push_back(
                pf::PngImage{n, *entry, pf::pack_name(), pf::pack_entry_place()});
    }
}

void finish_piece_images() {
    pf::catch_sprite_pngs(pending.images);
    for (int n : pending.numbers) pf::set_sprite_transparent_colour(n, COLOUR_KEY_MAGENTA);
    // Cleared so the next load starts with nothing queued.
    pending = PendingImages{};
}
