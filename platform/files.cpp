// Numbered text files, read by lines and written by lines, plus the single
// file operations. Every game name goes through host_path.
#include "platform/files.h"

#include <algorithm>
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
    bool drained = false;      // the last read found the end
    uint64_t unread_room = 0;  // bytes the file may still give
};

std::array<FileSlot, FILE_ID_COUNT> slots;

// The headless seam: renames left before the one that fails (0: none fails),
// the bytes the disk still takes (negative: no limit), and the changes left
// before the cut (negative: no cut).
int renames_until_failure = 0;
int64_t disk_room = -1;
int64_t changes_until_cut = -1;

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
    const size_t want = size_t(std::min<uint64_t>(slot.block.size(), slot.unread_room));
    slot.filled = want == 0 ? 0 : std::fread(slot.block.data(), 1, want, slot.handle);
    slot.unread_room -= slot.filled;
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

// Every change the layer makes on the disk asks here first: past the headless
// seam's cut, none is made.
bool may_change_disk() {
    if (!headless() || changes_until_cut < 0) return true;
    if (changes_until_cut == 0) return false;
    --changes_until_cut;
    return true;
}

// Every rename of the layer, on host paths.
bool rename_host(const std::string& from, const std::string& to) {
    if (!may_change_disk()) return false;
    if (headless() && renames_until_failure > 0 && --renames_until_failure == 0) return false;
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// Every deletion of the layer, on host paths. A folder is never removed.
bool remove_host(const std::string& host) {
    return may_change_disk() && ::unlink(host.c_str()) == 0;
}

// A regular file or a link under the name, which a new file replaces.
bool replaceable(const std::string& host) {
    struct stat info {};
    return ::lstat(host.c_str(), &info) == 0 && (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode));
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

FILE* open_regular_file(const std::string& host, uint64_t max_bytes, uint64_t& size) {
    size = 0;
    struct stat info {};
    if (::stat(host.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    const int fd = ::open(host.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || uint64_t(info.st_size) > max_bytes ||
        flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    FILE* handle = ::fdopen(fd, "rb");
    if (handle == nullptr) {
        ::close(fd);
        return nullptr;
    }
    size = uint64_t(info.st_size);
    return handle;
}

FILE* create_host_file(const std::string& host) {
    if (replaceable(host) && !remove_host(host)) return nullptr;
    if (!may_change_disk()) return nullptr;
    int fd = ::open(host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST && !replaceable(host))
        fd = ::open(host.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    FILE* handle = ::fdopen(fd, "wb");
    if (handle == nullptr) ::close(fd);
    return handle;
}

bool write_host(FILE* handle, const void* data, size_t size) {
    if (size > 0 && !may_change_disk()) return false;
    size_t fits = size;
    if (headless() && disk_room >= 0) {
        if (uint64_t(disk_room) < fits) fits = size_t(disk_room);
        disk_room -= int64_t(fits);
    }
    return std::fwrite(data, 1, fits, handle) == fits && fits == size;
}

bool start_writeback(FILE* handle, uint64_t from) {
    if (std::fflush(handle) != 0) return false;
    const long end = std::ftell(handle);
    // Only a hint to the kernel: whatever it says, the durable flush comes later.
    if (end > 0 && uint64_t(end) > from)
        ::sync_file_range(::fileno(handle), off_t(from), off_t(uint64_t(end) - from),
                          SYNC_FILE_RANGE_WRITE);
    return true;
}

void files_set_up() {
    renames_until_failure = 0;
    disk_room = -1;
    changes_until_cut = -1;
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
    slot->handle = internal::create_host_file(host_path(name));
    if (slot->handle == nullptr) {
        slot->create_failed = true;
        return false;
    }
    slot->writing = true;
    if (slot->write_buffer.size() != WRITE_BUFFER) slot->write_buffer.resize(WRITE_BUFFER);
    std::setvbuf(slot->handle, slot->write_buffer.data(), _IOFBF, WRITE_BUFFER);
    return true;
}

bool open_file_for_reading(int id, const std::string& name, uint64_t max_bytes) {
    FileSlot* slot = slot_of(id);
    if (slot == nullptr) return false;
    close_slot(*slot);
    uint64_t size = 0;
    slot->handle = internal::open_regular_file(host_path(name), max_bytes, size);
    if (slot->handle == nullptr) return false;
    slot->unread_room = max_bytes;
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
    return remove_host(host_path(name));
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

void cut_file_changes_after(int64_t n) {
    changes_until_cut = n < 0 ? -1 : n;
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
    // The new bytes and their names reach the disk before any old file moves:
    // from the first ".old" file on, the new files can be trusted whole.
    for (const Step& step : steps)
        if (!sync_host(step.fresh, false)) return false;
    if (!sync_folders(hosts)) return false;

    // Undoes every move made so far, latest first, so that a ".old" file is
    // there for as long as any target is new; the old files stay aside when
    // even that fails, so nothing of them is lost.
    const auto put_back = [&]() {
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            if (step->placed && rename_host(step->target, step->fresh)) step->placed = false;
            if (!step->kept_aside || step->placed) continue;
            if (step->had_old ? rename_host(step->old, step->target) : remove_host(step->old))
                step->kept_aside = false;
        }
        sync_folders(hosts);
        return false;
    };
    for (Step& step : steps) {
        if (host_file_exists(step.old)) remove_host(step.old);  // left over
        step.had_old = host_file_exists(step.target);
        if (step.had_old) {
            if (!rename_host(step.target, step.old)) return put_back();
        } else {
            FILE* stand_in = internal::create_host_file(step.old);
            if (stand_in == nullptr) return put_back();
            std::fclose(stand_in);
        }
        step.kept_aside = true;
    }
    if (!sync_folders(hosts)) return put_back();
    for (Step& step : steps) {
        if (!rename_host(step.fresh, step.target)) return put_back();
        step.placed = true;
    }
    // The pair is complete on disk whatever the flush says; a failed flush of
    // the folder now cannot be told apart from a crash a moment later.
    sync_folders(hosts);
    for (const Step& step : steps) remove_host(step.old);
    return true;
}

bool settle_replacement(const std::vector<FileReplacement>& replacements) {
    std::vector<std::string> hosts;
    bool begun = false;
    for (const FileReplacement& r : replacements) {
        hosts.push_back(host_path(r.target));
        begun = begun || host_file_exists(hosts.back() + ".old");
    }
    bool settled = true;
    for (size_t i = 0; i < replacements.size(); ++i) {
        const std::string fresh = host_path(replacements[i].new_file);
        struct stat info {};
        if (::lstat(fresh.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) continue;
        // Only a regular file can be one the game wrote.
        if (begun && S_ISREG(info.st_mode))
            settled = rename_host(fresh, hosts[i]) && settled;
        else
            settled = remove_host(fresh) && settled;
    }
    // The ".old" files stay while a new file is not in place: they tell the
    // next try that the new files are whole.
    if (!settled || !begun) return settled;
    sync_folders(hosts);
    for (const std::string& host : hosts)
        if (host_file_exists(host + ".old")) settled = remove_host(host + ".old") && settled;
    return settled;
}

bool file_exists(const std::string& name) {
    struct stat info {};
    return ::stat(host_path(name).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool create_folder(const std::string& name) {
    std::string host = host_path(name);
    if (is_folder(host)) return true;
    return may_change_disk() && ::mkdir(host.c_str(), 0777) == 0;
}

bool read_whole_file(const std::string& name, std::vector<uint8_t>& bytes) {
    bytes.clear();
    uint64_t size = 0;
    FILE* handle = internal::open_regular_file(host_path(name), WHOLE_FILE_MAX_BYTES, size);
    if (handle == nullptr) return false;
    bytes.reserve(size_t(size));
    uint8_t chunk[64 * 1024];
    size_t got;
    bool ok = true;
    while (ok && (got = std::fread(chunk, 1, sizeof(chunk), handle)) > 0) {
        // A file that grows while it is read is cut off at the bound, and
        // refused as a whole.
        ok = bytes.size() + got <= WHOLE_FILE_MAX_BYTES;
        if (ok) bytes.insert(bytes.end(), chunk, chunk + got);
    }
    ok = ok && std::ferror(handle) == 0;
    std::fclose(handle);
    if (!ok) bytes.clear();
    return ok;
}

}  // namespace pf
