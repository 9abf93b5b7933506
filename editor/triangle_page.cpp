// The "Trójkąt" page: six buttons, one per material, each putting a small
// triangle at the world point under the screen centre for the mouse to shape.
#include <cstdint>
#include <string_view>

#include "core/editor_values.h"
#include "core/texts.h"
#include "core/world.h"

#include "menu/widgets.h"

#include "editor/editor_phases.h"
#include "editor/placement.h"

namespace {

struct TriangleButton {
    int y;
    std::string_view label;
    int8_t material;
    std::string_view message;
};

// Drawn and tested in this order. Water starts at its first frame; the
// drawing animates it from there.
const TriangleButton TRIANGLE_BUTTONS[] = {
    {60, " Dodaj trujkąt wody"_pl, MATERIAL_WATER_FIRST, "Dodano trujkąt wody"_pl},
    {80, " Dodaj trujkąt skały"_pl, MATERIAL_ROCK, "Dodano trujkąt skały"_pl},
    {100, " Dodaj trujkąt trawy"_pl, MATERIAL_GRASS, "Dodano trujkąt trawy"_pl},
    {120, " Dodaj trujkąt lód"_pl, MATERIAL_ICE, "Dodano trujkąt lód"_pl},
    {140, " Dodaj trujkąt piasek"_pl, MATERIAL_SAND, "Dodano trujkąt piasek"_pl},
    {160, " Dodaj trujkąt kamienie"_pl, MATERIAL_STONES, "Dodano trujkąt kamienie"_pl},
};

// The add rule on triangles: their first corner is where they stand. The
// walk goes over the whole list, so its last element is current for the add.
bool triangle_taken(PlacementPoint p) {
    position_taken = 0;
    reset_list(triangle_list);
    while (TriangleRecord* t = next_element(triangle_list))
        if (t->x1 == p.x && t->y1 == p.y) position_taken = 1;
    return position_taken == 1;
}

// The corners run clockwise on the screen, so a new triangle shows the
// upper-left half of its texture.
void add_triangle(const TriangleButton& button) {
    const PlacementPoint p = placement_point();
    if (triangle_taken(p)) return;
    if (!list_has_room_for_one(ListKind::Triangles)) return;
    TriangleRecord* t = add_element(triangle_list);
    t->x1 = p.x;
    t->y1 = p.y;
    t->x2 = p.x + 50;
    t->y2 = p.y + 5;
    t->x3 = p.x + 5;
    t->y3 = p.y + 50;
    t->material = button.material;
    status_message = text(button.message);
}

}  // namespace

void run_triangle_page() {
    draw_page_heading(10, 40, text("Trujkąty:"_pl));
    for (const TriangleButton& button : TRIANGLE_BUTTONS)
        if (run_button(10, button.y, text(button.label))) add_triangle(button);
}
