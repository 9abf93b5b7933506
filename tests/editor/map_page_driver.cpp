/*
 * Test helpers for the editor's map page: label boxes that locate its fields and buttons, exact
 * byte reads of files and folder trees, and a line-per-record text of the in-memory world for
 * comparing saves. world_as_stored walks the global world lists and arrays, writing each field
 * through StoredText, which visit_fields calls once per field. first_difference then reduces two
 * such texts to their first differing line. type_map_name and press_save_map drive the page
 * through the harness frame by frame.
 */
#include "tests/editor/map_page_driver.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/sprites.h"
#include "platform/text.h"

#include "core/numeric.h"
#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/record_fields.h"

#include "tests/support/game_harness.h"

namespace fs = std::filesystem;

// The label is prefix, shown text and one trailing space, so prefix " x:" with shown "800" gives
// the box of " x:800 ".
LabelBox map_field_box(int y, std::string_view prefix, const text& shown) {
    return label_box(10, y, text(prefix) + shown + " ");
}
LabelBox sky_button() {
    return label_box(10, 240, text(" Ustaw tło według podanej kolorystyki "_pl));
}
LabelBox save_map_button() {
    return label_box(10, 260, text(" Zapisz mapę "_pl));
}
LabelBox new_map_button() {
    return label_box(10, 280, text(" Nowa mapa "_pl));
}

// A file that cannot be opened reads as the empty string.
std::string file_bytes(const std::string& host_file) {
    std::ifstream in(host_file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Errors go into ec instead of throwing, so a missing folder yields an empty map. Keys are paths
// relative to the folder, which lets two snapshots of one folder compare equal.
std::map<std::string, std::string> folder_contents(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = fs::relative(it->path(), folder).string();
        if (it->is_symlink())
            files[name] = "link";
        else if (it->is_directory())
            files[name] = "folder";
        else
            files[name] = file_bytes(it->path().string());
    }
    return files;
}

namespace {

// Every value is written after one space, in the order visit_fields hands the fields over. Text
// goes in brackets so that spaces inside it stay readable.
struct StoredText {
    std::ostringstream& out;
    void operator()(float& f) const {
        // NaN is written as 0, because converting NaN to an integer is undefined. Other floats
        // round half to even, so 2.5 gives 2 and 3.5 gives 4.
        out << ' ' << (std::isnan(f) ? 0 : int64_t(round_half_even(double(f))));
    }
    // Byte-sized integers are widened so they print as numbers, not as characters.
    void operator()(int8_t& i) const { out << ' ' << int(i); }
    void operator()(uint8_t& i) const { out << ' ' << int(i); }
    void operator()(int16_t& i) const { out << ' ' << i; }
    void operator()(int32_t& i) const { out << ' ' << i; }
    void operator()(text& t) const { out << " [" << t << ']'; }
};

// A header line with the name and the count, then one line per record.
template <class Record>
void list_as_stored(std::ostringstream& out, const char* name, WorldList<Record>& list) {
    StoredText w{out};
    out << name << ' ' << list.count() << '\n';
    for (Record& r : list) {
        visit_fields(w, r);
        out << '\n';
    }
}

template <class Soldier>
void routes_as_stored(std::ostringstream& out, WorldList<Soldier>& list) {
    // Steps run from 0 through route_step inclusive, so route_step 1 writes steps 0 and 1.
    for (Soldier& s : list)
        for (int32_t k = 0; k <= s.route_step; ++k)
            out << "route " << s.route_id << ' ' << k << ' '
                << int64_t(round_half_even(double(route_table.at(s.route_id, k)))) << '\n';
}

// The header shows set.last, the last index used, not a count. When it is -1 the loop writes no
// rows.
void decorations_as_stored(std::ostringstream& out, const char* name, DecorationSet set) {
    StoredText w{out};
    out << name << ' ' << set.last << '\n';
    for (int32_t i = 0; i <= set.last; ++i) {
        w(set.x[i]), w(set.y[i]), w(set.angle[i]), w(set.image[i]), w(set.alpha[i]);
        out << '\n';
    }
}

}  // namespace

std::string world_as_stored() {
    std::ostringstream out;
    StoredText w{out};
    out << "header";
    w(map_name), w(scroll_x), w(scroll_y), w(map_width), w(map_height), w(mouse_x), w(mouse_y);
    w(player_name), w(followed_unit_name);
    out << '\n';
    list_as_stored(out, "kolo", soldier_list);
    list_as_stored(out, "duch", dormant_soldier_list);
    list_as_stored(out, "nabuj", bullet_list);
    list_as_stored(out, "wybuch", explosion_list);
    list_as_stored(out, "trup", corpse_list);
    list_as_stored(out, "pocisk", rocket_list);
    list_as_stored(out, "apteczka", pickup_list);
    list_as_stored(out, "dym", smoke_list);
    list_as_stored(out, "krew", blood_list);
    list_as_stored(out, "karabin", mounted_gun_list);
    list_as_stored(out, "helikopter", helicopter_list);
    list_as_stored(out, "teren", terrain_piece_list);
    list_as_stored(out, "trujkat", triangle_list);
    list_as_stored(out, "drabina", ladder_list);
    list_as_stored(out, "naprowadzka", guided_missile_list);
    out << "waypoints " << waypoint_last << '\n';
    for (int32_t i = 0; i <= waypoint_last; ++i) {
        w(waypoint_x[i]), w(waypoint_y[i]), w(waypoint_name[i]);
        out << '\n';
    }
    // Each direction is checked on its own, so a link stored both ways prints as two lines.
    for (int32_t a = 0; a <= waypoint_last; ++a)
        for (int32_t b = 0; b <= waypoint_last; ++b)
            if (waypoint_links.at(a, b) != 0) out << "link " << a << ' ' << b << '\n';
    decorations_as_stored(out, "back", back_decorations());
    decorations_as_stored(out, "front", front_decorations());
    routes_as_stored(out, soldier_list);
    routes_as_stored(out, dormant_soldier_list);
    for (const TerrainPieceRecord& p : terrain_piece_list) {
        const int id = int(p.piece_id);
        out << "images " << id;
        // Sprite numbers are the piece id plus 1000 per layer, so piece 12 reads sprites 1012,
        // 2012, 3012 and 4012.
        for (int layer = 1; layer <= 4; ++layer) {
            const int n = id + layer * 1000;
            out << ' ' << pf::sprite_width(n) << 'x' << pf::sprite_height(n);
        }
        out << '\n';
    }
    return out.str();
}

// Lines are numbered from 1. A text that runs out first shows "(end)" in place of its missing
// line.
std::string first_difference(const std::string& a, const std::string& b) {
    std::istringstream in_a(a), in_b(b);
    std::string line_a, line_b;
    for (int n = 1;; ++n) {
        const bool more_a = bool(std::getline(in_a, line_a));
        const bool more_b = bool(std::getline(in_b, line_b));
        if (!more_a && !more_b) return std::string();
        if (!more_a) line_a = "(end)";
        if (!more_b) line_b = "(end)";
        if (line_a != line_b)
            return "line " + std::to_string(n) + ":\n  " + line_a + "\n  " + line_b;
    }
}

void type_map_name(GameHarness& game, const std::string& utf8) {
    // Near the label's left end, inside it however short the name gets.
    const LabelBox field = map_field_box(100, " map name: ", map_name);
    point_at(field.x + 5, field.centre_y());
    game.frame();
    // One Backspace for each byte of the current name, so the field is empty before the new name
    // is typed.
    const int length = int(map_name.size());
    for (int i = 0; i < length; ++i) hold_backspace(game, 1);
    type_text(game, utf8);
}

std::string press_save_map(GameHarness& game) {
    point_at(save_map_button());
    hold_button(1);
    game.frame();
    // The snapshot is taken after the pressing frame but before the release and the next frame, so
    // those later frames cannot change what gets compared with the file.
    const std::string saved = world_as_stored();
    release_button(1);
    game.frame();
    return saved;
}
