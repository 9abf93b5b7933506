// Numbered text files, read by lines and written by lines, plus the single
// file operations. Every game name goes through host_path.
#include "platform/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files_internal.h"
#include "platform/headless.h"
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
    bool create_failed = false;      // close_file reports it
    std::vector<char> block;         // reading
    std::vector<char> write_buffer;  // writing: the stream's buffer
    size_t position = 0;
    size_t filled = 0;
    bool drained = false;  // the last read found the end
};

std::array<FileSlot, FILE_ID_COUNT> slots;

// The headless seam: renames left before the one that fails (0: none fails),
// and the bytes the disk still takes (negative: no limit).
int renames_until_failure = 0;
int64_t disk_room = -1;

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
    // The buffers stay for the next file of the slot: the map files are opened
    // at every load and save, and fresh buffers would be cleared each time.
    std::vector<char> block = std::move(slot.block);
    std::vector<char> write_buffer = std::move(slot.write_buffer);
    slot = FileSlot{};
    slot.block = std::move(block);
    slot.write_buffer = std::move(write_buffer);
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

// Every rename of the layer, on host paths.
bool rename_host(const std::string& from, const std::string& to) {
    if (headless() && renames_until_failure > 0 && --renames_until_failure == 0) return false;
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// fsync of a file or a folder by its host path.
bool sync_host(const std::string& host, bool folder) {
    const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

std::string folder_of(const std::string& host) {
    const size_t slash = host.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : host.substr(0, slash);
}

bool sync_folders(const std::vector<std::string>& hosts) {
    bool ok = true;
    std::vector<std::string> done;
    for (const std::string& host : hosts) {
        const std::string folder = folder_of(host);
        bool seen = false;
        for (const std::string& d : done) seen = seen || d == folder;
        if (seen) continue;
        done.push_back(folder);
        ok = sync_host(folder, true) && ok;
    }
    return ok;
}

bool host_file_exists(const std::string& host) {
    struct stat info {};
    return ::lstat(host.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

}  // namespace

namespace internal {

bool write_host(FILE* handle, const void* data, size_t size) {
    size_t fits = size;
    if (headless() && disk_room >= 0) {
        if (uint64_t(disk_room) < fits) fits = size_t(disk_room);
        disk_room -= int64_t(fits);
    }
    return std::fwrite(data, 1, fits, handle) == fits && fits == size;
}

void files_set_up() {
    renames_until_failure = 0;
    disk_room = -1;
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
    if (slot->write_buffer.size() != WRITE_BUFFER) slot->write_buffer.resize(WRITE_BUFFER);
    std::setvbuf(slot->handle, slot->write_buffer.data(), _IOFBF, WRITE_BUFFER);
    return true;
}

bool open_file_for_reading(int id, const std::string& name) {
    FileSlot* slot = slot_of(id);
    if (slot == nullptr) return false;
    close_slot(*slot);
    slot->handle = open_regular_for_reading(host_path(name));
    if (slot->handle == nullptr) return false;
    if (slot->block.size() != READ_BLOCK) slot->block.resize(READ_BLOCK);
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
    if (!internal::write_host(slot->handle, text.data(), text.size()) ||
        !internal::write_host(slot->handle, "\r\n", 2))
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
    return rename_host(host_path(from), host_path(to));
}

void fail_file_rename(int n) {
    renames_until_failure = n > 0 ? n : 0;
}

void limit_disk_space(int64_t bytes) {
    disk_room = bytes < 0 ? -1 : bytes;
}

bool replace_files(const std::vector<FileReplacement>& replacements) {
    struct Step {
        std::string fresh, target, old;
        bool had_old = false, kept_aside = false, placed = false;
    };
    std::vector<Step> steps;
    std::vector<std::string> hosts;
    for (const FileReplacement& r : replacements) {
        Step step;
        step.fresh = host_path(r.new_file);
        step.target = host_path(r.target);
        step.old = step.target + ".old";
        hosts.push_back(step.target);
        steps.push_back(step);
    }
    // The new bytes and their names reach the disk before any old file moves.
    for (const Step& step : steps)
        if (!sync_host(step.fresh, false)) return false;
    if (!sync_folders(hosts)) return false;

    // Undoes every move made so far, latest first; the old files stay aside
    // when even that fails, so nothing of them is lost.
    const auto put_back = [&]() {
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            if (step->placed && rename_host(step->target, step->fresh)) step->placed = false;
            if (step->kept_aside && !step->placed && rename_host(step->old, step->target))
                step->kept_aside = false;
        }
        sync_folders(hosts);
        return false;
    };
    for (Step& step : steps) {
        ::unlink(step.old.c_str());  // left by a save that was cut off
        step.had_old = host_file_exists(step.target);
        if (!step.had_old) continue;
        if (!rename_host(step.target, step.old)) return put_back();
        step.kept_aside = true;
    }
    for (Step& step : steps) {
        if (!rename_host(step.fresh, step.target)) return put_back();
        step.placed = true;
    }
    // The pair is complete on disk whatever the flush says; a failed flush of
    // the folder now cannot be told apart from a crash a moment later.
    sync_folders(hosts);
    for (const Step& step : steps)
        if (step.kept_aside) ::unlink(step.old.c_str());
    return true;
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
