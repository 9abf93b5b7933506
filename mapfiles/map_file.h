// The map and save files: base + ".dat", a line-oriented text file of the
// header and keyword-led records, and base + ".pak", the pack of the terrain
// pieces' images. The only reader and the only writer of maps and saves.
#pragma once
#include <cstdint>
#include <string>

constexpr int MAP_HEADER_LINES = 9;
constexpr int MAX_PIECE_ID = 1000;

// Reads base.dat and base.pak into the world model, after settle_map_files.
// False, changing nothing at all, when base.dat cannot be opened. A list's
// records past its limit (core/list_limits.h) are left out, and so are the
// pictures of its pack that are refused; the status line says which, held
// there for a while (core/status_note.h).
bool read_map_file(const std::string& base);
// What the last load left out of its records and refused of its pack's
// pictures (core/refused_pictures.h), as read_map_file put it on the status
// line; empty when it took everything.
extern std::string last_load_note;
// Writes the current world to base.dat and base.pak. Both are written under
// temporary names first, flushed to disk and put in place together, so a
// failure while writing or while putting them in place keeps the old pair as
// it was; false when they could not be written or put in place.
bool write_map_file(const std::string& base);
// write_map_file of a base inside folder, making the folder first: the game
// ships its folders, but a user may have removed one.
bool write_map_file_into(const std::string& folder, const std::string& base);
// Makes whole again a pair whose save was cut off at any point (the program
// killed, the power gone): the new pair when it was complete on disk, else
// the old one, and removes the save's temporary files. False when some are
// left over.
bool settle_map_files(const std::string& base);

// The number rule of map lines: text_to_int on the trimmed line.
int64_t map_number(const std::string& line);
