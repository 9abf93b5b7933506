// Files and folders. Names are Windows-1250 text; backslashes separate folders
// and every relative name lies in the folder tree beside the program.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pf {

constexpr int FILE_ID_COUNT = 16;
constexpr int DIRECTORY_ID_COUNT = 8;

// Creates (truncates) a file for writing under id.
bool create_file(int id, const std::string& name);
bool open_file_for_reading(int id, const std::string& name);
// The bytes up to CR, LF, CR LF, a zero byte or the end, terminator dropped.
std::string read_line(int id);
// text + CR LF.
void write_line(int id, const std::string& text);
bool at_end_of_file(int id);
// True when every write since create_file reached the disk.
bool close_file(int id);
bool delete_file(const std::string& name);
bool rename_file(const std::string& from, const std::string& to);

// Puts finished files in the place of their targets, all or none: each new
// file is flushed to disk with its folder, every existing target is kept aside
// as target + ".old", the new files are renamed onto the targets in the given
// order and the folders flushed again; then the ".old" files are deleted. When
// a step fails, every target is put back as it was, the new files stay under
// their names for the caller, and the result is false.
struct FileReplacement {
    std::string new_file;
    std::string target;
};
bool replace_files(const std::vector<FileReplacement>& replacements);
bool file_exists(const std::string& name);
bool create_folder(const std::string& name);
bool read_whole_file(const std::string& name, std::vector<uint8_t>& bytes);

// Folder listing with a pattern ("*.dat"; empty or "*.*" lists every entry),
// sorted by name so that the order does not change between starts.
bool examine_directory(int id, const std::string& folder, const std::string& pattern);
bool next_directory_entry(int id);
std::string directory_entry_name(int id);
constexpr int ENTRY_FILE = 1;
constexpr int ENTRY_FOLDER = 2;
int directory_entry_type(int id);
void finish_directory(int id);

// The real path on disk of a game file name (UTF-8, forward slashes).
std::string host_path(const std::string& name);

}  // namespace pf
