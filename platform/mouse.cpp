#include "platform/mouse.h"

#include <SDL.h>
#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/headless.h"
#include "platform/input_events.h"
#include "platform/internal.h"

namespace pf {

namespace {

constexpr int BUTTON_COUNT = 2;  // 1 left, 2 right

struct MouseState {
    bool open = false;
    int x = 0;
    int y = 0;
    int64_t pending_dx = 0;  // motion since the last examine_mouse
    int64_t pending_dy = 0;
    int delta_x = 0;
    int delta_y = 0;
    bool live_buttons[BUTTON_COUNT] = {};
    bool buttons[BUTTON_COUNT] = {};
};

MouseState mouse;

int clamp_to_int(int64_t value) {
    return int(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// Held inside the open screen; with none open, only kept off negative values.
int hold_inside(int64_t value, int size) {
    int64_t highest = size > 0 ? size - 1 : INT_MAX;
    return int(std::clamp<int64_t>(value, 0, highest));
}

int button_index(uint8_t sdl_button) {
    if (sdl_button == SDL_BUTTON_LEFT) return 0;
    if (sdl_button == SDL_BUTTON_RIGHT) return 1;
    return -1;
}

// The game reads only relative motion; the pointer itself stays caught in
// the window. Before a window exists SDL cannot do that yet, so examine_mouse
// tries again later.
void catch_pointer() {
    if (headless() || SDL_GetRelativeMouseMode()) return;
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_GetKeyboardFocus() == nullptr) return;
    SDL_SetRelativeMouseMode(SDL_TRUE);
}

}  // namespace

namespace internal {

void mouse_event(const SDL_Event& event) {
    if (!mouse.open) return;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            mouse.pending_dx =
                std::clamp<int64_t>(mouse.pending_dx + event.motion.xrel, INT_MIN, INT_MAX);
            mouse.pending_dy =
                std::clamp<int64_t>(mouse.pending_dy + event.motion.yrel, INT_MIN, INT_MAX);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int index = button_index(event.button.button);
            if (index >= 0) mouse.live_buttons[index] = event.type == SDL_MOUSEBUTTONDOWN;
            break;
        }
        default:
            break;
    }
}

void mouse_reset() {
    mouse = MouseState{};
}

void mouse_release() {
    if (mouse.open && SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetRelativeMouseMode())
        SDL_SetRelativeMouseMode(SDL_FALSE);
    mouse_reset();
}

}  // namespace internal

bool init_mouse() {
    if (headless() && internal::headless_config().fail[int(Service::Mouse)]) return false;
    if (!internal::hold_event_queue()) return false;
    mouse.open = true;
    catch_pointer();
    return true;
}

void examine_mouse() {
    catch_pointer();
    internal::poll_events();
    mouse.delta_x = clamp_to_int(mouse.pending_dx);
    mouse.delta_y = clamp_to_int(mouse.pending_dy);
    mouse.pending_dx = 0;
    mouse.pending_dy = 0;
    mouse.x = hold_inside(int64_t(mouse.x) + mouse.delta_x, internal::screen_width());
    mouse.y = hold_inside(int64_t(mouse.y) + mouse.delta_y, internal::screen_height());
    for (int i = 0; i < BUTTON_COUNT; ++i) mouse.buttons[i] = mouse.live_buttons[i];
}

int get_mouse_x() {
    return mouse.x;
}
int get_mouse_y() {
    return mouse.y;
}
int mouse_delta_x() {
    return mouse.delta_x;
}
int mouse_delta_y() {
    return mouse.delta_y;
}

bool is_mouse_button_down(int button) {
    if (button < 1 || button > BUTTON_COUNT) return false;
    return mouse.buttons[button - 1];
}

void move_mouse(int x, int y) {
    mouse.x = hold_inside(x, internal::screen_width());
    mouse.y = hold_inside(y, internal::screen_height());
}

}  // namespace pf
