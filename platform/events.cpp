#include <SDL.h>

#include "platform/input_events.h"
#include "platform/internal.h"
#include "platform/quit_request.h"

namespace pf::internal {

namespace {

bool queue_held = false;

// The close button and the window manager's close request (Alt+F4) come as a
// window event; SDL adds its quit event when the last window closes, and sends
// one of its own for the signals when it holds them.
bool asks_to_quit(const SDL_Event& event) {
    return event.type == SDL_QUIT ||
           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
}

}  // namespace

bool hold_event_queue() {
    if (queue_held) return true;
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return false;
    queue_held = true;
    return true;
}

void poll_events() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (asks_to_quit(event)) note_quit_event();
        keyboard_event(event);
        mouse_event(event);
    }
}

void input_set_up() {
    keyboard_reset();
    mouse_reset();
    script_input_reset();
    // The message boxes are the other half of a headless person's dialogue
    // with the game: what it recorded belongs to the run that starts here.
    message_set_up();
    // Events left over from an earlier run of the platform in this process
    // must not reach the new one.
    if (SDL_WasInit(SDL_INIT_EVENTS)) SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void input_release() {
    keyboard_release();
    mouse_release();
    if (queue_held) {
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        queue_held = false;
    }
}

}  // namespace pf::internal
