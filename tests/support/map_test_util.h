// Helpers of the map file tests: host files of a running game, saves made by
// hand, the lines of a .dat file, a pack read byte by byte, and PNG headers.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/support/game_harness.h"

namespace maptest {

using Lines = std::vector<std::string>;

// Host files below the game's folder, named "save/x.dat".
std::string host_bytes(const GameHarness& game, const std::string& relative);
void put_host_bytes(const GameHarness& game, const std::string& relative, const std::string& bytes);
bool host_exists(const GameHarness& game, const std::string& relative);
void make_host_folder(const GameHarness& game, const std::string& relative);
// Names of the files directly in a host folder, sorted.
std::vector<std::string> host_listing(const GameHarness& game, const std::string& relative);

// Every line followed by CR LF.
std::string crlf_text(const Lines& lines);
// The lines of a file the game wrote. Records a failure when a line end is
// not CR LF or the last line has none.
Lines split_crlf(const std::string& bytes);
// The lines after the nine header lines.
Lines body_of(const Lines& lines);

// A header of nine lines for hand-made files.
Lines plain_header(const std::string& name = "test");
// Writes the lines as relative_base + ".dat" (CR LF ends).
void put_dat(const GameHarness& game, const std::string& relative_base, const Lines& lines);
// A save "save/<name>" of one ladder whose map_name (its first line) tells it
// apart, and an empty pack.
void put_save(const GameHarness& game, const std::string& name, const std::string& map);
// The first line of a host file, without its CR LF.
std::string first_line(const GameHarness& game, const std::string& relative);

// Typed names that could reach outside the folder they are meant for.
inline constexpr const char* UNSAFE_NAMES[] = {"..\\victim", "../victim", "sub\\x", "sub/x",
                                               "..",         "tab\tx",    "nl\nx",  "del\x7f"};

// One entry of a pack as it lies in the file.
struct PackEntry {
    uint32_t unpacked_size = 0;
    uint32_t stored_size = 0;
    std::string stored;
};
// Our own reading of the container. complete is false when bytes are left at
// the end that do not make a whole entry.
std::vector<PackEntry> parse_pack(const std::string& bytes, bool* complete);
// A plain (uncompressed) entry holding the bytes.
std::string plain_entry(const std::string& file);
// Every entry of a pack unpacked, through the platform's reader, until it
// returns none (game-relative name "save\\x.pak").
std::vector<std::string> unpacked_entries(const std::string& pack_name);

struct PngHeader {
    bool valid = false;
    uint32_t width = 0, height = 0;
    int bit_depth = 0, colour_type = 0, interlace = 0;
};
PngHeader png_header(const std::string& bytes);

// A world told apart by its ladders and its one piece, whose images are as
// wide as the piece's id and as high as their layer.
void make_ladder_world(int ladders, int piece_id);
// A w x h sprite whose every pixel has its own colour, starting at base.
void fill_sprite(int n, int width, int height, uint32_t base);
// True when both sprites exist with the same size and pixels.
bool same_pixels(int a, int b);
// A copy of sprite n under number copy (through its PNG form).
void copy_sprite(int n, int copy);

// Every record of a list, copied.
template <class List>
auto list_records(List& list) {
    std::vector<typename std::remove_reference_t<decltype(*list.begin())>> out;
    for (auto& r : list) out.push_back(r);
    return out;
}

}  // namespace maptest
