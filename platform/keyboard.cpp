#include "platform/keyboard.h"

#include <SDL.h>
#include <array>
#include <vector>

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

// A key that went up, for typed_characters: its character as the press gave
// it, and whether the key was down at the previous call.
struct TypedRelease {
    int code;
    int character;
    bool held_at_last_call;
};
// More than any burst of typing between two frames; later releases are lost.
constexpr size_t MAX_TYPED_RELEASES = 1024;

struct KeyboardState {
    bool open = false;
    std::array<bool, KEY_CODE_COUNT> live{};      // as the events left it
    std::array<bool, KEY_CODE_COUNT> snapshot{};  // this frame's copy
    // Pressed by the events that the last snapshot took in.
    std::array<bool, KEY_CODE_COUNT> pressed_in_frame{};
    // key_released: a call saw the key down (mark); that press has gone up
    // since and is reported by the next call (owed).
    std::array<bool, KEY_CODE_COUNT> release_mark{};
    std::array<bool, KEY_CODE_COUNT> release_owed{};
    // Presses that came and went between two snapshots, not yet reported.
    std::array<int, KEY_CODE_COUNT> quick_releases{};
    // key_released was called for the code since the last snapshot.
    std::array<bool, KEY_CODE_COUNT> asked{};
    // Down at the previous typed_characters call and not gone up since.
    std::array<bool, KEY_CODE_COUNT> held_at_last_typing{};
    // The releases typed_characters has still to give, in the order they came.
    std::vector<TypedRelease> typed;
    bool typing_asked = false;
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

// A press seen by a caller is owed to the next call, whenever it comes; a
// press that came and went between two snapshots was seen by nobody and
// counts for this frame's callers only. The same holds for the typing.
void key_went_up(int code) {
    if (keys.release_mark[code]) {
        keys.release_mark[code] = false;
        keys.release_owed[code] = true;
    } else if (keys.pressed_in_frame[code]) {
        ++keys.quick_releases[code];
    }
    const bool held = keys.held_at_last_typing[code];
    if (!held && !keys.pressed_in_frame[code]) return;
    keys.held_at_last_typing[code] = false;
    if (keys.typed.size() < MAX_TYPED_RELEASES)
        keys.typed.push_back({code, typed_character(code), held});
}

// A layout may send a key's text after the key went up: it belongs to that
// release.
void text_after_release(int code) {
    for (auto it = keys.typed.rbegin(); it != keys.typed.rend(); ++it) {
        if (it->code != code) continue;
        if (it->character == NO_CHARACTER) it->character = typed_character(code);
        return;
    }
}

// What nobody asked for in the frame that brought it is not kept for later:
// a key tapped while no field listened does not type into the next one.
void forget_unasked() {
    for (int code = 0; code < KEY_CODE_COUNT; ++code)
        if (!keys.asked[code]) keys.quick_releases[code] = 0;
    keys.asked.fill(false);
    keys.pressed_in_frame.fill(false);
    if (!keys.typing_asked)
        std::erase_if(keys.typed, [](const TypedRelease& r) { return !r.held_at_last_call; });
    keys.typing_asked = false;
}

}  // namespace

namespace internal {

void keyboard_event(const SDL_Event& event) {
    if (!keys.open) return;
    switch (event.type) {
        case SDL_KEYDOWN: {
            int code = game_key_from_scancode(event.key.keysym.scancode);
            if (!valid_code(code)) return;
            if (!keys.live[code]) keys.pressed_in_frame[code] = true;
            keys.live[code] = true;
            if (!event.key.repeat) keys.character[code] = NO_CHARACTER;
            keys.last_pressed = code;
            break;
        }
        case SDL_KEYUP: {
            int code = game_key_from_scancode(event.key.keysym.scancode);
            if (!valid_code(code) || !keys.live[code]) return;
            keys.live[code] = false;
            key_went_up(code);
            break;
        }
        case SDL_TEXTINPUT: {
            // The text belongs to the key pressed just before it.
            const int code = keys.last_pressed;
            if (!valid_code(code)) return;
            std::string_view text(event.text.text);
            if (text.empty()) return;
            size_t i = 0;
            int character = unicode_to_cp1250(next_utf8_code(text, i));
            keys.character[code] = character >= ' ' ? character : NO_CHARACTER;
            if (!keys.live[code]) text_after_release(code);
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
    forget_unasked();
    internal::poll_events();
    keys.snapshot = keys.live;
}

bool key_pushed(int code) {
    return valid_code(code) && keys.snapshot[code];
}

bool key_released(int code) {
    if (!valid_code(code)) return false;
    keys.asked[code] = true;
    bool released = false;
    if (keys.release_owed[code]) {
        keys.release_owed[code] = false;
        released = true;
    } else if (keys.quick_releases[code] > 0) {
        --keys.quick_releases[code];
        released = true;
    }
    // Down now: a press after the one reported, if any.
    if (keys.snapshot[code]) keys.release_mark[code] = true;
    return released;
}

std::string typed_characters() {
    keys.typing_asked = true;
    std::string typed;
    for (const TypedRelease& r : keys.typed)
        if (r.character > 0) typed.push_back(char(r.character));
    keys.typed.clear();
    keys.held_at_last_typing = keys.snapshot;
    return typed;
}

}  // namespace pf
