#include "game/frame_loop.h"

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/system.h"
#include "platform/text.h"

#include "core/exits.h"
#include "core/numeric.h"
#include "core/scan_codes.h"
#include "core/status_note.h"
#include "core/texts.h"
#include "core/world.h"

#include "mapfiles/map_file.h"

#include "simulation/passes.h"

#include "rendering/hud.h"
#include "rendering/world_drawing.h"

#include "menu/menu.h"
#include "menu/widgets.h"

#include "editor/editor.h"

#include "game/game_keys.h"
#include "game/quick_saves.h"

void examine_input() {
    pf::examine_keyboard();
    pf::examine_mouse();
}

// Across, then down. The second test wins over the first, so on a map smaller
// than the screen the view starts at a negative world position.
void clamp_camera_to_map() {
    if (-scroll_x < 1.0f) scroll_x = -1.0f;
    if (map_width < float(screen_width) - scroll_x) scroll_x = float(screen_width) - map_width;
    if (-scroll_y < 1.0f) scroll_y = -1.0f;
    if (map_height < float(screen_height) - scroll_y) scroll_y = float(screen_height) - map_height;
}

void begin_frame() {
    frame_start_tick = int32_t(pf::tick_count_ms());
    frame_counter += 1;
    // The measured frame time includes this wait for the vertical blank.
    pf::flip_buffers(1);
    pf::set_frame_rate(to_int32(refresh_setting));
    mouse_x = pf::get_mouse_x();
    mouse_y = pf::get_mouse_y();
}

// Every match overwrites the values, so the last match wins and a helicopter
// wins over a soldier; without a match they keep what they held.
void find_viewer() {
    viewer_found = 0;
    reset_list(soldier_list);
    while (SoldierRecord* s = next_element(soldier_list)) {
        if (s->name != followed_unit_name) continue;
        viewer_x = to_int32(s->x + 12.0f);
        viewer_y = to_int32(s->y + 15.0f);
        viewer_health = s->health;
        viewer_team = s->team;
        viewer_rockets = s->rockets;
        viewer_guided_missiles = s->guided_missiles;
        viewer_grenades = s->grenades;
        viewer_kind = "kolo";
        viewer_found = 1;
    }
    reset_list(helicopter_list);
    while (HelicopterRecord* h = next_element(helicopter_list)) {
        if (h->pilot_name != followed_unit_name) continue;
        viewer_x = to_int32(h->x + 128.0f);
        viewer_y = to_int32(h->y + 128.0f);
        viewer_health = h->health;
        viewer_rockets = h->rockets;
        viewer_guided_missiles = h->guided_missiles;
        viewer_team = h->team;
        viewer_grenades = 0;
        viewer_kind = "helikopter";
        viewer_found = 1;
    }
}

// Right wins when both buttons are held. The widgets that a press may act
// on are told by where it began, and so is whether it pulls a trigger: the
// world's passes run before the menu and the editor test their widgets, so a
// press is judged here, on the widgets the editor drew in the last frame.
void sample_mouse_buttons() {
    const int32_t before = mouse_button;
    mouse_button = 0;
    if (pf::is_mouse_button_down(1)) mouse_button = 1;
    if (pf::is_mouse_button_down(2)) mouse_button = 2;
    if (mouse_button != 0 && mouse_button != before) {
        press_start_x = mouse_x;
        press_start_y = mouse_y;
        press_start_frame = frame_counter;
    }
    const bool on_interface =
        menu_state == 1 || (editor_mode == 1 && mouse_over_widget_before_editor());
    for (int button = 1; button <= 2; ++button) {
        const bool held = pf::is_mouse_button_down(button);
        if (!held)
            interface_press[button] = 0;
        else if (button_held_before[button] == 0)
            interface_press[button] = on_interface ? 1 : 0;
        button_held_before[button] = held ? 1 : 0;
    }
}

// A stopped world is not paced. A frame in which a state key reset
// frame_start_tick neither sleeps nor reports a stutter.
void pace_frame() {
    if (simulation_running != 1) {
        frame_start_tick = 0;
        frame_elapsed_ms = 0;
        return;
    }
    if (frame_start_tick == 0) {
        frame_elapsed_ms = 0;
        return;
    }
    // Two readings of a clock that wraps at 2^32.
    frame_elapsed_ms = int32_t(pf::tick_count_ms() - uint32_t(frame_start_tick));
    const int32_t left = frame_time_ms - frame_elapsed_ms;
    if (left > 0) pf::sleep_ms(left);
    if (left < 0 && frame_elapsed_ms < 100 && !status_note_held())
        status_message = std::string("Wykryto tnięcie się gry o "_pl) +
                         pf::int_to_text(frame_elapsed_ms - frame_time_ms) + " minisekund";
}

// The window's close button, the window manager's close request, the
// termination signals and a press of End however short take End's way out, in
// the frame in which they arrive.
void check_end_key() {
    if (!pf::key_pushed(KEY_END) && !pf::quit_requested()) return;
    pf::close_screen();
    common_exit();
}

namespace {

bool always() {
    return true;
}
bool outside_editor() {
    return editor_mode == 0;
}
bool in_editor() {
    return editor_mode == 1;
}
bool running() {
    return simulation_running == 1;
}
bool bleeding() {
    return blood_enabled == 1 && simulation_running == 1;
}
bool camera_free() {
    return free_camera == 1;
}
bool menu_open() {
    return menu_state == 1;
}
bool plain_play() {
    return editor_mode == 0 && simulation_running == 1;
}

void quick_save_key() {
    if (pf::key_released(KEY_F12)) quick_save();
}
void quick_load_key() {
    if (pf::key_released(KEY_F11)) quick_load();
}

// Each phase's condition is tested when it begins, so it sees what the phases
// before it in the same frame changed.
using Phase = FramePhase;

const FramePhase FRAME_PHASES[] = {
    {"examine_input", PHASE_OTHER, always, examine_input},
    {"clamp_camera_to_map", PHASE_OTHER, outside_editor, clamp_camera_to_map},
    {"quick_save_key", PHASE_OTHER, always, quick_save_key},
    {"quick_load_key", PHASE_OTHER, always, quick_load_key},
    {"begin_frame", PHASE_FLIP, always, begin_frame},
    {"find_viewer", PHASE_OTHER, always, find_viewer},
    {"sample_mouse_buttons", PHASE_OTHER, always, sample_mouse_buttons},
    {"start_targeting_foresight", PHASE_SIMULATION, running, start_targeting_foresight},
    {"draw_world", PHASE_DRAWING, always, draw_world},
    {"finish_targeting_foresight", PHASE_SIMULATION, always, finish_targeting_foresight},
    {"game_state_keys", PHASE_OTHER, always, game_state_keys},
    {"update_soldiers", PHASE_SIMULATION, running, update_soldiers},
    {"drop_targeting_foresight", PHASE_SIMULATION, always, drop_targeting_foresight},
    {"update_bullets", PHASE_SIMULATION, running, update_bullets},
    {"update_mounted_guns", PHASE_SIMULATION, running, update_mounted_guns},
    {"update_rockets", PHASE_SIMULATION, running, update_rockets},
    {"update_grenades", PHASE_SIMULATION, running, update_grenades},
    {"update_guided_missiles", PHASE_SIMULATION, running, update_guided_missiles},
    {"make_far_soldiers_dormant", PHASE_SIMULATION, always, make_far_soldiers_dormant},
    {"update_blood", PHASE_SIMULATION, bleeding, update_blood},
    {"update_corpses", PHASE_SIMULATION, running, update_corpses},
    {"update_smoke", PHASE_SIMULATION, running, update_smoke},
    {"update_pickups", PHASE_SIMULATION, running, update_pickups},
    {"update_explosions", PHASE_SIMULATION, running, update_explosions},
    {"wake_dormant_soldiers", PHASE_SIMULATION, always, wake_dormant_soldiers},
    {"update_helicopters", PHASE_SIMULATION, running, update_helicopters},
    {"move_free_camera", PHASE_OTHER, camera_free, move_free_camera},
    {"draw_hud", PHASE_DRAWING, always, draw_hud},
    {"run_game_menu", PHASE_OTHER, menu_open, run_game_menu},
    {"drop_editor_page", PHASE_OTHER, plain_play, drop_editor_page},
    {"draw_play_cursor", PHASE_DRAWING, plain_play, draw_play_cursor},
    {"run_editor", PHASE_OTHER, in_editor, run_editor},
    {"pace_frame", PHASE_OTHER, always, pace_frame},
    {"check_end_key", PHASE_OTHER, always, check_end_key},
};

}  // namespace

static PhaseObserver phase_observer = nullptr;

std::span<const FramePhase> frame_phases() {
    return FRAME_PHASES;
}

const char* phase_kind_name(PhaseKind kind) {
    switch (kind) {
        case PHASE_SIMULATION:
            return "simulation";
        case PHASE_DRAWING:
            return "drawing";
        case PHASE_FLIP:
            return "flip";
        case PHASE_OTHER:
            return "other";
    }
    return "?";
}

void observe_phases(PhaseObserver observer) {
    phase_observer = observer;
}

bool run_frame() {
    if (pf::program_ended()) return false;
    for (const Phase& phase : FRAME_PHASES) {
        if (phase.when()) {
            phase.run();
            if (phase_observer) phase_observer(phase.run);
        }
        // An exit taken inside a pass ends the frame there.
        if (pf::program_ended()) return false;
        // A quit asked while the frame's work runs long: its loops have
        // stopped, and what is left of the frame is not done.
        if (pf::stop_for_quit()) {
            check_end_key();
            return false;
        }
    }
    return true;
}
