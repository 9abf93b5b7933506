/*
 * Prepares and resets the shared state that the fuzz targets run on. set_up runs once: it makes a
 * private temporary folder, starts the headless platform on it, draws the guard sprites and builds
 * the world model. After that, each run calls reset_world (or free_piece_sprites) before it loads
 * and forget_cells after it, so the next run starts from a blank world. The private folder path is
 * set by set_up and read by private_folder and by the exit handler that deletes it.
 * check_guard_sprites compares each guard sprite with what set_up drew.
 */
#include "tools/fuzz/fuzz_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/display.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/sprites.h"
#include "platform/system.h"

#include "core/world.h"

#include "mapfiles/map_file.h"

namespace fuzz {

namespace {

// Empty until set_up stores the mkdtemp path with its closing '/'; remove_folder does nothing
// while it is empty.
std::string folder;

// Numbers that a piece id outside 1 to 1000 would reach: the legs, the feet
// probe, the sky, and both ends of the bands next to the pieces' own.
const int GUARDS[] = {-3000, -999, -998, 0, 2, 56, 1000, 5001, 6000, 6001, 8999};

// The product wraps modulo 2^32, negative numbers included, and only the low 24 bits are kept; for
// example n = 0 gives 0.
uint32_t guard_colour(int n) {
    return uint32_t(n * 2654435761u) & 0xFFFFFFu;
}

// Registered with atexit; the error_code overload keeps a failed removal from throwing while the
// process exits.
void remove_folder() {
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

}  // namespace

// std::abort runs no atexit handlers, so after a failure the private folder and the files of the
// failing run stay on disk.
void fail(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

void set_up(const std::string& game_folder) {
    // Every run saves, and a save flushes its files to disk: in memory the
    // flushes cost nothing.
    std::error_code ignored;
    // Falls back to the system temporary folder when /dev/shm is not a directory.
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ignored)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "belmorak-fuzz-XXXXXX").string();
    // mkdtemp writes the name it made over the XXXXXX inside pattern's own buffer, so pattern then
    // holds the real path.
    if (!mkdtemp(pattern.data())) fail("no temporary folder");
    folder = pattern + "/";
    std::atexit(remove_folder);
    pf::HeadlessConfig config;
    // With the default empty game_folder the base folder is the private folder itself.
    config.base_folder = folder + game_folder;
    std::filesystem::create_directories(config.base_folder, ignored);
    pf::enable_headless(config);
    pf::platform_set_up();
    if (!pf::init_display() || !pf::enable_image_decoder(pf::ImageDecoder::Png))
        fail("the headless display did not start");
    // Each guard is a 2x2 sprite with only pixel (1,1) set; check_guard_sprites expects exactly
    // that size, that colour, and 0 at (0,0).
    for (int n : GUARDS) {
        if (!pf::create_sprite(n, 2, 2)) fail("no guard sprite");
        pf::set_sprite_pixel(n, 1, 1, guard_colour(n));
    }
    // The model is cleared and built again, then reset_world empties what it holds.
    clear_world_model();
    create_world_model();
    reset_world();
}

const std::string& private_folder() {
    return folder;
}

// The band that piece sprites use, so a pack run starts with none of them left over.
void free_piece_sprites() {
    pf::free_sprites(1001, 5000);
}

void reset_world() {
    // Every slot up to each array's size is zeroed, not only up to last; last = -1 then marks the
    // set as empty.
    for (DecorationSet set : {back_decorations(), front_decorations()}) {
        for (int64_t i = 0; i < set.x.size(); ++i) {
            set.x[i] = set.y[i] = 0;
            set.angle[i] = set.image[i] = 0;
            set.alpha[i] = 0;
        }
        set.last = -1;
    }
    for (int64_t i = 0; i < waypoint_x.size(); ++i) {
        waypoint_x[i] = waypoint_y[i] = 0;
        waypoint_name[i].clear();
    }
    waypoint_last = -1;
    waypoint_link_count = 0;
    link_start_waypoint = -1;
    clear_list(soldier_list), clear_list(dormant_soldier_list), clear_list(bullet_list);
    clear_list(explosion_list), clear_list(corpse_list), clear_list(rocket_list);
    clear_list(pickup_list), clear_list(smoke_list), clear_list(blood_list);
    clear_list(helicopter_list), clear_list(terrain_piece_list), clear_list(triangle_list);
    clear_list(mounted_gun_list), clear_list(ladder_list), clear_list(guided_missile_list);
    clear_list(grenade_list);
    map_name.clear();
    player_name.clear();
    followed_unit_name.clear();
    scroll_x = scroll_y = map_width = map_height = 0;
    mouse_x = mouse_y = 0;
    frame_counter = 0;
}

// Rows are found by reading every line as a number, whatever record it belongs to, so the set is
// wider than needed but misses no row a record named.
void forget_cells(std::string_view dat) {
    // Only the link and route cell records write cells: without their
    // keywords there is nothing to forget, and most inputs have none.
    if (dat.find("Poloczenie") == std::string_view::npos &&
        dat.find("Drogakolo") == std::string_view::npos &&
        dat.find("Drogaduch") == std::string_view::npos)
        return;
    std::vector<int64_t> rows;
    size_t start = 0;
    // Splits at CR, LF or NUL and also reads the piece after the last separator; for "5\r\n7" it
    // reads "5", then "", then "7", and stops once start passes the size.
    while (start <= dat.size()) {
        size_t end = dat.find_first_of(std::string_view("\r\n\0", 3), start);
        if (end == std::string_view::npos) end = dat.size();
        const int64_t n = map_number(std::string(dat.substr(start, end - start)));
        // Numbers below zero or past the table's last row are dropped.
        if (n >= 0 && n < route_table.rows()) rows.push_back(n);
        start = end + 1;
    }
    // Sorting and dropping duplicates clears each row once.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // A row is one run of cells: one memset each, not a checked store per
    // cell, which cost the fuzzer a quarter of its time.
    for (int64_t row : rows) {
        std::memset(&route_table.at(row, 0), 0, size_t(route_table.columns()) * sizeof(float));
        // waypoint_links may have fewer rows than route_table; its cells are one byte each, so a
        // row is columns bytes long.
        if (row < waypoint_links.rows())
            std::memset(&waypoint_links.at(row, 0), 0, size_t(waypoint_links.columns()));
    }
}

void put_file(const std::string& name, std::string_view bytes) {
    // Binary mode writes the bytes unchanged; fclose is checked too, because a buffered write can
    // fail only when the file is closed.
    std::FILE* file = std::fopen(pf::host_path(name).c_str(), "wb");
    if (!file) fail("cannot write an input file");
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !ok) fail("cannot write an input file");
}

void remove_file(const std::string& name) {
    pf::delete_file(name);
}

// Run after a load; any difference in size or in either checked pixel stops the process.
void check_guard_sprites() {
    for (int n : GUARDS)
        if (pf::sprite_width(n) != 2 || pf::sprite_height(n) != 2 ||
            pf::sprite_pixel(n, 1, 1) != guard_colour(n) || pf::sprite_pixel(n, 0, 0) != 0)
            fail("a map load changed one of the game's own sprites");
}

}  // namespace fuzz
