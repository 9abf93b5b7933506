#include "platform/drawing.h"
#include "platform/sprites.h"

#include "core/images.h"
#include "core/texts.h"
#include "core/world.h"

#include "rendering/overlay.h"

#include "editor/map_page.h"

// The page draws inside the editor's drawing on the screen, so that drawing
// is closed for the sky image and opened again as the editor opens it; the
// widgets after the button go on drawing on the screen.
void redraw_sky_from_colours() {
    pf::stop_drawing();
    if (pf::start_drawing(pf::sprite_output(SPRITE_SKY))) {
        const float rows = float(screen_height);
        background_step_r = float(background_bottom_r - background_top_r) / rows;
        background_step_g = float(background_bottom_g - background_top_g) / rows;
        background_step_b = float(background_bottom_b - background_top_b) / rows;
        draw_sky_gradient();
        pf::stop_drawing();
    }
    begin_overlay_drawing();
    pf::set_drawing_font(2);
    status_message = "Zmiana tła zaakceptowana"_pl;
}
