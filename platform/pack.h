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

}  // namespace pf
