// The "Ozdobki" page: a list of the decoration images, the next decoration's
// opacity and angle, the layer it goes to, and " Dodaj ", which puts it at
// the screen centre. The world drawing previews it there while the page is
// open.
#include <cstdint>
#include <string_view>

#include "platform/drawing.h"
#include "platform/text.h"

#include "core/editor_values.h"
#include "core/numeric.h"
#include "core/texts.h"
#include "core/world.h"

#include "menu/widgets.h"

#include "editor/editor_phases.h"
#include "editor/placement.h"

namespace {

constexpr int32_t BEHIND_FIGURES = 0, BEFORE_FIGURES = 1;

// A value field with the orange outline drawn over it while the mouse is on
// it; the outline fits the label as drawn, from before the frame's edit.
void run_outlined_field(int x, int y, std::string_view prefix, int32_t& value, FieldLimits limits,
                        std::string_view message) {
    const text label = field_label(prefix, pf::int_to_text(value));
    const bool hot = bevelled_button_hot(x, y, label);
    run_number_field(x, y, prefix, value, limits, message);
    if (hot) draw_hover_outline(x, y, pf::text_width(label), pf::text_height(label));
}

// The two layer circles act as radio buttons: the left button chooses one,
// the right button does nothing.
void run_layer_radio(int x, int y, const text& label, int32_t choice) {
    const bool hot = check_circle_hot(x, y, label);
    if (check_circle_pressed(x, y, label, 1)) {
        decoration_layer_choice = choice;
        status_message = "Wybrano ";
    }
    if (hot) draw_hover_disc(x, y);
    draw_check_circle(x, y, label, decoration_layer_choice == choice);
}

int64_t set_size(const DecorationSet& set) {
    int64_t size = set.x.size();
    for (int64_t s : {set.y.size(), set.angle.size(), set.alpha.size(), set.image.size()})
        if (s < size) size = s;
    return size;
}

void add_to(DecorationSet set, std::string_view message) {
    const PlacementPoint p = placement_point();
    if (placement_taken(set.x, set.y, set.last, p)) return;
    if (!array_has_room(set.last, set_size(set))) return;
    set.last += 1;
    const int64_t i = set.last;
    set.x[i] = p.x;
    set.y[i] = p.y;
    set.angle[i] = wrap_int<int16_t>(pending_decoration_angle);
    set.image[i] = wrap_int<int16_t>(decoration_selected);
    set.alpha[i] = wrap_int<uint8_t>(pending_decoration_alpha);
    status_message = text(message);
}

void add_decoration() {
    if (decoration_layer_choice == BEHIND_FIGURES)
        add_to(back_decorations(), "Dodano ozdobę za postaciami"_pl);
    else if (decoration_layer_choice == BEFORE_FIGURES)
        add_to(front_decorations(), "Dodano ozdobę przed postaciami"_pl);
}

}  // namespace

void run_decoration_page() {
    const int h = screen_height;
    // The list reaches down to 280 px above the bottom, above the fields.
    draw_list_panel(decoration_image_names, decoration_image_count, decoration_list_scroll,
                    decoration_selected, 10, 40, "Ozdobki:", {10, 80, 205, h - 360});
    // The editor's lists have their last scroll button 10 px nearer (x = 120).
    run_scroll_buttons(10, 60, decoration_list_scroll, 0.125f, 110);
    run_outlined_field(10, h - 270, " Nasycenie ", pending_decoration_alpha, {0, 250},
                       "Zmiana wartości nasycenia ozdoby zaakceptowana"_pl);
    run_outlined_field(10, h - 250, " Kąt "_pl, pending_decoration_angle, {0, 360},
                       "Zmiana wartości kąta ozdoby zaakceptowana"_pl);
    run_layer_radio(10, h - 230, " Za postaciami ", BEHIND_FIGURES);
    run_layer_radio(10, h - 210, " Przed postaciami ", BEFORE_FIGURES);
    if (run_button(170, 60, " Dodaj ") && decoration_selected > 0) add_decoration();
}
