#include "platform/message.h"

#include <SDL.h>
#include <cstdio>
#include <vector>

#include "platform/encoding.h"
#include "platform/headless.h"
#include "platform/internal.h"

namespace pf {

namespace {

std::vector<RecordedMessage> messages;

// A headless run records the box; it "shows" unless told to fail.
bool record(const std::string& title, const std::string& text) {
    messages.push_back({title, text});
    return !internal::headless_config().message_box_fails;
}

// The pointer is held in the game's window; the box needs it free.
bool show_box(const std::string& title, const std::string& text) {
    SDL_Window* parent = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetKeyboardFocus() : nullptr;
    bool held = parent != nullptr && SDL_GetWindowMouseGrab(parent);
    if (held) SDL_SetWindowMouseGrab(parent, SDL_FALSE);
    bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, cp1250_to_utf8(title).c_str(),
                                          cp1250_to_utf8(text).c_str(), parent) == 0;
    if (held) SDL_SetWindowMouseGrab(parent, SDL_TRUE);
    return shown;
}

// Without a box (no display, no dialog helper) a start-up failure or the
// mission's end must still say something.
void write_to_standard_error(const std::string& title, const std::string& text) {
    std::string line = cp1250_to_utf8(title) + ": " + cp1250_to_utf8(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

namespace internal {
void message_set_up() {
    messages.clear();
}
}  // namespace internal

const std::vector<RecordedMessage>& recorded_messages() {
    return messages;
}

void show_message(const std::string& title, const std::string& text) {
    bool shown = headless() ? record(title, text) : show_box(title, text);
    if (!shown) write_to_standard_error(title, text);
}

}  // namespace pf
