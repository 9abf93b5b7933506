// The keyboard and mouse files' side of the event pump: events.cpp reads the
// SDL event queue and hands every event to both.
#pragma once
#include <SDL.h>

namespace pf::internal {

// Keeps SDL's event queue running while keyboard or mouse is open; true when
// the queue is available.
bool hold_event_queue();

void keyboard_event(const SDL_Event& event);
void keyboard_reset();
void keyboard_release();

void mouse_event(const SDL_Event& event);
void mouse_reset();
void mouse_release();

}  // namespace pf::internal
