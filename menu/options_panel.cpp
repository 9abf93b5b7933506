#include <cmath>

#include "core/texts.h"
#include "core/world.h"

#include "menu/menu.h"
#include "menu/widgets.h"

namespace {

// Tested first, then drawn over the red disc that marks it hot.
void run_setting_circle(int x, int y, const text& label, int32_t& flag,
                        std::string_view message_off, std::string_view message_on) {
    const bool hot = check_circle_hot(x, y, label);
    apply_check_rule(x, y, label, flag, message_off, message_on);
    if (hot) draw_hover_disc(x, y);
    draw_check_circle(x, y, label, flag == 1);
}

}  // namespace

// A longer frame time is a slower game: "  -  " slows it and moves the knob
// right, " + " speeds it up.
void run_options_panel() {
    const PanelOrigin o = panel_origin();
    const int tw = screen_width / 2;
    draw_step_slider("Szybkosc procesora", o.y - 20, frame_time_ms * (tw - 26) / 100);
    if (run_button(o.x + 170, o.y - 20, "  -  ") && frame_time_ms < 100) frame_time_ms += 1;
    if (run_button(o.x + 200, o.y - 20, " + ") && frame_time_ms > 0) frame_time_ms -= 1;

    const double knob = std::nearbyint(double(refresh_setting) * 20.0 *
                                       (double(screen_width) / 2.0 - 26.0) / 100.0);
    draw_step_slider("Szybkosc odswierzania", o.y + 40, int(knob));
    if (run_button(o.x + 170, o.y + 40, "  -  ") && refresh_setting < 5) refresh_setting += 0.05f;
    if (run_button(o.x + 200, o.y + 40, " + ") && refresh_setting > 0) refresh_setting -= 0.05f;

    run_setting_circle(o.x, o.y + 80, " Krew ", blood_enabled, "Wybrano brak krwi", "Wybrano krew");
    run_setting_circle(o.x, o.y + 100, text(" Dzwięk "_pl), sound_enabled,
                       "Wybrano brak dzwięku"_pl, "Wybrano dzwięk"_pl);
}
