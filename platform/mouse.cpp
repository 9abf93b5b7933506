// The game's pointer is the system pointer: every motion event says where it
// is in the window, so mice, tablets, remote desktops and tools that place the
// pointer all aim where they point. The window holds the pointer (grabbed,
// cursor hidden), so the position is the held sum of the motion, as a game
// that reads relative motion would have it; move_mouse places the system
// pointer too, so the next motion goes on from there.
#include "platform/mouse.h"

#include <SDL.h>
#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/headless.h"
#include "platform/input_events.h"
#include "platform/internal.h"
#include "platform/screen.h"

namespace pf {

namespace {

constexpr int BUTTON_COUNT = 2;  // 1 left, 2 right

struct MouseState {
    bool open = false;
    int x = 0;
    int y = 0;
    // Where this examine's events lead, before the position is held inside
    // the screen.
    int64_t target_x = 0;
    int64_t target_y = 0;
    int64_t pending_dx = 0;  // motion since the last examine_mouse
    int64_t pending_dy = 0;
    int delta_x = 0;
    int delta_y = 0;
    bool live_buttons[BUTTON_COUNT] = {};
    bool buttons[BUTTON_COUNT] = {};
    // The window whose pointer is held; 0 for none.
    Uint32 holding_window = 0;
};

MouseState mouse;

int clamp_to_int(int64_t value) {
    return int(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

int64_t add_clamped(int64_t sum, int value) {
    return std::clamp<int64_t>(sum + value, INT_MIN, INT_MAX);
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

SDL_Window* game_window() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return nullptr;
    if (SDL_Window* focus = SDL_GetKeyboardFocus()) return focus;
    return screen::renderer() ? SDL_RenderGetWindow(screen::renderer()) : nullptr;
}

// The system pointer goes where the game's pointer is. SDL reports the move
// as a motion event without motion, which then confirms the position. A
// headless run has no system pointer: its event is pushed as SDL pushes it for
// a window without one.
void place_system_pointer(int x, int y) {
    if (internal::screen_width() <= 0) return;
    if (headless()) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        SDL_PushEvent(&event);
        return;
    }
    SDL_Window* window = game_window();
    if (!window) return;
    int window_x = x, window_y = y;
    if (SDL_Renderer* renderer = screen::renderer())
        SDL_RenderLogicalToWindow(renderer, float(x), float(y), &window_x, &window_y);
    SDL_WarpMouseInWindow(window, window_x, window_y);
}

// The pointer stays in the window, hidden. Before the window has the focus SDL
// cannot hold it yet, so examine_mouse tries again later; the system pointer
// is then placed where the game's pointer already is.
void hold_pointer() {
    if (headless() || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_Window* focus = SDL_GetKeyboardFocus();
    if (!focus || SDL_GetWindowID(focus) == mouse.holding_window) return;
    SDL_SetWindowMouseGrab(focus, SDL_TRUE);
    mouse.holding_window = SDL_GetWindowID(focus);
    place_system_pointer(mouse.x, mouse.y);
}

void let_pointer_go() {
    if (mouse.holding_window == 0 || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (SDL_Window* window = SDL_GetWindowFromID(mouse.holding_window))
        SDL_SetWindowMouseGrab(window, SDL_FALSE);
    mouse.holding_window = 0;
}

}  // namespace

namespace internal {

void mouse_event(const SDL_Event& event) {
    if (!mouse.open) return;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            mouse.pending_dx = add_clamped(mouse.pending_dx, event.motion.xrel);
            mouse.pending_dy = add_clamped(mouse.pending_dy, event.motion.yrel);
            if (event.motion.which == SCRIPTED_RELATIVE_MOUSE) {
                mouse.target_x = add_clamped(mouse.target_x, event.motion.xrel);
                mouse.target_y = add_clamped(mouse.target_y, event.motion.yrel);
            } else {
                mouse.target_x = event.motion.x;
                mouse.target_y = event.motion.y;
            }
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
    let_pointer_go();
    mouse_reset();
}

}  // namespace internal

bool init_mouse() {
    if (headless() && internal::headless_config().fail[int(Service::Mouse)]) return false;
    if (!internal::hold_event_queue()) return false;
    mouse.open = true;
    hold_pointer();
    return true;
}

void examine_mouse() {
    hold_pointer();
    internal::poll_events();
    mouse.delta_x = clamp_to_int(mouse.pending_dx);
    mouse.delta_y = clamp_to_int(mouse.pending_dy);
    mouse.pending_dx = 0;
    mouse.pending_dy = 0;
    mouse.x = hold_inside(mouse.target_x, internal::screen_width());
    mouse.y = hold_inside(mouse.target_y, internal::screen_height());
    mouse.target_x = mouse.x;
    mouse.target_y = mouse.y;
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
    mouse.target_x = mouse.x;
    mouse.target_y = mouse.y;
    place_system_pointer(mouse.x, mouse.y);
}

}  // namespace pf
