// The pack container: a plain sequence of entries, each
// [unpacked size u32 LE][stored size u32 LE][stored bytes], the bytes zlib
// compressed only when that is strictly smaller. One pack is open at a time.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pf {

// The largest pack that is read (see files.h): four pictures for each of a
// thousand pieces, a quarter of a megabyte each.
constexpr uint64_t PACK_FILE_MAX_BYTES = uint64_t(1) << 30;

// Made as create_file makes a file: never through a link.
bool create_pack(const std::string& name);
// Appends the whole file; a missing, unreadable or empty file adds nothing.
bool add_pack_file(const std::string& file, int level);
// Appends bytes held in memory as one entry; empty data adds nothing.
bool add_pack_memory(const uint8_t* data, size_t size, int level);
// Closes the pack; for a written pack, true when every byte reached the disk.
bool close_pack();
// A regular file of at most PACK_FILE_MAX_BYTES; anything else is refused.
bool open_pack(const std::string& name);
// The next entry unpacked, valid until the next call or close_pack; null at
// the end, with no pack open, or when the entry is cut short or corrupt.
const std::vector<uint8_t>* next_pack_file();
// The next entry as a picture from outside (platform/picture_loads.h): before
// the entry is read whole or inflated, its PNG header is read, its size must
// be no more than such a picture needs and the open load's budget must hold
// its pixels; an entry that is inflated must, as it comes out, inflate to
// image data with every row (a plain one is checked so by catch_sprite_pngs,
// before any picture is made). An entry refused on the way is skipped (null)
// and recorded under pack_name() and its place; the next call reads the next.
const std::vector<uint8_t>* next_pack_picture();
// The name the open pack was opened with, and the place of the entry last
// read or passed over, counted from 1.
const std::string& pack_name();
int pack_entry_place();
// Passes over the next entry without reading or inflating its bytes.
void skip_pack_file();

}  // namespace pf
