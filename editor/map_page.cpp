/*
 * Runs the map page: two size fields, the map name, six sky colour values and three buttons. Each
 * field edits a world global in place and sets its status message when accepted. The sky colours
 * reach the sky image through the redraw button, and the new map and save buttons hand off to
 * start_new_map and editor_save_map.
 */
#include "editor/map_page.h"

#include "platform/drawing.h"

#include "core/texts.h"
#include "core/world.h"

#include "menu/widgets.h"

#include "editor/editor_phases.h"

namespace {

constexpr int PAGE_X = 10;
// Each colour channel is held to one byte's range, 0 to 255.
constexpr FieldLimits COLOUR_LIMITS{0, 255};

}  // namespace

// Drawn and handled top to bottom, but for the last two buttons: " Nowa mapa "
// below comes before " Zapisz mapę " above it.
void run_map_page() {
    draw_page_heading(PAGE_X, 40, text("Mapa:"_pl));
    // The field numbers 1 and 2 keep each field's typed text apart, so text typed over " x:" is
    // not carried into " y:".
    run_map_size_field(PAGE_X, 60, 1, " x:"_pl, map_width, "Zmiana długości zaakceptowana"_pl);
    run_map_size_field(PAGE_X, 80, 2, " y:"_pl, map_height, "Zmiana wysokości zaakceptowana"_pl);
    // The name is checked where it becomes a file name, by the map save.
    run_text_field(PAGE_X, 100, " map name: "_pl, map_name, "Zmiana nazwy mapy zaakceptowana"_pl);
    // Three top and three bottom channels are handed to the same redraw, which reads all six
    // together.
    run_number_field(PAGE_X, 120, " Góra,Czerwory: "_pl, background_top_r, COLOUR_LIMITS,
                     "Zmiana wartości koloru czerwonego na górze zaakceptowana"_pl);
    run_number_field(PAGE_X, 140, " Góra,Zielony: "_pl, background_top_g, COLOUR_LIMITS,
                     "Zmiana wartości koloru zielonego na górze zaakceptowana"_pl);
    run_number_field(PAGE_X, 160, " Góra,Niebieski: "_pl, background_top_b, COLOUR_LIMITS,
                     "Zmiana wartości koloru niebieskiego na górze zaakceptowana"_pl);
    run_number_field(PAGE_X, 180, " Dół,Czerwory: "_pl, background_bottom_r, COLOUR_LIMITS,
                     "Zmiana wartości koloru czerwonego na dole zaakceptowana"_pl);
    run_number_field(PAGE_X, 200, " Dół,Zielony: "_pl, background_bottom_g, COLOUR_LIMITS,
                     "Zmiana wartości koloru zielonego na dole zaakceptowana"_pl);
    run_number_field(PAGE_X, 220, " Dół,Niebieski: "_pl, background_bottom_b, COLOUR_LIMITS,
                     "Zmiana wartości koloru niebieskiego na dole zaakceptowana"_pl);
    // Typed colours change only the six globals; the sky is redrawn from them here.
    if (run_button(PAGE_X, 240, text(" Ustaw tło według podanej kolorystyki "_pl)))
        redraw_sky_from_colours();
    if (run_button(PAGE_X, 280, text(" Nowa mapa "_pl))) start_new_map();
    if (run_button(PAGE_X, 260, text(" Zapisz mapę "_pl))) editor_save_map();
}
