// A fresh folder under the system's temporary folder for one test, removed
// with everything in it when the test ends.
#pragma once
#include <string>

namespace test_support {

struct TempFolder {
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // UTF-8, ending in '/'.
    std::string path;
};

// Writes bytes to a host file (UTF-8 path); true on success.
bool write_host_file(const std::string& host_path, const std::string& bytes);
// The whole host file, empty when it cannot be read.
std::string read_host_file(const std::string& host_path);

}  // namespace test_support
