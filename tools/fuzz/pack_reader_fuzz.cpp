// libFuzzer target: one input is a whole .pak, read entry by entry with the
// platform's pack reader and each entry made into a sprite as a map load
// does, within one load's budget of pixels. Beyond the sanitizers it checks
// that no entry given is larger than a PNG of its stated size needs, that only
// a PNG whose stated size a sprite may have becomes a sprite, of exactly that
// size, and that the entries read, packed again and read back are the same
// bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/pack.h"
#include "platform/png_check.h"
#include "platform/sprites.h"

#include "core/refused_pictures.h"

#include "tools/fuzz/fuzz_support.h"

namespace {

// The largest picture (platform/picture.h, which only the platform may
// include): per side and in all.
constexpr uint32_t MAX_SIDE = 16384;
constexpr uint64_t MAX_PIXELS = uint64_t(8192) * 4096;

// More calls than a short input can hold entries, so a refused entry in the
// middle is passed over as the map reader passes it over.
constexpr int CALLS = 48;

uint32_t be32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 |
           uint32_t(b[at + 3]);
}

// The size the entry's PNG header states; false when it is no PNG at all.
bool png_size(const std::vector<uint8_t>& entry, uint32_t& width, uint32_t& height) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (entry.size() < 24 || std::memcmp(entry.data(), signature, 8) != 0) return false;
    width = be32(entry, 16);
    height = be32(entry, 20);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::set_up();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::free_piece_sprites();
    fuzz::put_file("fuzz.pak", std::string_view(reinterpret_cast<const char*>(data), size));
    if (!pf::open_pack("fuzz.pak")) fuzz::fail("the pack was not opened");
    begin_picture_load();
    std::vector<std::vector<uint8_t>> entries;
    for (int call = 0; call < CALLS; ++call) {
        const std::vector<uint8_t>* entry = pf::next_pack_picture();
        if (!entry) continue;
        if (entry->size() > size_t(size) * 1100 + 64)
            fuzz::fail("an entry larger than deflate makes");
        pf::PngHeader header;
        if (pf::read_png_header(entry->data(), entry->size(), header) != pf::PictureRefusal::None)
            fuzz::fail("an entry given with a header that is refused");
        if (entry->size() > pf::png_file_size_bound(header))
            fuzz::fail("an entry larger than a PNG of its size needs");
        entries.push_back(*entry);
        const int n = 1001 + call;
        if (!pf::catch_sprite(n, entry->data(), entry->size())) {
            if (pf::sprite_exists(n)) fuzz::fail("a refused entry left a sprite");
            continue;
        }
        uint32_t width = 0, height = 0;
        if (!png_size(*entry, width, height)) fuzz::fail("an entry that is no PNG made a sprite");
        if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE ||
            uint64_t(width) * height > MAX_PIXELS)
            fuzz::fail("a PNG larger than a sprite may be made a sprite");
        if (pf::sprite_width(n) != int(width) || pf::sprite_height(n) != int(height))
            fuzz::fail("a sprite of another size than its PNG states");
    }
    pf::close_pack();
    end_picture_load();
    fuzz::check_guard_sprites();

    // The container round trip: the same entries, packed at a level taken from
    // the input, read back the same.
    const int level = size == 0 ? 9 : int(data[0] % 10);
    if (!pf::create_pack("again.pak")) fuzz::fail("no pack to write");
    for (const std::vector<uint8_t>& entry : entries)
        if (!entry.empty() && !pf::add_pack_memory(entry.data(), entry.size(), level))
            fuzz::fail("an entry could not be packed");
    if (!pf::close_pack()) fuzz::fail("the pack was not written");
    if (!pf::open_pack("again.pak")) fuzz::fail("the written pack was not opened");
    for (const std::vector<uint8_t>& entry : entries) {
        if (entry.empty()) continue;
        const std::vector<uint8_t>* back = pf::next_pack_file();
        if (!back || *back != entry) fuzz::fail("an entry packed again read back otherwise");
    }
    if (pf::next_pack_file()) fuzz::fail("the written pack holds an entry too many");
    pf::close_pack();
    return 0;
}
