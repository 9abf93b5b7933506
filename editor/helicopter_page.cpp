/*
 * Runs the helicopter page: a heading, a yellow outline where a new helicopter will go, three
 * model radios, three number fields and an add button. The radios and fields write the
 * pending_heli_* globals in place, and add_editor_helicopter copies them into a new record at the
 * placement point. All radios are drawn before any press is handled, so a newly chosen model shows
 * its ticked circle from the next frame on.
 */
#include <cstdint>
#include <string_view>

#include "platform/clock.h"
#include "platform/drawing.h"

#include "core/editor_values.h"
#include "core/numeric.h"
#include "core/texts.h"
#include "core/world.h"

#include "menu/widgets.h"

#include "editor/editor_phases.h"
#include "editor/placement.h"

namespace {

// The range given to all three number fields; 100 is below int8_t's 127, so a value in it needs no
// wrapping when stored.
constexpr FieldLimits PERCENT{0, 100};
constexpr uint32_t PLACEMENT_OUTLINE_COLOUR = pf::rgb(233, 246, 22);

// One model radio: its row, the shown label, the model name stored in pending_heli_model and
// compared against it, and the status message set when it is chosen.
struct ModelRadio {
    int y;
    std::string_view label;
    std::string_view model;
    std::string_view message;
};
// The model names are compared exactly, so "Schweizer" must keep its capital to show as ticked.
const ModelRadio MODEL_RADIOS[] = {
    {60, " Cobra"_pl, "cobra", "Wybrano model Cobra"_pl},
    {80, " Huey"_pl, "huey", "Wybrano model Huey"_pl},
    {100, " Schweizer"_pl, "Schweizer", "Wybrano model Schweizer"_pl},
};
constexpr int RADIO_X = 10;

// The box a new helicopter will occupy: its top-left corner is the
// placement point.
void draw_placement_outline() {
    // The top-left corner is the screen centre; on an 800 by 600 screen the box runs from (400,
    // 300) to (400 + HELICOPTER_BOX, 300 + HELICOPTER_BOX).
    const int x0 = screen_width / 2, y0 = screen_height / 2;
    const int x1 = x0 + HELICOPTER_BOX, y1 = y0 + HELICOPTER_BOX;
    pf::draw_line_to(x0, y0, x1, y0, PLACEMENT_OUTLINE_COLOUR);
    pf::draw_line_to(x1, y0, x1, y1, PLACEMENT_OUTLINE_COLOUR);
    pf::draw_line_to(x0, y1, x1, y1, PLACEMENT_OUTLINE_COLOUR);
    pf::draw_line_to(x0, y0, x0, y1, PLACEMENT_OUTLINE_COLOUR);
}

// An empty machine: it fights only once a soldier boards it as pilot.
void add_editor_helicopter() {
    // Both refusals come before add_element, so a taken point or a full list leaves the helicopter
    // list unchanged and the status message as it was.
    const PlacementPoint p = placement_point();
    if (placement_taken(helicopter_list, p)) return;
    if (!list_has_room_for_one(ListKind::Helicopters)) return;
    HelicopterRecord& h = *add_element(helicopter_list);
    h.x = p.x;
    h.y = p.y;
    h.vertical_speed = 5;
    h.horizontal_speed = 0;
    h.tilt = 1;
    // The pending values are converted to the record's int8_t fields.
    h.health = wrap_int<int8_t>(pending_heli_health);
    h.rockets = wrap_int<int8_t>(pending_heli_rockets);
    h.rocket_reload = 0;
    h.accuracy = wrap_int<int8_t>(pending_heli_accuracy);
    h.pilot_name = "Pusty";
    h.aim_x = 200;
    h.aim_y = 200;
    h.team = 0;
    h.target_name = text(1, ' ');
    h.has_target = 0;
    // A random destination drawn by pf::random across the map width, converted from the float
    // width by to_int32.
    h.destination_x = float(pf::random(to_int32(map_width)));
    // The mount and its angle are worked out in the first running frame.
    h.gun_x = 100 - scroll_x;
    h.gun_y = 100 - scroll_y;
    h.gun_angle = 1;
    h.has_pilot = 0;
    h.facing_left = 0;
    h.model = pending_heli_model;
    status_message = "Dodano helikopter"_pl;
}

}  // namespace

void run_helicopter_page() {
    draw_page_heading(10, 40, text("helikopter:"_pl));
    draw_placement_outline();

    // Drawn with the model from before this frame's choice.
    for (const ModelRadio& r : MODEL_RADIOS)
        draw_check_circle(RADIO_X, r.y, text(r.label), pending_heli_model == r.model);
    // Every pressed radio overwrites the model and message, so if two were pressed in one frame
    // the later one in the table would win.
    for (const ModelRadio& r : MODEL_RADIOS) {
        if (!check_circle_pressed(RADIO_X, r.y, text(r.label), 1)) continue;
        pending_heli_model = text(r.model);
        status_message = text(r.message);
    }

    // A new helicopter takes these values as they stand when " Dodaj " is pressed; helicopters
    // already placed keep theirs.
    run_number_field(10, 200, " Stan techniczny(energia,życie): "_pl, pending_heli_health, PERCENT,
                     "Zmiana wartości Stanu technicznego(energia,życie) zaakceptowana"_pl);
    run_number_field(10, 220, " Celnosc: "_pl, pending_heli_accuracy, PERCENT,
                     "Zmiana wartości Celnosci zaakceptowana"_pl);
    run_number_field(10, 240, " Naboje bazuka: "_pl, pending_heli_rockets, PERCENT,
                     "Zmiana wartości naboi bazuki zaakceptowana"_pl);

    if (run_button(10, 260, text(" Dodaj "_pl))) add_editor_helicopter();
}
