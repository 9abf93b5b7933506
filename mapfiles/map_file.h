// The map and save files: base + ".dat", a line-oriented text file of the
// header and keyword-led records, and base + ".pak", the pack of the terrain
// pieces' images. The only reader and the only writer of maps and saves.
#pragma once
#include <cstdint>
#include <string>

constexpr int MAP_HEADER_LINES = 9;
constexpr int MAX_PIECE_ID = 1000;

// Reads base.dat and base.pak into the world model. False, changing nothing
// at all, when base.dat cannot be opened.
bool read_map_file(const std::string& base);
// What the last read_map_file refused of its pack's pictures, to be told on
// the status line (core/refused_pictures.h); empty when it refused nothing.
extern std::string map_pictures_refused;
// Writes the current world to base.dat and base.pak. Both are written under
// temporary names first, flushed to disk and put in place together, so a
// failure while writing or while putting them in place keeps the old pair as
// it was; false when they could not be written or put in place.
bool write_map_file(const std::string& base);

// The number rule of map lines: text_to_int on the trimmed line.
int64_t map_number(const std::string& line);
