#include "rendering/decorations.h"

#include <algorithm>
#include <cstdint>

#include "platform/quads.h"

#include "core/editor_values.h"
#include "core/images.h"
#include "core/numeric.h"
#include "core/world.h"

#include "rendering/visibility.h"

namespace {

// Only the decoration images found at start-up are decorations: any other
// index, the numbers below them included (the game's own pictures), draws
// nothing, like an image that failed to load.
bool decoration_image_known(int64_t image) {
    return image >= 1 && image <= decoration_image_count;
}

// Entries past the arrays' end do not exist, whatever the last index says.
void draw_set(const DecorationSet& set) {
    const int64_t last = std::min<int64_t>(set.last, set.x.size() - 1);
    for (int64_t i = 0; i <= last; ++i) {
        if (!decoration_image_known(set.image[i])) continue;
        if (!in_view_margin(set.x[i], set.y[i], DECORATION_MARGIN)) continue;
        const int quad = DECORATION_SPRITE_BASE + set.image[i];
        pf::rotate_quad(quad, set.angle[i], 0);
        pf::display_quad(quad, float(round_half_even(set.x[i] + scroll_x)),
                         float(round_half_even(set.y[i] + scroll_y)), set.alpha[i]);
    }
}

// The chosen image with its top-left corner at the screen centre, where the
// page's " Dodaj " would put it. Only the page and the choice are tested, not
// whether the editor is on.
void draw_preview() {
    if (!decoration_image_known(decoration_selected) || editor_page != EDITOR_PAGE_DECORATIONS)
        return;
    const int quad = DECORATION_SPRITE_BASE + decoration_selected;
    pf::rotate_quad(quad, pending_decoration_angle, 0);
    pf::display_quad(quad, float(screen_width / 2), float(screen_height / 2),
                     pending_decoration_alpha);
}

}  // namespace

void draw_back_decorations() {
    pf::begin_quads();
    draw_set(back_decorations());
    pf::end_quads();
}

void draw_front_decorations() {
    pf::begin_quads();
    draw_set(front_decorations());
    draw_preview();
    pf::end_quads();
}
