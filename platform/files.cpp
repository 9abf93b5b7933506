// Numbered text files, read by lines and written by lines, plus the single
// file operations. Every game name goes through host_path.
#include "platform/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files_internal.h"
#include "platform/internal.h"

namespace pf {

namespace {

// Map files run to a hundred thousand lines: reading goes through one large
// block at a time instead of a call per byte.
constexpr size_t READ_BLOCK = 256 * 1024;
constexpr size_t WRITE_BUFFER = 256 * 1024;

struct FileSlot {
    FILE* handle = nullptr;
    bool writing = false;
    bool writes_ok = true;
    bool create_failed = false;  // close_file reports it
    std::vector<char> block;
    size_t position = 0;
    size_t filled = 0;
    bool drained = false;  // the last read found the end
};

std::array<FileSlot, FILE_ID_COUNT> slots;

FileSlot* slot_of(int id) {
    if (id < 0 || id >= FILE_ID_COUNT) return nullptr;
    return &slots[size_t(id)];
}

bool close_slot(FileSlot& slot) {
    bool ok = !slot.create_failed;
    if (slot.handle != nullptr) {
        if (slot.writing) ok = slot.writes_ok && std::fflush(slot.handle) == 0 && ok;
        ok = std::fclose(slot.handle) == 0 && ok;
    } else {
        ok = false;
    }
    slot = FileSlot{};
    return ok;
}

// True when at least one unread byte is in the block.
bool refill(FileSlot& slot) {
    if (slot.position < slot.filled) return true;
    if (slot.handle == nullptr || slot.writing || slot.drained) return false;
    slot.filled = std::fread(slot.block.data(), 1, slot.block.size(), slot.handle);
    slot.position = 0;
    if (slot.filled == 0) {
        slot.drained = true;
        return false;
    }
    return true;
}

bool is_folder(const std::string& host) {
    struct stat info {};
    return ::stat(host.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

FILE* open_regular_for_reading(const std::string& host) {
    FILE* handle = std::fopen(host.c_str(), "rb");
    if (handle == nullptr) return nullptr;
    struct stat info {};
    // A folder opens like a file on Linux but cannot be read.
    if (::fstat(fileno(handle), &info) != 0 || S_ISDIR(info.st_mode)) {
        std::fclose(handle);
        return nullptr;
    }
    return handle;
}

}  // namespace

namespace internal {

void files_set_up() {
    for (FileSlot& slot : slots) close_slot(slot);
    folders_release();
    pack_release();
}

void files_release() {
    files_set_up();
}

}  // namespace internal

bool create_file(int id, const std::string& name) {
    FileSlot* slot = slot_of(id);
    if (slot == nullptr) return false;
    close_slot(*slot);
    slot->handle = std::fopen(host_path(name).c_str(), "wb");
    if (slot->handle == nullptr) {
        slot->create_failed = true;
        return false;
    }
    slot->writing = true;
    std::setvbuf(slot->handle, nullptr, _IOFBF, WRITE_BUFFER);
    return true;
}

bool open_file_for_reading(int id, const std::string& name) {
    FileSlot* slot = slot_of(id);
    if (slot == nullptr) return false;
    close_slot(*slot);
    slot->handle = open_regular_for_reading(host_path(name));
    if (slot->handle == nullptr) return false;
    slot->block.resize(READ_BLOCK);
    return true;
}

std::string read_line(int id) {
    FileSlot* slot = slot_of(id);
    std::string line;
    if (slot == nullptr) return line;
    while (refill(*slot)) {
        const char* start = slot->block.data() + slot->position;
        const char* stop = slot->block.data() + slot->filled;
        const char* end = start;
        while (end != stop && *end != '\r' && *end != '\n' && *end != '\0') ++end;
        line.append(start, end);
        slot->position += size_t(end - start);
        if (end == stop) continue;
        char terminator = *end;
        ++slot->position;
        // CR LF is one line end, also when the block boundary splits it.
        if (terminator == '\r' && refill(*slot) && slot->block[slot->position] == '\n')
            ++slot->position;
        break;
    }
    return line;
}

void write_line(int id, const std::string& text) {
    FileSlot* slot = slot_of(id);
    if (slot == nullptr || slot->handle == nullptr || !slot->writing) return;
    if (std::fwrite(text.data(), 1, text.size(), slot->handle) != text.size() ||
        std::fwrite("\r\n", 1, 2, slot->handle) != 2)
        slot->writes_ok = false;
}

bool at_end_of_file(int id) {
    FileSlot* slot = slot_of(id);
    return slot == nullptr || !refill(*slot);
}

bool close_file(int id) {
    FileSlot* slot = slot_of(id);
    return slot != nullptr && close_slot(*slot);
}

bool delete_file(const std::string& name) {
    return ::unlink(host_path(name).c_str()) == 0;
}

bool rename_file(const std::string& from, const std::string& to) {
    return std::rename(host_path(from).c_str(), host_path(to).c_str()) == 0;
}

bool file_exists(const std::string& name) {
    struct stat info {};
    return ::stat(host_path(name).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool create_folder(const std::string& name) {
    std::string host = host_path(name);
    if (::mkdir(host.c_str(), 0777) == 0) return true;
    return errno == EEXIST && is_folder(host);
}

bool read_whole_file(const std::string& name, std::vector<uint8_t>& bytes) {
    bytes.clear();
    FILE* handle = open_regular_for_reading(host_path(name));
    if (handle == nullptr) return false;
    uint8_t chunk[64 * 1024];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof(chunk), handle)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    bool ok = std::ferror(handle) == 0;
    std::fclose(handle);
    if (!ok) bytes.clear();
    return ok;
}

}  // namespace pf
