/*
 * Builds non-regular files at a host path for tests of the game's readers, and tears them down
 * again. A FIFO gets an O_PATH handle, an inotify watch for opens, and a writer thread that
 * answers each blocking open through /proc/self/fd. The destructor stops that thread before
 * closing the handles it uses.
 */
#include "tests/support/special_files.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test_support {

const char* special_kind_name(SpecialKind kind) {
    switch (kind) {
        case SpecialKind::Fifo:
            return "Fifo";
        case SpecialKind::LinkToZero:
            return "LinkToDevZero";
        case SpecialKind::LinkToUrandom:
            return "LinkToDevUrandom";
        case SpecialKind::Oversized:
            return "Oversized";
    }
    return "?";
}

SpecialFile::SpecialFile(const std::string& host_path, SpecialKind kind, const std::string& head,
                         uint64_t size)
    : path_(host_path) {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
    switch (kind) {
        case SpecialKind::Fifo: {
            if (::mkfifo(path_.c_str(), 0666) != 0) return;
            fifo_ = ::open(path_.c_str(), O_PATH | O_CLOEXEC);
            watch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            if (fifo_ < 0 || watch_ < 0 || ::inotify_add_watch(watch_, path_.c_str(), IN_OPEN) < 0)
                return;
            const std::string through = "/proc/self/fd/" + std::to_string(fifo_);
            writer_ = std::thread([this, through] {
                while (!released_) {
                    // The open blocks until a reader opens the FIFO; closing at once gives that
                    // reader end of file, and the loop then waits for the next one. Opening
                    // through the handle's /proc entry still reaches the FIFO after its name has
                    // been replaced.
                    const int fd = ::open(through.c_str(), O_WRONLY | O_CLOEXEC);
                    if (fd < 0) return;
                    ::close(fd);
                }
            });
            made_ = true;
            return;
        }
        case SpecialKind::LinkToZero:
            made_ = ::symlink("/dev/zero", path_.c_str()) == 0;
            return;
        case SpecialKind::LinkToUrandom:
            made_ = ::symlink("/dev/urandom", path_.c_str()) == 0;
            return;
        case SpecialKind::Oversized: {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
            if (fd < 0) return;
            // ftruncate past the written head leaves a hole, so a large size takes little disk
            // space.
            made_ = ::write(fd, head.data(), head.size()) == ssize_t(head.size()) &&
                    ::ftruncate(fd, off_t(size)) == 0;
            ::close(fd);
            return;
        }
    }
}

bool SpecialFile::opened() {
    if (watch_ < 0) return false;
    alignas(inotify_event) char events[4096];
    while (::read(watch_, events, sizeof events) > 0) seen_open_ = true;
    return seen_open_;
}

SpecialFile::~SpecialFile() {
    if (writer_.joinable()) {
        // A reader of our own lets the writer go, wherever it waits.
        released_ = true;
        const std::string through = "/proc/self/fd/" + std::to_string(fifo_);
        const int reader = ::open(through.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writer_.join();
        if (reader >= 0) ::close(reader);
    }
    if (watch_ >= 0) ::close(watch_);
    if (fifo_ >= 0) ::close(fifo_);
}

}  // namespace test_support
