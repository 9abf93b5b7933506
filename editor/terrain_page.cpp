// The "Teren" page: a list of the terrain sets found at start-up, the size
// outline of the chosen set at the screen centre, and " Dodaj ", which puts a
// piece of that set there with its four images.
#include <algorithm>
#include <cstdint>

#include "platform/clock.h"
#include "platform/drawing.h"
#include "platform/files.h"
#include "platform/sprites.h"
#include "platform/text.h"

#include "core/editor_values.h"
#include "core/images.h"
#include "core/numeric.h"
#include "core/refused_pictures.h"
#include "core/status_note.h"
#include "core/texts.h"
#include "core/world.h"

#include "menu/file_panels.h"
#include "menu/widgets.h"

#include "editor/editor_phases.h"
#include "editor/piece_numbers.h"
#include "editor/placement.h"

namespace {

constexpr uint32_t OUTLINE_COLOUR = pf::rgb(224, 216, 31);
constexpr int INFO_FILE_ID = 3;
// Layer 1 to 4 of a piece, in the order of their image bands.
const char* const LAYER_FILES[4] = {"ziemia.png", "po.png", "przed.png", "widok.png"};

// The name of set i; empty when the list holds no such entry.
text set_name(int32_t i) {
    if (i < 0 || size_t(i) >= terrain_set_names.size()) return text();
    return terrain_set_names[size_t(i)];
}

text set_folder(const text& name) {
    return "tereny\\" + name + "\\";
}

// Now and then, not every frame: the file is opened from disk each time, and
// about a second's delay before the outline follows a new choice is fine.
void read_set_size() {
    if (pf::random(50) != 1) return;
    terrain_set_name = set_name(terrain_selected);
    if (!pf::open_file_for_reading(INFO_FILE_ID, set_folder(terrain_set_name) + "info.ini",
                                   pf::INFO_FILE_MAX_BYTES))
        return;
    terrain_info_line1 = pf::trim(pf::read_line(INFO_FILE_ID));
    terrain_info_line2 = pf::trim(pf::read_line(INFO_FILE_ID));
    terrain_preview_width = wrap_int<int32_t>(pf::text_to_int(terrain_info_line1));
    terrain_preview_height = wrap_int<int32_t>(pf::text_to_int(terrain_info_line2));
    pf::close_file(INFO_FILE_ID);
}

// A far edge of the outline; one beyond any screen looks the same as the
// real one and keeps the sum inside int.
int far_edge(int from, int32_t size) {
    constexpr int64_t REACH = 1 << 24;
    return int(std::clamp<int64_t>(int64_t(from) + size, -REACH, REACH));
}

void draw_size_outline() {
    const int x0 = screen_width / 2, y0 = screen_height / 2;
    const int x1 = far_edge(x0, terrain_preview_width);
    const int y1 = far_edge(y0, terrain_preview_height);
    pf::draw_line_to(x0, y0, x1, y0, OUTLINE_COLOUR);
    pf::draw_line_to(x0, y0, x0, y1, OUTLINE_COLOUR);
    pf::draw_line_to(x1, y0, x1, y1, OUTLINE_COLOUR);
    pf::draw_line_to(x0, y1, x1, y1, OUTLINE_COLOUR);
}

// Each layer replaces whatever image had the number before; a file that is
// missing or unreadable leaves no image there, so a piece deleted earlier
// cannot lend the new one its picture. The four are one load; what it
// refused is given back for the status line.
text load_layer_images(int32_t number, const text& name) {
    begin_picture_load();
    for (int layer = 1; layer <= 4; ++layer) {
        const int n = number + layer * TERRAIN_IMAGE_BAND;
        if (!pf::load_png_sprite(n, set_folder(name) + LAYER_FILES[layer - 1],
                                 pf::SPRITE_MODE_PLAIN))
            pf::free_sprite(n);
        pf::set_sprite_transparent_colour(n, COLOUR_KEY_MAGENTA);
    }
    return end_picture_load();
}

void add_piece() {
    const PlacementPoint p = placement_point();
    // The walk leaves the list's last element current: the add appends.
    const bool taken = placement_taken(terrain_piece_list, p);
    terrain_piece_count = count_list(terrain_piece_list);
    if (taken) return;
    if (size_t(terrain_selected) >= terrain_set_names.size()) return;
    if (!list_has_room_for_one(ListKind::TerrainPieces)) return;
    const int32_t number = free_piece_number(terrain_piece_count);
    if (number == 0) {
        status_message = "Brak wolnego numeru terenu: nie można dodać więcej"_pl;
        return;
    }
    terrain_set_name = terrain_set_names[size_t(terrain_selected)];
    TerrainPieceRecord* piece = add_element(terrain_piece_list);
    piece->x = p.x;
    piece->y = p.y;
    piece->piece_id = float(number);
    const text refused = load_layer_images(number, terrain_set_name);
    take_image_size(*piece);
    say_with_note(text("Dodano teren"_pl), refused);
}

}  // namespace

void run_terrain_page() {
    // The list's scroll is the one of the load and save panels: scrolling
    // either moves both.
    draw_list_panel(terrain_set_names, terrain_set_count, list_scroll, terrain_selected, 10, 40,
                    "Tereny:", {10, 80, 200, 300});
    // The editor's lists have their last scroll button 10 px nearer (x = 120).
    run_scroll_buttons(10, 60, list_scroll, 0.25f, 110);
    read_set_size();
    draw_size_outline();
    if (run_button(170, 60, " Dodaj ") && terrain_selected > 0) add_piece();
}
