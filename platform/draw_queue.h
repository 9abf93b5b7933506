// The back buffer's draws of one run, held until something else needs the
// renderer (only platform/ includes this). Sprite copies, filled rectangles
// and quad triangles are queued here in the program's order and handed to
// the renderer together. Before they go, the run is walked from its last draw
// to its first over a coarse grid of the screen's cells: a draw whose every
// pixel later opaque draws of the run replace is left out, and so is a draw
// that later comes again exactly (same texture, same place) when it writes
// only opaque pixels or none. What the run leaves on the screen is the same,
// pixel for pixel, as drawing every draw.
#pragma once
#include <SDL.h>
#include <cstdint>
#include <vector>

namespace pf::screen {

// How a queued draw treats the pixels under it.
struct DrawEffect {
    // Each pixel it touches is either left as it was or replaced by an
    // opaque colour that does not depend on what was under it (an opaque or
    // colour-keyed copy without filtering): the same draw again writes the
    // same pixels, so an earlier copy of it is hidden by the later one.
    bool binary = false;
    // It replaces every pixel of its area (an opaque copy, a filled
    // rectangle): the cells it wholly covers hide what was drawn there before.
    bool covers = false;
};

// A sprite copy from source to target (target already on the screen);
// `whole` is the unclipped target rectangle that an opaque copy covers.
void queue_copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target,
                const SDL_Rect& whole, DrawEffect effect);
// Filled rectangles in one colour, drawn without blending.
void queue_rects(const SDL_Rect* rects, int count, uint32_t colour);
// Triangles (three vertices each) on one texture, pieces of one triangle.
// When covering, the first piece covers the convex polygon `whole` (3 or 4
// corners in order: the triangle before any cutting, or the whole quad when
// the quad's other triangle is queued right after this one), the others
// themselves.
void queue_triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int count,
                     const SDL_FPoint* whole, int whole_corners, DrawEffect effect);

// Draws the queued run now, in order (implemented here; flush_quads of
// screen.h calls it).
void flush_draws();
// Forgets the queued run (the screen is going away).
void drop_draws();

}  // namespace pf::screen

namespace pf {
// Graphics shutdown: the queue is forgotten, culling on again, the count 0.
void release_draw_queue();
}  // namespace pf
