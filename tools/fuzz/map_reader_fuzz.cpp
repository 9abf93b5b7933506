// libFuzzer target: one input is a .dat and its .pak (split at PACK_MARKER),
// read with the game's map reader. Beyond the sanitizers it checks what the
// reader promises: the world stays inside its fixed arrays, every piece has
// an id of its own band, no sprite of the game's own is touched, and what was
// read, written and read again has the same records and the same images.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "mapfiles/map_file.h"

#include "tools/fuzz/fuzz_support.h"

namespace {

struct Counts {
    std::vector<int64_t> lists;
    int32_t waypoints, back, front;
    bool operator==(const Counts&) const = default;
};

Counts counts_now() {
    Counts c;
    c.lists = {count_list(soldier_list),        count_list(dormant_soldier_list),
               count_list(bullet_list),         count_list(explosion_list),
               count_list(corpse_list),         count_list(rocket_list),
               count_list(pickup_list),         count_list(smoke_list),
               count_list(blood_list),          count_list(mounted_gun_list),
               count_list(helicopter_list),     count_list(terrain_piece_list),
               count_list(triangle_list),       count_list(ladder_list),
               count_list(guided_missile_list), count_list(grenade_list)};
    c.waypoints = waypoint_last;
    c.back = back_decoration_last;
    c.front = front_decoration_last;
    return c;
}

void check_world() {
    if (waypoint_last < -1 || waypoint_last > waypoint_capacity) fuzz::fail("waypoint_last");
    if (back_decoration_last < -1 || back_decoration_last > decoration_capacity)
        fuzz::fail("back_decoration_last");
    if (front_decoration_last < -1 || front_decoration_last > decoration_capacity)
        fuzz::fail("front_decoration_last");
    for (const TerrainPieceRecord& piece : terrain_piece_list)
        if (!(piece.piece_id >= 1 && piece.piece_id <= MAX_PIECE_ID))
            fuzz::fail("a piece kept an id outside its band");
    fuzz::check_guard_sprites();
}

// Every piece image, in piece order: its size and a hash of its pixels.
struct Image {
    int width = 0, height = 0;
    uint64_t hash = 0;
    bool operator==(const Image&) const = default;
};
std::vector<Image> piece_images() {
    std::vector<Image> images;
    for (const TerrainPieceRecord& piece : terrain_piece_list)
        for (int layer = 1; layer <= 4; ++layer) {
            const int n = piece_image_number(piece, layer);
            Image image{pf::sprite_width(n), pf::sprite_height(n), 14695981039346656037ull};
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x)
                    image.hash = (image.hash ^ pf::sprite_pixel(n, x, y)) * 1099511628211ull;
            images.push_back(image);
        }
    return images;
}

// The save and load round trip costs far more than the read for large
// images; above this many pixels in all, a run only reads.
constexpr int64_t ROUND_TRIP_PIXELS = 256 * 256;

int64_t piece_pixels() {
    int64_t pixels = 0;
    for (const TerrainPieceRecord& piece : terrain_piece_list)
        for (int layer = 1; layer <= 4; ++layer) {
            const int n = piece_image_number(piece, layer);
            pixels += int64_t(pf::sprite_width(n)) * pf::sprite_height(n);
        }
    return pixels;
}

std::string file_bytes(const std::string& name) {
    std::ifstream in(pf::host_path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::set_up();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::reset_world();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t marker = input.find(fuzz::PACK_MARKER);
    fuzz::put_file("fuzz.dat", input.substr(0, marker));
    if (marker == std::string_view::npos)
        fuzz::remove_file("fuzz.pak");
    else
        fuzz::put_file("fuzz.pak", input.substr(marker + fuzz::PACK_MARKER.size()));
    if (!read_map_file("fuzz")) fuzz::fail("the .dat was not read");
    check_world();

    if (piece_pixels() > ROUND_TRIP_PIXELS) {
        fuzz::forget_cells(input.substr(0, marker));
        return 0;
    }
    const Counts read = counts_now();
    std::vector<Image> images = piece_images();
    if (!write_map_file("again")) fuzz::fail("what was read could not be written");
    if (!read_map_file("again")) fuzz::fail("what was written could not be read");
    check_world();
    if (!(counts_now() == read)) fuzz::fail("a save and a load changed the number of records");
    // A piece without an image gets a one-pixel key-coloured one on saving.
    std::vector<Image> again = piece_images();
    for (size_t i = 0; i < images.size() && i < again.size(); ++i)
        if (images[i].width == 0 && again[i].width == 1 && again[i].height == 1)
            again[i] = images[i];
    if (!(again == images)) fuzz::fail("a save and a load changed a piece's image");

    // Whatever this run wrote into the route table and the links goes now.
    fuzz::forget_cells(input.substr(0, marker));
    fuzz::forget_cells(file_bytes("again.dat"));
    return 0;
}
