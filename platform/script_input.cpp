// Scripted input of the headless runs: every scripted key and mouse action is
// pushed into SDL's event queue as the device would send it, so the next
// examine_keyboard or examine_mouse reads it through the same path as real
// input.
#include <SDL.h>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "platform/headless.h"
#include "platform/input_events.h"
#include "platform/scancodes.h"

namespace pf {

namespace {

// Where the scripted absolute device last pointed.
int pointer_x = 0;
int pointer_y = 0;

bool push_key(int code, bool down) {
    int scancode = internal::scancode_from_game_key(code);
    if (scancode == SDL_SCANCODE_UNKNOWN) return false;
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = SDL_Scancode(scancode);
    event.key.keysym.sym = SDL_GetKeyFromScancode(SDL_Scancode(scancode));
    return SDL_PushEvent(&event) == 1;
}

}  // namespace

void internal::script_input_reset() {
    pointer_x = 0;
    pointer_y = 0;
}

void script_key_down(int code) {
    push_key(code, true);
}
void script_key_up(int code) {
    push_key(code, false);
}

void script_typing_key_down(int code, const std::string& utf8_text) {
    if (push_key(code, true)) script_text(utf8_text);
}

void script_text(const std::string& utf8_text) {
    if (utf8_text.empty()) return;
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    size_t length = std::min(utf8_text.size(), sizeof(event.text.text) - 1);
    std::memcpy(event.text.text, utf8_text.data(), length);
    SDL_PushEvent(&event);
}

void script_mouse_motion(int dx, int dy) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = internal::SCRIPTED_RELATIVE_MOUSE;
    event.motion.xrel = dx;
    event.motion.yrel = dy;
    SDL_PushEvent(&event);
}

// SDL gives the motion since the device's previous report beside the position.
void script_mouse_position(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.xrel = int(std::clamp<int64_t>(int64_t(x) - pointer_x, INT_MIN, INT_MAX));
    event.motion.yrel = int(std::clamp<int64_t>(int64_t(y) - pointer_y, INT_MIN, INT_MAX));
    pointer_x = x;
    pointer_y = y;
    SDL_PushEvent(&event);
}

void script_mouse_button(int button, bool down) {
    if (button != 1 && button != 2) return;
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = button == 1 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    SDL_PushEvent(&event);
}

void script_quit_event() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

void script_window_close() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&event);
}

}  // namespace pf
