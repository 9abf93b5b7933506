// The "Inne" page: mounted machine guns, ladders and pickups, each added at
// the world point under the screen centre, and the values the next ladder and
// the next pickup get.
#include <algorithm>
#include <cstdint>

#include "platform/drawing.h"

#include "core/editor_values.h"
#include "core/images.h"
#include "core/texts.h"
#include "core/world.h"

#include "menu/widgets.h"

#include "editor/editor_phases.h"
#include "editor/placement.h"

namespace {

constexpr uint32_t LADDER_PREVIEW_COLOUR = pf::rgb(234, 200, 21);

// A screen coordinate that stays a valid int however large the values are.
int screen_sum(int a, int32_t b) {
    return int(std::clamp<int64_t>(int64_t(a) + b, INT32_MIN, INT32_MAX));
}

// Where " Dodaj drabinę " will put the next ladder, from the screen centre in
// whole pixels: with an odd screen size it lies half a pixel off.
void draw_ladder_outline() {
    const int cx = screen_width / 2, cy = screen_height / 2;
    const int right = screen_sum(cx, pending_ladder_width);
    const int bottom = screen_sum(cy, pending_ladder_height);
    pf::draw_line_to(cx, cy, right, cy, LADDER_PREVIEW_COLOUR);
    pf::draw_line_to(cx, cy, cx, bottom, LADDER_PREVIEW_COLOUR);
    pf::draw_line_to(right, cy, right, bottom, LADDER_PREVIEW_COLOUR);
    pf::draw_line_to(cx, bottom, right, bottom, LADDER_PREVIEW_COLOUR);
}

void add_mounted_gun() {
    const PlacementPoint p = placement_point();
    if (placement_taken(mounted_gun_list, p)) return;
    if (!list_has_room_for_one(ListKind::MountedGuns)) return;
    MountedGunRecord* gun = add_element(mounted_gun_list);
    gun->x = p.x;
    gun->y = p.y;
    gun->tilt = 0;
    gun->gun_angle = 0;
    status_message = "Dodano karabin"_pl;
}

void add_ladder() {
    const PlacementPoint p = placement_point();
    if (placement_taken(ladder_list, p)) return;
    if (!list_has_room_for_one(ListKind::Ladders)) return;
    LadderRecord* ladder = add_element(ladder_list);
    ladder->x = p.x;
    ladder->y = p.y;
    ladder->width = float(pending_ladder_width);
    ladder->height = float(pending_ladder_height);
    status_message = "Dodano drabine"_pl;
}

void add_pickup() {
    const PlacementPoint p = placement_point();
    if (placement_taken(pickup_list, p)) return;
    if (!list_has_room_for_one(ListKind::Pickups)) return;
    PickupRecord* pickup = add_element(pickup_list);
    pickup->x = p.x;
    pickup->y = p.y;
    pickup->amount = int8_t(pending_pickup_amount);
    pickup->kind = int8_t(pending_pickup_kind);
    status_message = "Dodano paczkę"_pl;
}

}  // namespace

void run_other_objects_page() {
    draw_page_heading(10, 40, text("Inne:"_pl));
    if (run_button(10, 60, text(" Dodaj Karabin maszynowy "_pl))) add_mounted_gun();
    draw_ladder_outline();
    if (run_button(10, 80, text(" Dodaj drabinę "_pl))) add_ladder();
    run_number_field(150, 80, " Szerokosc: "_pl, pending_ladder_width, FieldLimits{0, 100},
                     "Zmiana wartości szerokosci drabiny zaakceptowana"_pl);
    run_number_field(300, 80, " Wysokosc: "_pl, pending_ladder_height, FieldLimits{0, 1000},
                     "Zmiana wartości wysokosci drabiny zaakceptowana"_pl);

    draw_page_heading(10, 140, text("Skrzynki:"_pl));
    // Both pictures are drawn before either acts; neither shows the chosen
    // kind, only the status line tells.
    const bool medkit = run_image_button(10, 160, SPRITE_MEDKIT);
    const bool rocket_pack = run_image_button(40, 160, SPRITE_ROCKET_PACK);
    if (medkit) {
        pending_pickup_kind = PICKUP_MEDKIT;
        status_message = "Wybrano apteczkę"_pl;
    }
    if (rocket_pack) {
        pending_pickup_kind = PICKUP_ROCKETS;
        status_message = "Wybrano amunicję do bazuki"_pl;
    }
    run_number_field(10, 190, " Wartość(Ilość jednostek w jednej paczce):"_pl,
                     pending_pickup_amount, FieldLimits{0, 100},
                     "Zmiana wartości paczki zaakceptowana"_pl);
    if (run_button(10, 210, text(" Dodaj "_pl))) add_pickup();
}
