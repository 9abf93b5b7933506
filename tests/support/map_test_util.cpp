/*
 * Test helpers for map files and the platform's packs and sprites. The host_ functions read, write
 * and list files under a harness's folder. Map text files are lists of lines ending in CR LF;
 * crlf_text writes them and split_crlf reads them back, and the map header is the first nine
 * lines. parse_pack splits pack bytes into entries of two little-endian sizes followed by stored
 * bytes, and unpacked_entries reads a pack through the platform reader instead. png_header reads a
 * PNG's header fields, and the sprite helpers fill, compare and copy images by number.
 */
#include "tests/support/map_test_util.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/pack.h"
#include "platform/sprites.h"

#include "core/world.h"

#include "tests/support/temp_folder.h"

namespace maptest {

std::string host_bytes(const GameHarness& game, const std::string& relative) {
    return test_support::read_host_file(game.path(relative));
}

void put_host_bytes(const GameHarness& game, const std::string& relative,
                    const std::string& bytes) {
    ASSERT_TRUE(test_support::write_host_file(game.path(relative), bytes)) << "file " << relative;
}

bool host_exists(const GameHarness& game, const std::string& relative) {
    std::error_code ignored;
    // The error is discarded, so a path that cannot be checked counts as missing.
    return std::filesystem::exists(game.path(relative), ignored);
}

void make_host_folder(const GameHarness& game, const std::string& relative) {
    std::error_code ignored;
    std::filesystem::create_directories(game.path(relative), ignored);
    ASSERT_TRUE(std::filesystem::is_directory(game.path(relative))) << "file " << relative;
}

std::vector<std::string> host_listing(const GameHarness& game, const std::string& relative) {
    std::vector<std::string> names;
    std::error_code ignored;
    // With an error code, a missing folder gives an empty listing instead of throwing. Sorting
    // makes the result the same on every file system.
    for (const auto& entry : std::filesystem::directory_iterator(game.path(relative), ignored))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string crlf_text(const Lines& lines) {
    std::string out;
    // Every line, including the last, ends with CR LF: {"a", "b"} gives "a\r\nb\r\n".
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

Lines split_crlf(const std::string& bytes) {
    Lines lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        // Text without a final CR LF is still returned as a last line, but the test is marked
        // failed.
        if (end == std::string::npos) {
            ADD_FAILURE() << "last line has no CR LF: " << bytes.substr(start);
            lines.push_back(bytes.substr(start));
            break;
        }
        std::string line = bytes.substr(start, end - start);
        // The three-character string keeps the NUL, which a plain literal would end on.
        if (line.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
            ADD_FAILURE() << "line " << lines.size() + 1 << " holds a stray line end";
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

Lines body_of(const Lines& lines) {
    // The first nine lines are the header that plain_header writes; a file shorter than that has
    // no body.
    if (lines.size() < 9) return {};
    return Lines(lines.begin() + 9, lines.end());
}

Lines plain_header(const std::string& name) {
    return {name, "0", "0", "5000", "1000", "100", "200", "Varnel", "Varnel"};
}

void put_dat(const GameHarness& game, const std::string& relative_base, const Lines& lines) {
    put_host_bytes(game, relative_base + ".dat", crlf_text(lines));
}

void put_save(const GameHarness& game, const std::string& name, const std::string& map) {
    make_host_folder(game, "save");
    Lines lines = plain_header(map);
    // A save file is a header followed by the lines given here, with an empty pack beside it.
    for (const char* l : {"drabina", "1", "2", "3", "4"}) lines.push_back(l);
    put_dat(game, "save/" + name, lines);
    put_host_bytes(game, "save/" + name + ".pak", "");
}

std::string first_line(const GameHarness& game, const std::string& relative) {
    const std::string bytes = host_bytes(game, relative);
    // With no CR LF in the file, find gives npos and the whole file is returned.
    return bytes.substr(0, bytes.find("\r\n"));
}

namespace {
uint32_t u32_at(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    // Little-endian: the bytes 01 00 00 00 give 1.
    for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(bytes[at + size_t(i)]);
    return v;
}
uint32_t u32_be_at(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    // Big-endian, as in PNG: the bytes 00 00 00 01 give 1.
    for (int i = 0; i < 4; ++i) v = v << 8 | uint8_t(bytes[at + size_t(i)]);
    return v;
}
std::string u32_le(uint32_t v) {
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(char(uint8_t(v >> (8 * i))));
    return out;
}
}  // namespace

std::vector<PackEntry> parse_pack(const std::string& bytes, bool* complete) {
    std::vector<PackEntry> entries;
    size_t at = 0;
    *complete = true;
    while (at < bytes.size()) {
        // Fewer than 8 bytes left cannot hold both sizes, so the pack is marked incomplete and the
        // entries read so far are returned.
        if (bytes.size() - at < 8) {
            *complete = false;
            break;
        }
        PackEntry e;
        e.unpacked_size = u32_at(bytes, at);
        e.stored_size = u32_at(bytes, at + 4);
        // Subtracting from the size, instead of adding to at, cannot overflow even when
        // stored_size is near its maximum.
        if (bytes.size() - at - 8 < e.stored_size) {
            *complete = false;
            break;
        }
        e.stored = bytes.substr(at + 8, e.stored_size);
        at += 8 + e.stored_size;
        entries.push_back(e);
    }
    return entries;
}

std::string plain_entry(const std::string& file) {
    // Both sizes are equal, which marks the file as stored as it is.
    return u32_le(uint32_t(file.size())) + u32_le(uint32_t(file.size())) + file;
}

std::vector<std::string> unpacked_entries(const std::string& pack_name) {
    std::vector<std::string> out;
    if (!pf::open_pack(pack_name)) return out;
    while (const std::vector<uint8_t>* entry = pf::next_pack_file())
        out.emplace_back(entry->begin(), entry->end());
    // The pack is closed only when it was opened; a failed open returns at once.
    pf::close_pack();
    return out;
}

PngHeader png_header(const std::string& bytes) {
    PngHeader h;
    static const std::string signature("\x89PNG\r\n\x1a\n", 8);
    // 33 bytes cover the 8-byte signature, the length and type, the 13-byte header and its
    // checksum. Anything shorter, or with another signature, gives a header with valid unset.
    if (bytes.size() < 33 || bytes.compare(0, 8, signature) != 0) return h;
    if (bytes.compare(12, 4, "IHDR") != 0) return h;
    h.valid = true;
    h.width = u32_be_at(bytes, 16);
    h.height = u32_be_at(bytes, 20);
    h.bit_depth = uint8_t(bytes[24]);
    h.colour_type = uint8_t(bytes[25]);
    // Bytes 26 and 27, compression and filter, are not read.
    h.interlace = uint8_t(bytes[28]);
    return h;
}

void fill_sprite(int n, int width, int height, uint32_t base) {
    ASSERT_TRUE(pf::create_sprite(n, width, height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pf::set_sprite_pixel(n, x, y, (base + uint32_t(y * width + x) * 0x010305u) & 0xFFFFFFu);
}

bool same_pixels(int a, int b) {
    // A missing sprite never matches, not even another missing one.
    if (!pf::sprite_exists(a) || !pf::sprite_exists(b)) return false;
    if (pf::sprite_width(a) != pf::sprite_width(b)) return false;
    if (pf::sprite_height(a) != pf::sprite_height(b)) return false;
    for (int y = 0; y < pf::sprite_height(a); ++y)
        for (int x = 0; x < pf::sprite_width(a); ++x)
            if (pf::sprite_pixel(a, x, y) != pf::sprite_pixel(b, x, y)) return false;
    return true;
}

void copy_sprite(int n, int copy) {
    const std::vector<uint8_t> png = pf::encode_sprite_png(n);
    ASSERT_FALSE(png.empty()) << "image " << n;
    // The copy goes through PNG encoding, so it shows whether the sprite survives the platform's
    // own encode and load.
    ASSERT_TRUE(pf::catch_sprite(copy, png.data(), png.size()));
}

void make_ladder_world(int ladders, int piece_id) {
    clear_list(ladder_list);
    clear_list(terrain_piece_list);
    // Ladders stand at x 10, 20, 30 and so on, in the order they were added.
    for (int i = 0; i < ladders; ++i) add_element(ladder_list)->x = float(10 * (i + 1));
    add_element(terrain_piece_list)->piece_id = float(piece_id);
    for (int layer = 1; layer <= 4; ++layer)
        fill_sprite(piece_id + layer * 1000, piece_id, layer, 0x102030);
}

}  // namespace maptest
