// The open screen as the graphics files share it (only platform/ includes
// this). Everything drawn on the back buffer goes through the renderer handed
// out here; quads are queued, so every other kind of drawing first lets the
// queued quads land to keep the program's drawing order.
#pragma once
#include <SDL.h>

namespace pf::screen {

// Between graphics set-up and release; outside it every operation does nothing.
bool active();

// The renderer of the open screen; null when none is open.
SDL_Renderer* renderer();
// Like renderer(), after the queued quads have been drawn: for every drawing
// that is not a quad.
SDL_Renderer* renderer_for_drawing();
int width();
int height();
// The headless back buffer (ARGB8888) that the software renderer draws into;
// null in real mode.
SDL_Surface* headless_surface();
// The renderer is SDL's software one (headless, or no GPU).
bool software_renderer();
// The pixel format the renderer draws into (the headless back buffer's, or
// the renderer's first texture format): opaque textures made in it are
// copied without converting a pixel.
uint32_t target_format();
int flips();

// A renderer that draws later than it is asked (a GPU's, OpenGL's software
// rasteriser) is made to draw what it holds whenever it holds about eight
// screens' worth of pixels, so that the work of a long frame is done between
// the looks for a quit and not all inside the flip. The area is the drawing's
// rectangle on the screen, counted after it was handed over: true when the
// renderer is to draw what it holds now (draw_what_was_sent).
bool drawn_area_due(double pixels);
void draw_what_was_sent();

// Implemented by the quads: draws the queued quads now.
void flush_quads();
// Implemented by the quads: forgets queued quads and quad textures' state.
void drop_queued_quads();

}  // namespace pf::screen
