// The pack container: entries of [unpacked size][stored size][stored bytes],
// sizes little-endian u32, with no header, names or index. The reader trusts
// nothing it reads: a size never makes it allocate more than the file holds
// or than the stored bytes could decompress to.
#include "platform/pack.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <zlib.h>

#include "platform/files.h"
#include "platform/files_internal.h"

namespace pf {

namespace {

constexpr uint64_t MAX_UNPACKED_SIZE = 512ull * 1024 * 1024;
// Deflate cannot expand data by more than about 1032 to 1.
constexpr uint64_t MAX_INFLATE_RATIO = 1032;

struct Pack {
    FILE* handle = nullptr;
    bool writing = false;
    bool writes_ok = true;
    uint64_t bytes_left = 0;  // unread bytes of a pack being read
    bool stopped = false;     // an entry was cut short: nothing after it is read
    std::vector<uint8_t> entry;
};

Pack pack;

void put_u32(uint8_t* out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out[i] = uint8_t(value >> (8 * i));
}

uint32_t get_u32(const uint8_t* in) {
    return uint32_t(in[0]) | uint32_t(in[1]) << 8 | uint32_t(in[2]) << 16 | uint32_t(in[3]) << 24;
}

bool write_bytes(const void* data, size_t size) {
    if (size > 0 && !internal::write_host(pack.handle, data, size)) pack.writes_ok = false;
    return pack.writes_ok;
}

bool read_bytes(void* out, uint64_t size) {
    if (size > pack.bytes_left) return false;
    if (size > 0 && std::fread(out, 1, size_t(size), pack.handle) != size) return false;
    pack.bytes_left -= size;
    return true;
}

bool close_current() {
    bool ok = true;
    if (pack.handle != nullptr) {
        if (pack.writing) ok = pack.writes_ok && std::fflush(pack.handle) == 0;
        ok = std::fclose(pack.handle) == 0 && ok;
    } else {
        ok = false;
    }
    pack = Pack{};
    return ok;
}

}  // namespace

namespace internal {

void pack_release() {
    close_current();
}

}  // namespace internal

bool create_pack(const std::string& name) {
    close_current();
    pack.handle = internal::create_host_file(host_path(name));
    if (pack.handle == nullptr) return false;
    pack.writing = true;
    return true;
}

bool add_pack_memory(const uint8_t* data, size_t size, int level) {
    if (pack.handle == nullptr || !pack.writing || data == nullptr || size == 0) return false;
    if (size > std::numeric_limits<uint32_t>::max()) return false;
    // Level 0 only wraps the bytes, which always makes them larger: the entry
    // is plain, and the compressor need not run to say so.
    std::vector<uint8_t> packed;
    uLongf packed_size = 0;
    int result = Z_DATA_ERROR;
    if (level != Z_NO_COMPRESSION) {
        packed.resize(compressBound(uLong(size)));
        packed_size = uLongf(packed.size());
        result = compress2(packed.data(), &packed_size, data, uLong(size),
                           std::clamp(level, Z_DEFAULT_COMPRESSION, Z_BEST_COMPRESSION));
    }
    bool use_packed = result == Z_OK && packed_size > 0 && packed_size < size;
    const uint8_t* stored = use_packed ? packed.data() : data;
    size_t stored_size = use_packed ? size_t(packed_size) : size;
    uint8_t header[8];
    put_u32(header, uint32_t(size));
    put_u32(header + 4, uint32_t(stored_size));
    return write_bytes(header, sizeof(header)) && write_bytes(stored, stored_size);
}

bool add_pack_file(const std::string& file, int level) {
    if (pack.handle == nullptr || !pack.writing) return false;
    std::vector<uint8_t> bytes;
    if (!read_whole_file(file, bytes) || bytes.empty()) return false;
    return add_pack_memory(bytes.data(), bytes.size(), level);
}

bool close_pack() {
    return close_current();
}

bool open_pack(const std::string& name) {
    close_current();
    uint64_t size = 0;
    FILE* handle = internal::open_regular_file(host_path(name), PACK_FILE_MAX_BYTES, size);
    if (handle == nullptr) return false;
    pack.handle = handle;
    pack.bytes_left = size;
    return true;
}

const std::vector<uint8_t>* next_pack_file() {
    if (pack.handle == nullptr || pack.writing || pack.stopped) return nullptr;
    pack.entry.clear();
    uint8_t header[8];
    if (!read_bytes(header, sizeof(header))) {
        pack.stopped = true;
        return nullptr;
    }
    uint64_t unpacked_size = get_u32(header);
    uint64_t stored_size = get_u32(header + 4);
    if (stored_size > pack.bytes_left) {
        pack.stopped = true;
        return nullptr;
    }
    std::vector<uint8_t> stored(static_cast<size_t>(stored_size));
    if (!read_bytes(stored.data(), stored_size)) {
        pack.stopped = true;
        return nullptr;
    }
    if (stored_size == unpacked_size) {
        pack.entry = std::move(stored);
        return &pack.entry;
    }
    // A corrupt entry is skipped; the next one starts right after its bytes.
    if (unpacked_size > MAX_UNPACKED_SIZE || unpacked_size > stored_size * MAX_INFLATE_RATIO + 64)
        return nullptr;
    pack.entry.resize(size_t(unpacked_size));
    uLongf out_size = uLongf(unpacked_size);
    int result = uncompress(pack.entry.data(), &out_size, stored.data(), uLong(stored_size));
    if (result != Z_OK || out_size != unpacked_size) {
        pack.entry.clear();
        return nullptr;
    }
    return &pack.entry;
}

}  // namespace pf
