#include "game/game_keys.h"

#include "platform/clock.h"
#include "platform/keyboard.h"

#include "core/scan_codes.h"
#include "core/snow.h"
#include "core/texts.h"
#include "core/world.h"

namespace {

void key_pause() {
    // Asked every frame, so a release while the key is not allowed is used up.
    if (!pf::key_released(KEY_P)) return;
    if (editor_mode != 0 || menu_state != 0) return;
    if (simulation_running == 1) {
        simulation_running = 0;
        status_message = "Pauza włączona"_pl;
    } else {
        simulation_running = 1;
        status_message = "Pauza wyłączona"_pl;
    }
    frame_start_tick = 0;
}

void key_editor_toggle() {
    if (!pf::key_released(KEY_F2)) return;
    if (editor_mode == 0) {
        editor_mode = 1;
        free_camera = 1;
        status_message = "Tryb edycji włączony"_pl;
    } else {
        editor_mode = 0;
        free_camera = 0;
        if (snow_enabled == 1) spread_snow_around_view();
        status_message = "Tryb edycji wyłączony"_pl;
    }
}

void key_menu_toggle() {
    if (!pf::key_released(KEY_ESCAPE)) return;
    if (editor_mode != 0) return;
    if (menu_state == 0) {
        menu_state = 1;
        simulation_running = 0;
        status_message = "Menu włączone"_pl;
    } else {
        menu_state = 0;
        simulation_running = 1;
        load_dialog_open = save_dialog_open = options_dialog_open = 0;
        status_message = "Gra aktywna"_pl;
    }
    frame_start_tick = 0;
}

// A name picked at random from a list (every element can be picked); the
// list is left without a current element.
template <class Record>
void follow_random(WorldList<Record>& list, text Record::*name) {
    const int32_t n = count_list(list);
    if (n <= 0) return;
    if (Record* picked = select_element(list, pf::random(n - 1)))
        followed_unit_name = picked->*name;
    reset_list(list);
}

void key_follow_random_soldier() {
    if (pf::key_released(KEY_F5)) follow_random(soldier_list, &SoldierRecord::name);
}

void key_follow_random_helicopter() {
    if (pf::key_released(KEY_F6)) follow_random(helicopter_list, &HelicopterRecord::pilot_name);
}

void key_follow_player() {
    if (pf::key_released(KEY_F7)) followed_unit_name = player_name;
}

// Held keys act in every frame; at the limit nothing changes and no message
// is set. A shorter frame time makes the game faster.
void key_game_faster() {
    if (pf::key_pushed(KEY_MINUS) && frame_time_ms > 0) {
        frame_time_ms -= 1;
        status_message = "Szybkość gry zwiększona"_pl;
    }
}

void key_game_slower() {
    if (pf::key_pushed(KEY_EQUALS) && frame_time_ms < 100) {
        frame_time_ms += 1;
        status_message = "Szybkosc gry zmniejszona"_pl;
    }
}

}  // namespace

void game_state_keys() {
    key_pause();
    key_editor_toggle();
    key_menu_toggle();
    key_follow_random_soldier();
    key_follow_random_helicopter();
    key_follow_player();
    key_game_faster();
    key_game_slower();
}

void move_free_camera() {
    constexpr float STEP = 30.0f;
    if (pf::key_pushed(KEY_UP)) scroll_y += STEP;
    if (pf::key_pushed(KEY_DOWN)) scroll_y -= STEP;
    if (pf::key_pushed(KEY_LEFT)) scroll_x += STEP;
    if (pf::key_pushed(KEY_RIGHT)) scroll_x -= STEP;
}
