#include <cstdint>

#include "platform/files.h"
#include "platform/mouse.h"
#include "platform/pack.h"
#include "platform/sprites.h"
#include "platform/text.h"

#include "core/images.h"
#include "core/list_limits.h"
#include "core/numeric.h"
#include "core/refused_pictures.h"
#include "core/status_note.h"
#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/image_pack.h"
#include "mapfiles/map_file.h"
#include "mapfiles/record_fields.h"

namespace {

constexpr int MAP_FILE_ID = 0;

// One value line. Lines missing at the end of the file read as empty.
text value_line() {
    return pf::trim(pf::read_line(MAP_FILE_ID));
}
int64_t number_line() {
    return map_number(value_line());
}

// Reads each field of a record from its line. A float takes the nearest
// float of the integer; integer fields keep the low bits of their width.
struct LineReader {
    void operator()(float& f) const { f = float(number_line()); }
    void operator()(int8_t& i) const { i = wrap_int<int8_t>(number_line()); }
    void operator()(uint8_t& i) const { i = wrap_int<uint8_t>(number_line()); }
    void operator()(int16_t& i) const { i = wrap_int<int16_t>(number_line()); }
    void operator()(int32_t& i) const { i = wrap_int<int32_t>(number_line()); }
    void operator()(text& t) const { t = value_line(); }
};

// The records of each list that the load left out, past the list's limit.
int64_t left_out[LIST_KINDS] = {};

// Past the list's limit a record is read all the same, so that its value
// lines are not taken for keywords, and dropped.
template <class Record>
void read_list_record(WorldList<Record>& list, ListKind kind) {
    LineReader reader;
    if (!list_has_room(kind)) {
        Record dropped;
        visit_fields(reader, dropped);
        left_out[int(kind)] += 1;
        return;
    }
    visit_fields(reader, *add_element(list));
}

// "Mapa za duża, pominięto: żołnierze 15, trójkąty 200", or empty.
text left_out_note() {
    text note;
    for (int kind = 0; kind < LIST_KINDS; ++kind) {
        if (left_out[kind] == 0) continue;
        note += note.empty() ? std::string("Mapa za duża, pominięto: "_pl) : std::string(", ");
        note += list_label(ListKind(kind));
        note += ' ';
        note += pf::int_to_text(left_out[kind]);
    }
    return note;
}

// A piece's images are the sprites piece_id + 1000 to + 4000, so an id
// outside 1 to 1000 would write over the game's own sprites (legs, probes,
// decorations). Such a piece still takes its four entries, so that every later
// piece keeps its own, and is then dropped: nothing to draw, nothing to stand
// on, nothing to save. Past the limit no later piece is kept, so the entries
// of a piece left out are not read at all.
void read_terrain_piece() {
    TerrainPieceRecord read;
    LineReader reader;
    visit_fields(reader, read);
    if (!list_has_room(ListKind::TerrainPieces)) {
        left_out[int(ListKind::TerrainPieces)] += 1;
        return;
    }
    if (!(read.piece_id >= 1 && read.piece_id <= MAX_PIECE_ID)) {
        for (int layer = 1; layer <= 4; ++layer) pf::skip_pack_file();
        return;
    }
    TerrainPieceRecord* piece = add_element(terrain_piece_list);
    *piece = read;
    read_piece_images(*piece);
}

// A record that would pass index 1000 is read and dropped, so that its value
// lines are not taken for keywords.
void read_waypoint() {
    const float y = float(number_line());
    const float x = float(number_line());
    const text name = value_line();
    if (waypoint_last >= waypoint_capacity) return;
    waypoint_last += 1;
    waypoint_y[waypoint_last] = y;
    waypoint_x[waypoint_last] = x;
    waypoint_name[waypoint_last] = name;
}

void read_link() {
    const int64_t b = number_line();
    const int64_t a = number_line();
    waypoint_links.at(a, b) = 1;  // outside the matrix: dropped
}

// The image comes before the alpha.
void read_decoration(DecorationSet set) {
    const float x = float(number_line());
    const float y = float(number_line());
    const int16_t angle = wrap_int<int16_t>(number_line());
    const int16_t image = wrap_int<int16_t>(number_line());
    const uint8_t alpha = wrap_int<uint8_t>(number_line());
    if (set.last >= decoration_capacity) return;
    set.last += 1;
    set.x[set.last] = x;
    set.y[set.last] = y;
    set.angle[set.last] = angle;
    set.image[set.last] = image;
    set.alpha[set.last] = alpha;
}

void read_route_cell() {
    const int64_t row = number_line();
    const int64_t step = number_line();
    const int64_t waypoint = number_line();
    route_table.at(row, step) = float(waypoint);  // outside the table: dropped
}

void empty_world() {
    empty_map_but_grenades();
    clear_list(grenade_list);
    // The four layers' bands, 1001 to 5000, end to end.
    static_assert(MAX_PIECE_ID == 1000);
    pf::free_sprites(1001, MAX_PIECE_ID + 4 * 1000);
}

void read_header() {
    map_name = value_line();
    scroll_x = float(number_line());
    scroll_y = float(number_line());
    map_width = float(number_line());
    map_height = float(number_line());
    mouse_x = wrap_int<int32_t>(number_line());
    mouse_y = wrap_int<int32_t>(number_line());
    player_name = value_line();
    followed_unit_name = value_line();
}

// A line that is no keyword is skipped by itself.
void read_record(const text& keyword) {
    if (keyword == "kolo") read_list_record(soldier_list, ListKind::Soldiers);
    if (keyword == "duch") read_list_record(dormant_soldier_list, ListKind::Soldiers);
    if (keyword == "nabuj") read_list_record(bullet_list, ListKind::Bullets);
    if (keyword == "wybuch") read_list_record(explosion_list, ListKind::Explosions);
    if (keyword == "trup") read_list_record(corpse_list, ListKind::Corpses);
    if (keyword == "pocisk") read_list_record(rocket_list, ListKind::Rockets);
    if (keyword == "apteczka") read_list_record(pickup_list, ListKind::Pickups);
    if (keyword == "dym") read_list_record(smoke_list, ListKind::Smoke);
    if (keyword == "krew") read_list_record(blood_list, ListKind::Blood);
    if (keyword == "karabin") read_list_record(mounted_gun_list, ListKind::MountedGuns);
    if (keyword == "helikopter") read_list_record(helicopter_list, ListKind::Helicopters);
    if (keyword == "teren") read_terrain_piece();
    if (keyword == "trujkat") read_list_record(triangle_list, ListKind::Triangles);
    if (keyword == "drabina") read_list_record(ladder_list, ListKind::Ladders);
    if (keyword == "naprowadzka") read_list_record(guided_missile_list, ListKind::GuidedMissiles);
    if (keyword == "Checkpoint") read_waypoint();
    if (keyword == "Poloczenie") read_link();
    if (keyword == "Aozdoba") read_decoration(back_decorations());
    if (keyword == "Bozdoba") read_decoration(front_decorations());
    if (keyword == "Drogakolo" || keyword == "Drogaduch") read_route_cell();
}

}  // namespace

text last_load_note;

int64_t map_number(const std::string& line) {
    return pf::text_to_int(pf::trim(line));
}

// The pictures of the pack are one load with its own budget.
bool read_map_file(const std::string& base) {
    settle_map_files(base);
    if (!pf::open_file_for_reading(MAP_FILE_ID, base + ".dat")) return false;
    begin_picture_load();
    pf::open_pack(base + ".pak");
    read_header();
    pf::move_mouse(mouse_x, mouse_y);
    frame_counter = 0;
    empty_world();
    for (int64_t& n : left_out) n = 0;
    while (!pf::at_end_of_file(MAP_FILE_ID)) read_record(value_line());
    finish_piece_images();
    for (TerrainPieceRecord& piece : terrain_piece_list) take_image_size(piece);
    pf::close_pack();
    pf::close_file(MAP_FILE_ID);
    last_load_note = joined_notes(left_out_note(), end_picture_load());
    if (!last_load_note.empty()) say_with_note(text(), last_load_note);
    return true;
}

namespace {

// Back to their start with the rest of the world (clear_world_model).
[[maybe_unused]] const bool reset_with_world =
    add_lasting_values_reset([] { last_load_note.clear(); });

}  // namespace
