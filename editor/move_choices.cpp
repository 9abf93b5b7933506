// "Co przesuwać:": which kinds the mouse may edit, one check circle each at
// the bottom left of the screen.
#include <string_view>

#include "core/editor_values.h"
#include "core/texts.h"
#include "core/world.h"

#include "menu/widgets.h"

#include "editor/editor_phases.h"

namespace {

// One row per kind. choice refers to the editor's global flag itself, so the rule below edits that
// value and not a copy; the circle shows as checked only when the flag is exactly 1.
struct MoveChoice {
    int32_t& choice;
    std::string_view label;
    int rise;  // the circle's y is screen_height less this
    std::string_view message_off;
    std::string_view message_on;
};

// The rises go from 40 to 140 in steps of 20, so the rows stack upwards from the bottom with the
// first entry lowest. On a 600-pixel-high screen, Teren sits at y 560, Inne at 460 and the heading
// (rise 160) at 440.
const MoveChoice MOVE_CHOICES[] = {
    {edit_terrain, " Teren "_pl, 40, "Wybrano nie przesuwanie terenu"_pl,
     "Wybrano przesuwanie terenu"_pl},
    {edit_waypoints, " Waypoint "_pl, 60, "Wybrano nie przesuwanie Waypoint"_pl,
     "Wybrano przesuwanie Waypoint"_pl},
    {edit_helicopters, " Helikopter "_pl, 80, "Wybrano nie przesuwanie helikoptera"_pl,
     "Wybrano przesuwanie helikoptera"_pl},
    {edit_soldiers, " Żołnierz "_pl, 100, "Wybrano nie przesuwanie rzolnierza"_pl,
     "Wybrano przesuwanie rzolnierza"_pl},
    {edit_triangles, " Trójkąt "_pl, 120, "Wybrano nie przesuwanie trójkata"_pl,
     "Wybrano przesuwanie trójkata"_pl},
    {edit_other, " Inne "_pl, 140, "Wybrano nie przesuwanie innego"_pl,
     "Wybrano przesuwanie innego"_pl},
};

constexpr int CHOICES_X = 10;
constexpr int HEADING_RISE = 160;

}  // namespace

void run_move_choices() {
    draw_page_heading(CHOICES_X, screen_height - HEADING_RISE, text("Co przesuwać:"_pl));
    for (const MoveChoice& c : MOVE_CHOICES) {
        const int y = screen_height - c.rise;
        const text label(c.label);
        // The checked state is taken from the flag before apply_check_rule gets the flag itself,
        // so a change made this frame shows from the next frame.
        draw_check_circle(CHOICES_X, y, label, c.choice == 1);
        apply_check_rule(CHOICES_X, y, label, c.choice, c.message_off, c.message_on);
    }
}
