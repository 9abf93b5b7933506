/*
 * Creates a unique folder under the system temporary folder and removes it recursively on
 * destruction, with binary file helpers beside it.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace test_support {

TempFolder::TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "belmorak-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX; on failure path stays empty and the destructor removes nothing.
    if (char* made = ::mkdtemp(pattern.data())) path = std::string(made) + "/";
}

TempFolder::~TempFolder() {
    if (path.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

bool write_host_file(const std::string& host_path, const std::string& bytes) {
    std::ofstream out(host_path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // False when the file cannot be opened or the write falls short.
    return bool(out);
}

std::string read_host_file(const std::string& host_path) {
    std::ifstream in(host_path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace test_support
