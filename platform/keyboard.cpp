#include "platform/keyboard.h"

#include <SDL.h>
#include <array>

#include "platform/encoding.h"
#include "platform/headless.h"
#include "platform/input_events.h"
#include "platform/internal.h"
#include "platform/scancodes.h"

namespace pf {

namespace {

constexpr int NO_CHARACTER = -1;
constexpr int KEY_BACKSPACE = 14;
constexpr int KEY_ENTER = 28;
constexpr int KEY_KEYPAD_ENTER = 156;

struct KeyboardState {
    bool open = false;
    std::array<bool, KEY_CODE_COUNT> live{};      // as the events left it
    std::array<bool, KEY_CODE_COUNT> snapshot{};  // this frame's copy
    std::array<bool, KEY_CODE_COUNT> release_mark{};
    std::array<bool, KEY_CODE_COUNT> down_at_last_typing{};
    // The Windows-1250 byte that the layout gave the key's last press.
    std::array<int, KEY_CODE_COUNT> character{};
    int last_pressed = 0;
};

KeyboardState keys;

bool valid_code(int code) {
    return code > 0 && code < KEY_CODE_COUNT;
}

// The keypad types the same whatever Num Lock says.
struct KeypadKey {
    int code;
    char character;
};
constexpr KeypadKey KEYPAD[] = {{0x47, '7'}, {0x48, '8'}, {0x49, '9'}, {0x4B, '4'},
                                {0x4C, '5'}, {0x4D, '6'}, {0x4F, '1'}, {0x50, '2'},
                                {0x51, '3'}, {0x52, '0'}, {0x53, '.'}, {0xB5, '/'}};

int keypad_character(int code) {
    for (const KeypadKey& key : KEYPAD)
        if (key.code == code) return key.character;
    return NO_CHARACTER;
}

int typed_character(int code) {
    if (code == KEY_ENTER || code == KEY_KEYPAD_ENTER || code == KEY_BACKSPACE) return NO_CHARACTER;
    int keypad = keypad_character(code);
    if (keypad != NO_CHARACTER) return keypad;
    return keys.character[code];
}

}  // namespace

namespace internal {

void keyboard_event(const SDL_Event& event) {
    if (!keys.open) return;
    switch (event.type) {
        case SDL_KEYDOWN: {
            int code = game_key_from_scancode(event.key.keysym.scancode);
            if (!valid_code(code)) return;
            keys.live[code] = true;
            if (!event.key.repeat) keys.character[code] = NO_CHARACTER;
            keys.last_pressed = code;
            break;
        }
        case SDL_KEYUP: {
            int code = game_key_from_scancode(event.key.keysym.scancode);
            if (valid_code(code)) keys.live[code] = false;
            break;
        }
        case SDL_TEXTINPUT: {
            // The text belongs to the key pressed just before it.
            if (!valid_code(keys.last_pressed)) return;
            std::string_view text(event.text.text);
            if (text.empty()) return;
            size_t i = 0;
            int character = unicode_to_cp1250(next_utf8_code(text, i));
            keys.character[keys.last_pressed] = character >= ' ' ? character : NO_CHARACTER;
            break;
        }
        default:
            break;
    }
}

void keyboard_reset() {
    keys = KeyboardState{};
    keys.character.fill(NO_CHARACTER);
}

void keyboard_release() {
    if (keys.open && SDL_WasInit(SDL_INIT_EVENTS)) SDL_StopTextInput();
    keyboard_reset();
}

}  // namespace internal

bool init_keyboard() {
    if (headless() && internal::headless_config().fail[int(Service::Keyboard)]) return false;
    if (!internal::hold_event_queue()) return false;
    keys.open = true;
    // Text input gives the layout's character of each key, Polish letters too.
    SDL_StartTextInput();
    return true;
}

void examine_keyboard() {
    internal::poll_events();
    keys.snapshot = keys.live;
}

bool key_pushed(int code) {
    return valid_code(code) && keys.snapshot[code];
}

bool key_released(int code) {
    if (!valid_code(code)) return false;
    if (keys.snapshot[code]) {
        keys.release_mark[code] = true;
        return false;
    }
    if (keys.release_mark[code]) {
        keys.release_mark[code] = false;
        return true;
    }
    return false;
}

std::string typed_characters() {
    std::string typed;
    for (int code = 1; code < KEY_CODE_COUNT; ++code) {
        if (keys.snapshot[code] || !keys.down_at_last_typing[code]) continue;
        int character = typed_character(code);
        if (character > 0) typed.push_back(char(character));
    }
    keys.down_at_last_typing = keys.snapshot;
    return typed;
}

}  // namespace pf
