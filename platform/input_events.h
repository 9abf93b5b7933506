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

// The mouse id of scripted motion that has no position of its own: a plain
// relative device, summed onto the held position. Every other motion event
// says where the system pointer is.
constexpr Uint32 SCRIPTED_RELATIVE_MOUSE = 0x5C000001u;

void mouse_event(const SDL_Event& event);
// Forgets where the scripted absolute device last pointed.
void script_input_reset();
void mouse_reset();
void mouse_release();

}  // namespace pf::internal
