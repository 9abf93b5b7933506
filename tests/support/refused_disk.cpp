/*
 * Makes save locations that really refuse writes, and undoes them again. ReadOnlyFolder and
 * Refused keep what they changed (modes or flags, a filler file, a remount, the headless disk
 * limit) and restore it when destroyed. Each records in how_ the way it worked, and leaves it
 * empty on failure. prepare_folder has to run before the game writes, and size_of_a_save supplies
 * the byte counts Refused uses to stop a save part way.
 */
#include "tests/support/refused_disk.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <linux/fs.h>
#include <sstream>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/headless.h"
#include "platform/sprites.h"

#include "core/world.h"

#include "mapfiles/map_file.h"

namespace fs = std::filesystem;

namespace {

// Sets or clears the immutable flag; false when the file system or the
// user's rights do not allow it.
bool set_immutable(const std::string& path, bool on) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    // Reads the current flags first, so only the immutable bit changes and the others are written
    // back as they were.
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// True when a new file cannot be made in the folder.
bool refuses_new_files(const std::string& folder) {
    const std::string probe = folder + "/.probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // Any failure to create the probe counts as refused, whatever the error. A probe that was made
    // is removed, so the folder is left as it was.
    if (fd < 0) return true;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
}

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(const std::string& host_folder) : folder_(host_folder) {
    paths_.push_back(folder_);
    for (const auto& entry : fs::directory_iterator(folder_))
        if (entry.is_regular_file()) paths_.push_back(entry.path().string());
    if (::geteuid() != 0) {
        bool ok = true;
        for (const std::string& path : paths_)
            ok = ::chmod(path.c_str(), path == folder_ ? 0555 : 0444) == 0 && ok;
        how_ = "modes 0555 and 0444";
        made_ = ok && refuses_new_files(folder_);
    } else {
        immutable_ = true;
        bool ok = true;
        for (const std::string& path : paths_) ok = set_immutable(path, true) && ok;
        how_ = "the immutable flag (root is not stopped by modes)";
        made_ = ok && refuses_new_files(folder_);
    }
    // A half-made refusal is rolled back and reports an empty how(), so the destructor has nothing
    // left to undo.
    if (!made_) {
        undo();
        how_.clear();
    }
}

void ReadOnlyFolder::undo() {
    for (const std::string& path : paths_) {
        if (immutable_)
            set_immutable(path, false);
        else
            ::chmod(path.c_str(), path == folder_ ? 0755 : 0644);
    }
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (made_) undo();
}

const char* refusal_name(Refusal refusal) {
    switch (refusal) {
        case Refusal::ReadOnlyFolder:
            return "ReadOnlyFolder";
        case Refusal::DiskFullAtOnce:
            return "DiskFullAtOnce";
        case Refusal::DiskFullInTheData:
            return "DiskFullInTheData";
        case Refusal::DiskFullInThePack:
            return "DiskFullInThePack";
        case Refusal::FullFileSystem:
            return "FullFileSystem";
        case Refusal::ReadOnlyFileSystem:
            return "ReadOnlyFileSystem";
    }
    return "";
}

SaveSize size_of_a_save(const std::string& game_folder, const std::string& folder) {
    const std::string base = game_folder + folder + "/size probe";
    SaveSize size;
    // The game writes under its own backslashed name relative to its folder, while the sizes are
    // read through the host path. If the write fails, both sizes stay 0; the removals below run
    // either way.
    if (write_map_file(folder + "\\size probe")) {
        size.dat = int64_t(fs::file_size(base + ".dat"));
        size.pak = int64_t(fs::file_size(base + ".pak"));
    }
    fs::remove(base + ".dat");
    fs::remove(base + ".pak");
    return size;
}

namespace {

std::string test_file_system() {
    const char* mounted = std::getenv("BELMORAK_TEST_FILE_SYSTEM");
    return mounted != nullptr && fs::is_directory(mounted) ? std::string(mounted) : std::string();
}

bool on_own_file_system(Refusal refusal) {
    return refusal == Refusal::FullFileSystem || refusal == Refusal::ReadOnlyFileSystem;
}

constexpr int64_t PAGE = 4096;

int64_t pages(int64_t bytes) {
    // Rounds up to whole pages: pages(0) is 0, pages(4096) is 1, pages(4097) is 2.
    return (bytes + PAGE - 1) / PAGE;
}

}  // namespace

void PrintTo(Refusal refusal, std::ostream* out) {
    *out << refusal_name(refusal);
}

bool refusal_at_hand(Refusal refusal) {
    return !on_own_file_system(refusal) || !test_file_system().empty();
}

bool prepare_folder(const std::string& game_folder, const std::string& folder, Refusal refusal) {
    if (!on_own_file_system(refusal)) {
        fs::create_directories(game_folder + folder);
        return true;
    }
    const std::string mounted = test_file_system();
    if (mounted.empty()) return false;
    std::string place = mounted + "/" + folder + "-XXXXXX";
    // mkdtemp replaces the XXXXXX inside the buffer, so place then names the new folder the link
    // points to.
    if (::mkdtemp(place.data()) == nullptr) return false;
    fs::create_directory_symlink(place, game_folder + folder);
    return true;
}

Refused::Refused(const std::string& host_folder, Refusal refusal, SaveSize size) {
    const std::string mounted = test_file_system();
    switch (refusal) {
        case Refusal::FullFileSystem: {
            struct statvfs room {};
            if (mounted.empty() || ::statvfs(mounted.c_str(), &room) != 0) break;
            const int64_t free = int64_t(room.f_bavail) * int64_t(room.f_frsize);
            // Room for the .dat and for half the pages of the .pak.
            const int64_t left = (pages(size.dat) + pages(size.pak) / 2) * PAGE;
            // With a .dat of 5000 bytes and a .pak of 20000, left is (2 + 5/2) pages, which is
            // 16384 bytes. A file system with 1000000 bytes free then gets a filler of 983616
            // bytes. When free space is already at or below left, nothing is filled and how_ stays
            // empty.
            if (free <= left) break;
            filler_ = mounted + "/filler";
            std::ofstream(filler_, std::ios::binary) << std::string(size_t(free - left), 'x');
            how_ = "a " + std::to_string(free / 1024) + " KB file system filled to " +
                   std::to_string(left) + " free bytes";
            break;
        }
        case Refusal::ReadOnlyFileSystem:
            if (mounted.empty() ||
                ::mount(nullptr, mounted.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                break;
            remounted_ = mounted;
            how_ = "the file system mounted again read-only";
            break;
        case Refusal::ReadOnlyFolder:
            read_only_.emplace(host_folder);
            how_ = read_only_->how();
            break;
        case Refusal::DiskFullAtOnce:
            limit(0);
            break;
        case Refusal::DiskFullInTheData:
            // Half the .dat gets through, so the save fails inside its data file.
            limit(size.dat / 2);
            break;
        case Refusal::DiskFullInThePack:
            // The whole .dat and half the .pak fit, so the failure comes inside the pack.
            limit(size.dat + size.pak / 2);
            break;
    }
}

// Each step is reset or guarded, so lift can run twice: once from a test and again from the
// destructor.
void Refused::lift() {
    read_only_.reset();
    pf::limit_disk_space(-1);
    if (!remounted_.empty()) ::mount(nullptr, remounted_.c_str(), nullptr, MS_REMOUNT, nullptr);
    remounted_.clear();
    if (!filler_.empty()) fs::remove(filler_);
    filler_.clear();
}

void Refused::limit(int64_t bytes) {
    pf::limit_disk_space(bytes);
    how_ = "a disk that takes " + std::to_string(bytes) + " more bytes";
}

std::map<std::string, std::string> files_below(const std::string& host_folder) {
    std::map<std::string, std::string> files;
    std::error_code error;
    // The error_code form stops at the first entry it cannot read, and returns what was gathered
    // so far instead of throwing.
    for (auto it = fs::recursive_directory_iterator(host_folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file()) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[fs::relative(it->path(), host_folder).string()] = bytes.str();
    }
    return files;
}

namespace {

int piece_image_width(int piece_id) {
    // Ties the sprite width to the id, so a load that brings back another world's images shows up
    // as a wrong width.
    return piece_id + 10;
}

}  // namespace

void make_telling_world(int ladders, int piece_id) {
    clear_list(ladder_list);
    clear_list(terrain_piece_list);
    // Ladders stand at x 10, 20, 30 and so on; only their count is checked afterwards.
    for (int i = 0; i < ladders; ++i) add_element(ladder_list)->x = float(10 * (i + 1));
    TerrainPieceRecord* piece = add_element(terrain_piece_list);
    piece->piece_id = float(piece_id);
    piece->x = 100, piece->y = 100;
    const int width = piece_image_width(piece_id), height = 40;
    piece->width = float(width), piece->height = float(height);
    // The noise is seeded from piece_id, so the same id always gives the same pixels. Each pixel
    // takes the next step of a linear congruential sequence, kept to 24 colour bits.
    uint32_t noise = uint32_t(piece_id) * 2654435761u;
    for (int layer = 1; layer <= 4; ++layer) {
        // Piece 7 gets sprites 1007, 2007, 3007 and 4007, each 17 by 40 pixels.
        const int n = piece_id + layer * 1000;
        pf::create_sprite(n, width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                noise = noise * 1664525u + 1013904223u;
                pf::set_sprite_pixel(n, x, y, (noise >> 8) & 0xFFFFFFu);
            }
    }
}

std::string telling_world_difference(int ladders, int piece_id) {
    std::ostringstream out;
    if (count_list(ladder_list) != ladders)
        out << count_list(ladder_list) << " ladders, not " << ladders << "; ";
    if (count_list(terrain_piece_list) != 1 ||
        terrain_piece_list.begin()->piece_id != float(piece_id)) {
        out << count_list(terrain_piece_list) << " pieces, not piece " << piece_id << " alone";
        return out.str();
    }
    for (int layer = 1; layer <= 4; ++layer)
        if (pf::sprite_width(piece_id + layer * 1000) != piece_image_width(piece_id))
            out << "layer " << layer << " is " << pf::sprite_width(piece_id + layer * 1000)
                << " wide; ";
    // An empty string means the ladder count, the piece and the image widths all match; pixels and
    // positions are not compared.
    return out.str();
}
