// Sprites written as PNG (the terrain pieces' images in saves and packs).
#include "platform/files.h"
#include "platform/image_io.h"
#include "platform/screen.h"
#include "platform/sprite_store.h"
#include "platform/sprites.h"

namespace pf {

// libpng is linked in, so there is nothing to register; the call stays so that
// the game can say when it is about to write images.
void enable_png_encoder() {}

std::vector<uint8_t> encode_sprite_png(int n) {
    std::vector<uint8_t> bytes;
    if (!screen::active()) return bytes;
    const Sprite* sprite = find_sprite(n);
    if (!sprite) return bytes;
    const Picture& p = sprite->picture;
    encode_png(p.pixels.data(), p.width, p.height, p.width, bytes);
    return bytes;
}

bool save_sprite_png(int n, const std::string& file) {
    std::vector<uint8_t> bytes = encode_sprite_png(n);
    if (bytes.empty()) return false;
    return write_host_file(host_path(file), bytes);
}

}  // namespace pf
