#include "mapfiles/image_pack.h"

#include <cstdint>
#include <vector>

#include "platform/pack.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/numeric.h"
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

int piece_image_number(const TerrainPieceRecord& piece, int layer) {
    return to_int32(piece.piece_id + float(layer * TERRAIN_IMAGE_BAND));
}

bool write_image_pack(const std::string& name) {
    pf::enable_png_encoder();
    bool complete = pf::create_pack(name);
    for (const TerrainPieceRecord& piece : terrain_piece_list) {
        for (int layer = 1; layer <= 4; ++layer) {
            const std::vector<uint8_t> png =
                pf::encode_sprite_png(piece_image_number(piece, layer));
            if (png.empty())
                complete &= pf::add_pack_memory(KEY_COLOUR_PNG, sizeof KEY_COLOUR_PNG,
                                                PACK_COMPRESSION_LEVEL);
            else
                complete &= pf::add_pack_memory(png.data(), png.size(), PACK_COMPRESSION_LEVEL);
        }
    }
    complete &= pf::close_pack();
    return complete;
}

void read_piece_images(const TerrainPieceRecord& piece) {
    for (int layer = 1; layer <= 4; ++layer) {
        const std::vector<uint8_t>* entry = pf::next_pack_file();
        if (entry) pf::catch_sprite(piece_image_number(piece, layer), entry->data(), entry->size());
    }
    for (int layer = 1; layer <= 4; ++layer)
        pf::set_sprite_transparent_colour(piece_image_number(piece, layer), COLOUR_KEY_MAGENTA);
}
