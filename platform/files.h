// Files and folders. Names are Windows-1250 text; backslashes separate folders
// and every relative name lies in the folder tree beside the program.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pf {

constexpr int FILE_ID_COUNT = 16;
constexpr int DIRECTORY_ID_COUNT = 8;

// The files of the game's folders come from anywhere. Only a regular file is
// read (links are followed to one), its open never waits, and each kind has
// a largest size: a FIFO, a device or a larger file is refused before any
// byte of it is read, like a missing file, so that no file holds the game
// longer or costs it more memory than its kind may.
// A map's or a save's text: the largest maps are a few megabytes.
constexpr uint64_t MAP_FILE_MAX_BYTES = uint64_t(256) << 20;
// A terrain set's "info.ini": two numbers.
constexpr uint64_t INFO_FILE_MAX_BYTES = uint64_t(64) << 10;
// A file read whole (a picture, a sound): the largest picture's pixels at
// four bytes each.
constexpr uint64_t WHOLE_FILE_MAX_BYTES = uint64_t(128) << 20;

// Creates a file for writing under id, empty. A file or a link that lies
// under the name is removed first and the new file made without following
// links, so nothing is ever written through a link planted there; a device
// under the name is written into as it is, never waited on.
bool create_file(int id, const std::string& name);
// A file of at most max_bytes; reading ends there should it grow.
bool open_file_for_reading(int id, const std::string& name,
                           uint64_t max_bytes = MAP_FILE_MAX_BYTES);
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
// file is flushed to disk with its folder, every target is kept aside as
// target + ".old" (an empty one stands for a target that is not there), the
// folders are flushed, the new files are renamed onto the targets in the
// given order and the folders flushed again; then the ".old" files are
// deleted. When a step fails, every target is put back as it was, the new
// files stay under their names for the caller, and the result is false.
struct FileReplacement {
    std::string new_file;
    std::string target;
};
bool replace_files(const std::vector<FileReplacement>& replacements);
// Finishes or undoes a replace_files that was cut off (the program killed,
// the power gone), so that the targets are all old or all new: a ".old" file
// is made only after every new file is complete on disk, so with one there
// the new files left are put in place; without one they are the remains of
// an unfinished write and are deleted. Then the ".old" files go. Also run
// after a failed replace_files: the new files go unless a target could not
// be put back. False when files of the kind are left over.
bool settle_replacement(const std::vector<FileReplacement>& replacements);
bool file_exists(const std::string& name);
bool create_folder(const std::string& name);
// A file of at most WHOLE_FILE_MAX_BYTES.
bool read_whole_file(const std::string& name, std::vector<uint8_t>& bytes);

// Folder listing with a pattern ("*.dat"; empty or "*.*" lists every entry),
// sorted by name so that the order does not change between starts. Only
// regular files and folders are listed (links followed to one).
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
