// The pack container: entries of [unpacked size][stored size][stored bytes],
// sizes little-endian u32, with no header, names or index. The reader trusts
// nothing it reads: a size never makes it allocate more than the file holds
// or than the stored bytes could decompress to, and an entry grows only by
// the bytes that really come out of it.
#include "platform/pack.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <zlib.h>

#include "platform/files.h"
#include "platform/files_internal.h"
#include "platform/internal.h"
#include "platform/picture_loads.h"
#include "platform/png_check.h"

namespace pf {

namespace {

constexpr uint64_t MAX_UNPACKED_SIZE = 512ull * 1024 * 1024;
// Deflate cannot expand data by more than about 1032 to 1.
constexpr uint64_t MAX_INFLATE_RATIO = 1032;

struct Pack {
    FILE* handle = nullptr;
    bool writing = false;
    bool writes_ok = true;
    uint64_t written = 0;         // bytes of a pack being written
    uint64_t handed_to_disk = 0;  // of those, the ones start_writeback was given
    uint64_t bytes_left = 0;      // unread bytes of a pack being read
    bool stopped = false;         // an entry was cut short: nothing after it is read
    std::vector<uint8_t> entry;
    std::string name;      // as opened, for the refusals of its pictures
    int entries_read = 0;  // counted from 1
};

Pack pack;

void put_u32(uint8_t* out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out[i] = uint8_t(value >> (8 * i));
}

uint32_t get_u32(const uint8_t* in) {
    return uint32_t(in[0]) | uint32_t(in[1]) << 8 | uint32_t(in[2]) << 16 | uint32_t(in[3]) << 24;
}

// A save's pack runs to tens of megabytes: it goes to the disk in steps of
// this many bytes while it is written.
constexpr uint64_t WRITEBACK_STEP = 4 * 1024 * 1024;

bool write_bytes(const void* data, size_t size) {
    if (size > 0 && !internal::write_host(pack.handle, data, size)) pack.writes_ok = false;
    pack.written += size;
    if (pack.writes_ok && pack.written - pack.handed_to_disk >= WRITEBACK_STEP) {
        if (!internal::start_writeback(pack.handle, pack.handed_to_disk)) pack.writes_ok = false;
        pack.handed_to_disk = pack.written;
    }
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
    pack.name = name;
    // What is read from a pack mostly stays in memory (the pictures' PNGs are
    // kept with their sprites).
    internal::make_room_for_pictures(size_t(size));
    return true;
}

namespace {

// Looks at an entry while it is read: given its first bytes with the entry's
// unpacked size before the rest is read or inflated, then, of an entry that is
// inflated, every further piece as it comes out, and last told that the entry
// is whole; false at any point skips the entry. The rest of a plain entry is
// not shown: it lies in the file as it is, and costs no more than its bytes.
struct EntryCheck {
    virtual bool take(const uint8_t* bytes, size_t size, uint64_t entry_size) = 0;
    virtual bool finish(bool inflated) = 0;

  protected:
    ~EntryCheck() = default;
};

// The first bytes of an entry go to the check before the rest is read or
// inflated, so that a refused entry costs no more than these.
constexpr size_t HEAD_BYTES = 64;
constexpr size_t INFLATE_PIECE = 64 * 1024;

bool skip_bytes(uint64_t size) {
    if (size > pack.bytes_left) return false;
    if (size > 0 && std::fseek(pack.handle, long(size), SEEK_CUR) != 0) return false;
    pack.bytes_left -= size;
    return true;
}

bool checked(EntryCheck* check, const uint8_t* bytes, size_t size, uint64_t entry_size) {
    return check == nullptr || check->take(bytes, size, entry_size);
}

bool finished(EntryCheck* check, bool inflated) {
    return check == nullptr || check->finish(inflated);
}

const std::vector<uint8_t>* read_plain_entry(uint64_t size, EntryCheck* check) {
    const size_t head = size_t(std::min<uint64_t>(size, HEAD_BYTES));
    pack.entry.resize(head);
    if (!read_bytes(pack.entry.data(), head)) {
        pack.stopped = true;
        return nullptr;
    }
    if (!checked(check, pack.entry.data(), head, size)) {
        pack.entry.clear();
        if (!skip_bytes(size - head)) pack.stopped = true;
        return nullptr;
    }
    pack.entry.resize(size_t(size));
    if (!read_bytes(pack.entry.data() + head, size - head)) {
        pack.stopped = true;
        pack.entry.clear();
        return nullptr;
    }
    if (!finished(check, false)) {
        pack.entry.clear();
        return nullptr;
    }
    return &pack.entry;
}

// Inflated piece by piece, each shown to the check before it is kept.
const std::vector<uint8_t>* inflate_entry(const std::vector<uint8_t>& stored, uint64_t size,
                                          EntryCheck* check) {
    z_stream zlib{};
    if (inflateInit(&zlib) != Z_OK) return nullptr;
    zlib.next_in = const_cast<Bytef*>(stored.data());
    zlib.avail_in = uInt(stored.size());
    static uint8_t piece[INFLATE_PIECE];
    bool ok = true, ended = false;
    while (ok && !ended) {
        // The first piece is only the head, so that the check sees it first.
        const size_t room = pack.entry.empty() ? HEAD_BYTES : sizeof piece;
        zlib.next_out = piece;
        zlib.avail_out = uInt(room);
        const int result = inflate(&zlib, Z_NO_FLUSH);
        const size_t produced = room - zlib.avail_out;
        ended = result == Z_STREAM_END;
        ok = (result == Z_OK || ended) && produced <= size - pack.entry.size() &&
             checked(check, piece, produced, size);
        if (!ok) break;
        pack.entry.insert(pack.entry.end(), piece, piece + produced);
        if (!ended && produced == 0) ok = false;  // no progress: the data is cut short
    }
    inflateEnd(&zlib);
    ok = ok && pack.entry.size() == size && finished(check, true);
    if (!ok) {
        pack.entry.clear();
        return nullptr;
    }
    return &pack.entry;
}

const std::vector<uint8_t>* read_entry(EntryCheck* check) {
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
    pack.entries_read += 1;
    if (stored_size == unpacked_size) return read_plain_entry(stored_size, check);
    // A corrupt entry is skipped; the next one starts right after its bytes.
    if (unpacked_size > MAX_UNPACKED_SIZE || unpacked_size > stored_size * MAX_INFLATE_RATIO + 64) {
        if (!skip_bytes(stored_size)) pack.stopped = true;
        return nullptr;
    }
    std::vector<uint8_t> stored(static_cast<size_t>(stored_size));
    if (!read_bytes(stored.data(), stored_size)) {
        pack.stopped = true;
        return nullptr;
    }
    return inflate_entry(stored, unpacked_size, check);
}

// A picture from outside: a PNG whose header is sound, whose size is no more
// than such a picture needs and whose pixels the load's budget still holds;
// one that is inflated must also inflate to image data that is whole.
struct PictureCheck final : EntryCheck {
    uint8_t head[PNG_HEADER_BYTES] = {};
    size_t head_have = 0;
    std::optional<PngDataCheck> data;
    PictureRefusal refusal = PictureRefusal::None;
    bool seen = false;

    bool take(const uint8_t* bytes, size_t size, uint64_t entry_size) override {
        seen = true;
        if (!data) {
            const size_t n = std::min(size, sizeof head - head_have);
            if (n > 0) std::memcpy(head + head_have, bytes, n);
            head_have += n;
            bytes += n;
            size -= n;
            if (head_have < sizeof head) return true;
            if (!take_header(entry_size)) return false;
        }
        if (!data->feed(bytes, size)) refusal = PictureRefusal::Damaged;
        return refusal == PictureRefusal::None;
    }

    bool finish(bool inflated) override {
        // An entry shorter than a header is judged by what it has.
        if (!data && !take_header(head_have)) return false;
        if (inflated && !data->complete()) refusal = PictureRefusal::Damaged;
        return refusal == PictureRefusal::None;
    }

    bool take_header(uint64_t entry_size) {
        PngHeader header;
        refusal = read_png_header(head, head_have, header);
        if (refusal == PictureRefusal::None && entry_size > png_file_size_bound(header))
            refusal = PictureRefusal::Damaged;
        if (refusal == PictureRefusal::None &&
            !take_load_pixels(int64_t(header.width) * int64_t(header.height)))
            refusal = PictureRefusal::OverBudget;
        if (refusal != PictureRefusal::None) return false;
        data.emplace(header);
        return true;
    }
};

}  // namespace

const std::vector<uint8_t>* next_pack_file() {
    return read_entry(nullptr);
}

void skip_pack_file() {
    if (pack.handle == nullptr || pack.writing || pack.stopped) return;
    uint8_t header[8];
    if (!read_bytes(header, sizeof(header)) || !skip_bytes(get_u32(header + 4))) {
        pack.stopped = true;
        return;
    }
    pack.entries_read += 1;
}

const std::string& pack_name() {
    return pack.name;
}

int pack_entry_place() {
    return pack.entries_read;
}

const std::vector<uint8_t>* next_pack_picture() {
    PictureCheck check;
    const std::vector<uint8_t>* entry = read_entry(&check);
    // An entry that could not be read at all counts as missing, as a pack
    // that ends early does.
    if (!entry && check.seen)
        refuse_picture(
            pack.name,
            check.refusal == PictureRefusal::None ? PictureRefusal::Damaged : check.refusal,
            pack.entries_read);
    return entry;
}

}  // namespace pf
