#include <SDL.h>

#include "platform/input_events.h"
#include "platform/internal.h"
#include "platform/quit_request.h"

namespace pf::internal {

namespace {

bool queue_held = false;

}  // namespace

bool hold_event_queue() {
    if (queue_held) return true;
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return false;
    queue_held = true;
    watch_events_for_quit();
    return true;
}

void poll_events() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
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
        stop_watching_events();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        queue_held = false;
    }
}

}  // namespace pf::internal
