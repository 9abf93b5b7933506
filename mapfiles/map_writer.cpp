#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/text.h"

#include "core/numeric.h"
#include "core/world.h"

#include "mapfiles/image_pack.h"
#include "mapfiles/map_file.h"
#include "mapfiles/record_fields.h"

namespace {

constexpr int MAP_FILE_ID = 1;

// Files hold whole numbers only: a float is written rounded, ties to even.
// Beyond the 64-bit range (or NaN) there is no integer to write; such values
// are held at the range's limits, NaN at 0.
int64_t file_integer(float f) {
    if (std::isnan(f)) return 0;
    const double r = round_half_even(double(f));
    if (r >= 9.2e18) return INT64_MAX;
    if (r <= -9.2e18) return INT64_MIN;
    return int64_t(r);
}

void write_value(int64_t v) {
    pf::write_line(MAP_FILE_ID, pf::int_to_text(v));
}

struct LineWriter {
    void operator()(float& f) const { write_value(file_integer(f)); }
    void operator()(int8_t& i) const { write_value(i); }
    void operator()(uint8_t& i) const { write_value(i); }  // decorations' alpha: unsigned
    void operator()(int16_t& i) const { write_value(i); }
    void operator()(int32_t& i) const { write_value(i); }
    void operator()(text& t) const { pf::write_line(MAP_FILE_ID, t); }
};

template <class Record>
void write_list(WorldList<Record>& list, const char* keyword) {
    LineWriter writer;
    for (Record& record : list) {
        pf::write_line(MAP_FILE_ID, keyword);
        visit_fields(writer, record);
    }
}

void write_header() {
    LineWriter w;
    w(map_name), w(scroll_x), w(scroll_y), w(map_width), w(map_height);
    w(mouse_x), w(mouse_y), w(player_name), w(followed_unit_name);
}

int32_t last_index(int32_t last, int32_t capacity) {
    return last < capacity ? last : capacity;
}

void write_waypoints() {
    LineWriter w;
    const int32_t last = last_index(waypoint_last, waypoint_capacity);
    for (int32_t i = 0; i <= last; ++i) {
        pf::write_line(MAP_FILE_ID, "Checkpoint");
        w(waypoint_y[i]), w(waypoint_x[i]), w(waypoint_name[i]);
    }
    // Column by column, and within a column by rising row.
    for (int32_t b = 0; b <= last; ++b)
        for (int32_t a = 0; a <= last; ++a)
            if (waypoint_links.at(a, b) == 1) {
                pf::write_line(MAP_FILE_ID, "Poloczenie");
                write_value(b);
                write_value(a);
            }
}

// The image comes before the alpha.
void write_decorations(const char* keyword, DecorationSet set) {
    LineWriter w;
    const int32_t last = last_index(set.last, decoration_capacity);
    for (int32_t i = 0; i <= last; ++i) {
        pf::write_line(MAP_FILE_ID, keyword);
        w(set.x[i]), w(set.y[i]), w(set.angle[i]), w(set.image[i]), w(set.alpha[i]);
    }
}

// Steps 0 to route_step of each soldier's row. A route that would reach
// outside the table is not written.
template <class Soldier>
void write_routes(WorldList<Soldier>& list, const char* keyword) {
    for (Soldier& s : list) {
        if (s.route_step > waypoint_capacity || !route_table.valid(s.route_id, 0)) continue;
        for (int32_t k = 0; k <= s.route_step; ++k) {
            pf::write_line(MAP_FILE_ID, keyword);
            write_value(s.route_id);
            write_value(k);
            write_value(file_integer(route_table.at(s.route_id, k)));
        }
    }
}

bool write_data_file(const std::string& name) {
    bool created = pf::create_file(MAP_FILE_ID, name);
    write_header();
    write_list(soldier_list, "kolo");
    write_list(dormant_soldier_list, "duch");
    write_list(bullet_list, "nabuj");
    write_list(explosion_list, "wybuch");
    write_list(corpse_list, "trup");
    write_list(rocket_list, "pocisk");
    write_list(pickup_list, "apteczka");
    write_list(smoke_list, "dym");
    write_list(blood_list, "krew");
    write_list(mounted_gun_list, "karabin");
    write_list(helicopter_list, "helikopter");
    write_list(terrain_piece_list, "teren");
    write_list(triangle_list, "trujkat");
    write_list(ladder_list, "drabina");
    write_list(guided_missile_list, "naprowadzka");
    write_waypoints();
    write_decorations("Aozdoba", back_decorations());
    write_decorations("Bozdoba", front_decorations());
    write_routes(soldier_list, "Drogakolo");
    write_routes(dormant_soldier_list, "Drogaduch");
    const bool closed = pf::close_file(MAP_FILE_ID);
    return created && closed;
}

}  // namespace

namespace {

// The pack first: the data file names the save in the lists.
std::vector<pf::FileReplacement> map_pair(const std::string& base) {
    return {{base + ".pak.new", base + ".pak"}, {base + ".dat.new", base + ".dat"}};
}

}  // namespace

bool settle_map_files(const std::string& base) {
    return pf::settle_replacement(map_pair(base));
}

bool write_map_file(const std::string& base) {
    // Both files are written under temporary names first and take the place of
    // the old pair together, or not at all. What an earlier save cut off left
    // is settled first: its new files are written over only when they are no
    // longer needed.
    if (!settle_map_files(base)) return false;
    const std::vector<pf::FileReplacement> pair = map_pair(base);
    const bool written = write_data_file(pair[1].new_file) && write_image_pack(pair[0].new_file);
    if (written && pf::replace_files(pair)) return true;
    settle_map_files(base);
    return false;
}

bool write_map_file_into(const std::string& folder, const std::string& base) {
    if (!pf::file_exists(folder)) pf::create_folder(folder);
    return write_map_file(base);
}
