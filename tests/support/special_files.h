// Files that are no regular files of the game, put where the game reads one:
// a FIFO, links to the endless devices and a sparse file past its kind's
// bound.
#pragma once
#include <atomic>
#include <cstdint>
#include <ostream>
#include <string>
#include <thread>

namespace test_support {

enum class SpecialKind { Fifo, LinkToZero, LinkToUrandom, Oversized };

const char* special_kind_name(SpecialKind kind);
inline void PrintTo(SpecialKind kind, std::ostream* out) {
    *out << special_kind_name(kind);
}

// Puts a file of the kind at a host path, replacing what is there. An
// oversized file begins with head (sound content of its kind, which a reader
// that takes it would show) and is sparse up to size bytes.
//
// A FIFO has a writer waiting on it: whenever anything opens the FIFO and
// waits for a writer, the writer comes and closes again at once, so that a
// reader that waits gets an empty file and the test goes on instead of
// hanging; opened() tells that it was opened at all.
class SpecialFile {
  public:
    SpecialFile(const std::string& host_path, SpecialKind kind, const std::string& head = "",
                uint64_t size = 0);
    ~SpecialFile();
    SpecialFile(const SpecialFile&) = delete;
    SpecialFile& operator=(const SpecialFile&) = delete;

    // True when the FIFO was opened since it was made; false for the others.
    bool opened();
    // False when the file could not be made.
    bool made() const { return made_; }

  private:
    std::string path_;
    bool made_ = false;
    int fifo_ = -1;   // an O_PATH handle, which also reaches a FIFO since removed
    int watch_ = -1;  // inotify on the FIFO
    bool seen_open_ = false;
    std::atomic<bool> released_{false};
    std::thread writer_;
};

}  // namespace test_support
