#include "platform/message.h"

#include <SDL.h>
#include <vector>

#include "platform/encoding.h"
#include "platform/headless.h"

namespace pf {

namespace {
std::vector<RecordedMessage> messages;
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
    if (headless()) {
        messages.push_back({title, text});
        return;
    }
    // The pointer is caught in the game's window; the box needs it free.
    bool caught = SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetRelativeMouseMode();
    if (caught) SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_Window* parent = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetKeyboardFocus() : nullptr;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, cp1250_to_utf8(title).c_str(),
                             cp1250_to_utf8(text).c_str(), parent);
    if (caught) SDL_SetRelativeMouseMode(SDL_TRUE);
}

}  // namespace pf
