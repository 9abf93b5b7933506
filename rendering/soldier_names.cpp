/*
 * Draws each soldier's name label above him, for every soldier within EFFECT_MARGIN of the view. A
 * colour is chosen by team, by player and by visibility, and then the first six characters of the
 * name are written twice: first a black shadow one pixel right and one pixel down, then the
 * coloured text over it. Each soldier opens and stops a 2D drawing of his own, including soldiers
 * who get no label.
 */
#include "platform/drawing.h"
#include "platform/text.h"

#include "core/numeric.h"
#include "core/world.h"

#include "rendering/units_drawing.h"
#include "rendering/visibility.h"

namespace {

constexpr uint32_t ALLY_COLOUR = pf::rgb(194, 193, 0);
constexpr uint32_t PLAYER_COLOUR = pf::rgb(137, 221, 84);
constexpr uint32_t ENEMY_COLOUR = pf::rgb(252, 2, 3);
constexpr uint32_t SHADOW_COLOUR = pf::rgb(0, 0, 0);
constexpr uint32_t LABEL_BACK_COLOUR = pf::rgb(0, 155, 155);
constexpr int LABEL_LENGTH = 6;

bool hidden_from_viewer(const SoldierRecord& s) {
    // Hidden only when the sight lines to the four corners of a 24 x 32 box are all blocked; never
    // hidden while no viewer is found.
    const SightPoint corners[4] = {
        {s.x, s.y + 32}, {s.x + 24, s.y}, {s.x + 24, s.y + 32}, {s.x, s.y}};
    return hidden_by_triangles(corners);
}

// Each later rule overrides the earlier; a hidden enemy gets no label.
bool label_colour(const SoldierRecord& s, uint32_t& colour) {
    bool has = false;
    if (s.team == viewer_team) has = true, colour = ALLY_COLOUR;
    if (s.name == player_name) has = true, colour = PLAYER_COLOUR;
    // The player's soldier on another team keeps the player colour only while he is hidden,
    // outside the editor and not followed; otherwise he gets the enemy colour.
    if (s.team != viewer_team &&
        (!hidden_from_viewer(s) || editor_mode == 1 || s.name == followed_unit_name))
        has = true, colour = ENEMY_COLOUR;
    return has;
}

}  // namespace

void draw_soldier_names() {
    for (const SoldierRecord& s : soldier_list) {
        if (!in_view_margin(s.x, s.y, EFFECT_MARGIN)) continue;
        uint32_t colour = 0;
        const bool labelled = label_colour(s, colour);
        // A soldier whose drawing cannot be opened is skipped.
        if (!pf::start_drawing(pf::screen_output())) continue;
        pf::set_drawing_mode(1);
        if (labelled) {
            const std::string label = pf::left(s.name, LABEL_LENGTH);
            const float sx = s.x + scroll_x, sy = s.y + scroll_y;
            pf::draw_text(to_int32(sx + 1), to_int32(sy - 12), label, SHADOW_COLOUR,
                          LABEL_BACK_COLOUR);
            pf::draw_text(to_int32(sx), to_int32(sy - 13), label, colour, LABEL_BACK_COLOUR);
        }
        pf::stop_drawing();
    }
}
