// Sprites written as PNG (the terrain pieces' images in saves and packs), and
// the pack's PNGs read back into sprites.
#include "platform/sprite_png.h"

#include <algorithm>
#include <utility>

#include "platform/files.h"
#include "platform/image_io.h"
#include "platform/internal.h"
#include "platform/picture_loads.h"
#include "platform/png_codec.h"
#include "platform/screen.h"
#include "platform/sprite_store.h"
#include "platform/sprites.h"
#include "platform/workers.h"

namespace pf {

namespace {

// Runs job(0) to job(count - 1) on the worker pool, this thread included,
// and returns when all are done. Each job touches only its own data.
template <class Job>
void run_side_by_side(size_t count, const Job& job) {
    run_on_workers(
        int64_t(count),
        [](void* context, int64_t i) { (*static_cast<const Job*>(context))(size_t(i)); },
        const_cast<Job*>(&job));
}

Sprite* live_sprite(int n) {
    return screen::active() ? find_sprite(n) : nullptr;
}

void keep_png(Sprite& sprite, std::vector<uint8_t>&& bytes) {
    sprite.png.bytes = std::move(bytes);
    sprite.png.generation = sprite.picture.generation;
    sprite.png.valid = !sprite.png.bytes.empty();
}

}  // namespace

// libpng is linked in, so there is nothing to register; the call stays so that
// the game can say when it is about to write images.
void enable_png_encoder() {}

const std::vector<uint8_t>* sprite_png(int n) {
    Sprite* sprite = live_sprite(n);
    if (!sprite) return nullptr;
    if (const std::vector<uint8_t>* kept = current_png(*sprite)) return kept;
    std::vector<uint8_t> bytes;
    encode_pack_png(sprite->picture, bytes);
    keep_png(*sprite, std::move(bytes));
    return current_png(*sprite);
}

void prepare_sprite_pngs(const std::vector<int>& numbers) {
    std::vector<Sprite*> stale;
    for (int n : numbers) {
        Sprite* sprite = live_sprite(n);
        if (sprite && !current_png(*sprite) &&
            std::find(stale.begin(), stale.end(), sprite) == stale.end())
            stale.push_back(sprite);
    }
    std::vector<std::vector<uint8_t>> encoded(stale.size());
    run_side_by_side(stale.size(), [&](size_t i) {
        // Each thread encodes into a buffer of its own that grows once, and
        // keeps only the bytes of each PNG: fresh memory is costly.
        thread_local std::vector<uint8_t> scratch;
        if (encode_pack_png(stale[i]->picture, scratch))
            encoded[i].assign(scratch.begin(), scratch.end());
    });
    for (size_t i = 0; i < stale.size(); ++i) keep_png(*stale[i], std::move(encoded[i]));
}

std::vector<uint8_t> encode_sprite_png_plain(int n) {
    std::vector<uint8_t> bytes;
    const Sprite* sprite = live_sprite(n);
    if (!sprite) return bytes;
    const Picture& p = sprite->picture;
    encode_png(p.pixels.data(), p.width, p.height, p.width, bytes);
    return bytes;
}

std::vector<uint8_t> encode_sprite_png(int n) {
    const std::vector<uint8_t>* png = sprite_png(n);
    return png ? *png : std::vector<uint8_t>();
}

bool save_sprite_png(int n, const std::string& file) {
    const std::vector<uint8_t>* png = sprite_png(n);
    if (!png) return false;
    return write_host_file(host_path(file), *png);
}

void catch_sprite_pngs(std::vector<PngImage>& images) {
    if (!screen::active()) return;
    // A small image claiming a huge picture must not cost its pixels: every
    // image is checked whole before any picture is made.
    std::vector<char> sound(images.size(), 0);
    std::vector<PngKind> kinds(images.size());
    run_side_by_side(images.size(), [&](size_t i) {
        const std::vector<uint8_t>& bytes = images[i].bytes;
        sound[i] = acceptable_png(bytes.data(), bytes.size());
        if (sound[i]) kinds[i] = png_kind(bytes.data(), bytes.size());
    });
    // The pixels' memory is taken here, not in the helpers, so that it is the
    // memory the pictures freed before them left with this thread. It is
    // first written in the helpers: memory the process never used before
    // costs a page fault per page on that first write, and a load into a
    // fresh process touches hundreds of megabytes.
    std::vector<Picture> decoded(images.size());
    size_t bytes_needed = 0;
    for (size_t i = 0; i < images.size(); ++i) {
        const std::vector<uint8_t>& bytes = images[i].bytes;
        int width = 0, height = 0;
        if (!kinds[i].plain_rgb || !png_picture_size(bytes.data(), bytes.size(), width, height))
            continue;
        decoded[i].width = width;
        decoded[i].height = height;
        bytes_needed += size_t(width) * size_t(height) * sizeof(uint32_t);
    }
    internal::make_room_for_pictures(bytes_needed);
    for (Picture& picture : decoded)
        picture.pixels.reserve(size_t(picture.width) * size_t(picture.height));
    std::vector<char> fast(images.size(), 0);
    run_side_by_side(images.size(), [&](size_t i) {
        const std::vector<uint8_t>& bytes = images[i].bytes;
        Picture& picture = decoded[i];
        if (picture.pixels.capacity() == 0) return;
        // Within the capacity: no allocation on this thread.
        picture.pixels.resize(size_t(picture.width) * size_t(picture.height));
        fast[i] = decode_plain_rgb_png(bytes.data(), bytes.size(), picture);
    });
    for (size_t i = 0; i < images.size(); ++i) {
        PngImage& image = images[i];
        if (!sound[i]) refuse_picture(image.pack, PictureRefusal::Damaged, image.entry);
        if (!fast[i]) {
            decoded[i] = Picture{};
            if (sound[i]) catch_sprite(image.number, image.bytes.data(), image.bytes.size());
            continue;
        }
        Sprite* sprite = store_sprite(image.number, std::move(decoded[i]), false);
        if (kinds[i].reusable) keep_png(*sprite, std::move(image.bytes));
    }
}

}  // namespace pf
