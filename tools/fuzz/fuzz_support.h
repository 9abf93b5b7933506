// What the fuzz targets share: the platform run headless with a display, so
// that sprites can be made; a private folder for the files of a run; and the
// reset before every run, so that no run sees what an earlier one left.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// A map input is the .dat bytes, then this marker, then the .pak bytes; an
// input without the marker is a .dat alone, with no pack at all.
constexpr std::string_view PACK_MARKER("\0BELPAK\0", 8);

// Once per process: the headless platform, the display, the PNG decoder, the
// world model and the private folder (removed when the process ends). The
// game's base folder is game_folder ("a/b/") inside the private folder, so
// that a file written above the base folder still lands inside it.
void set_up(const std::string& game_folder = {});
// The private folder, with its closing '/'.
const std::string& private_folder();
// The world model as a fresh start makes it: the lists, waypoints and
// decorations empty and the header globals cleared. The pieces' sprites are
// left to the map load, which frees the whole band before it reads. The route table and the link
// cells are too large to clear in every run: forget_cells clears the rows that a run's files can
// have named.
void reset_world();
// Clears every row of route_table and waypoint_links whose number any line of
// the .dat bytes holds: a superset of the rows its records wrote. Bytes
// without a link or route cell record wrote no cell and are passed over.
void forget_cells(std::string_view dat);
// No sprite of the pieces' band (1001 to 5000) is left.
void free_piece_sprites();
// Writes a file of the private folder by its game name; an empty name part
// is fine. Stops the process when the file cannot be written.
void put_file(const std::string& name, std::string_view bytes);
void remove_file(const std::string& name);

// Sprites of the game's own numbers, made by set_up, that no map load may
// change: stops the process with a message when one did.
void check_guard_sprites();

// Stops the process so that libFuzzer keeps the input.
[[noreturn]] void fail(const char* what);

}  // namespace fuzz
