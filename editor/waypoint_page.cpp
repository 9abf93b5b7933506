// The "Waypoint" page: the next waypoint's name, its add at the screen
// centre, and clearing all links or all waypoints.
#include "core/editor_values.h"
#include "core/texts.h"
#include "core/world.h"

#include "menu/widgets.h"

#include "editor/editor_phases.h"
#include "editor/placement.h"
#include "editor/waypoint_edits.h"

namespace {

constexpr int PAGE_X = 10;

// The new waypoint has no links whatever the matrix held past the last one.
void clear_links_of(int32_t i) {
    for (int64_t k = 0; k < waypoint_links.columns(); ++k) waypoint_links.at(i, k) = 0;
    for (int64_t k = 0; k < waypoint_links.rows(); ++k) waypoint_links.at(k, i) = 0;
}

void add_waypoint() {
    const PlacementPoint p = placement_point();
    const int32_t last = used_waypoint_last();
    if (placement_taken(waypoint_x, waypoint_y, last, p)) return;
    if (!array_has_room(last, waypoint_entries())) return;
    waypoint_last = last + 1;
    waypoint_y[waypoint_last] = p.y;
    waypoint_x[waypoint_last] = p.x;
    clear_links_of(waypoint_last);
    waypoint_name[waypoint_last] = pending_waypoint_name;
    pending_waypoint_name.clear();
    status_message = "Dodano Waypoint"_pl;
    end_active_soldier_routes();
}

}  // namespace

void run_waypoint_page() {
    draw_page_heading(PAGE_X, 40, text("Waypoint:"_pl));
    run_text_field(PAGE_X, 60, " Imię Waypointa: "_pl, pending_waypoint_name,
                   "Zmiana imienia Waypoint zaakceptowana"_pl);
    if (run_button(PAGE_X, 80, text(" Dodaj "_pl))) add_waypoint();
    if (run_button(PAGE_X, 100, text(" Kasuj Wszystkie Połączenia "_pl)))
        delete_all_waypoint_links();
    if (run_button(PAGE_X, 120, text(" Kasuj Wszystkie Waypointy"_pl))) delete_all_waypoints();
}
