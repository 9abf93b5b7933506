// The triangles of the quads on their way to the renderer (only platform/
// includes this). SDL's software renderer works in integers: it truncates
// every corner to a whole pixel and every texture coordinate to a whole
// texel, and its edge and texture sums overflow for triangles of about a
// million square pixels on a 256-texel texture. Triangles that it cannot
// draw as they are go to it cut into pieces that it can, each lying near the
// screen, so that any triangle draws as the GPU renderers draw it.
#pragma once
#include <SDL.h>
#include <cstdint>
#include <vector>

namespace pf {

struct TriangleTarget {
    int screen_width = 0;
    int screen_height = 0;
    int texture_width = 0;
    int texture_height = 0;
    // Texture coordinates made for the software renderer's whole texels.
    bool software = false;
    // Triangles wholly beyond the screen's margin are left out.
    bool drop_off_screen = true;
};

// The points' bounding box lies wholly beyond the screen's margin.
bool off_screen(const SDL_FPoint* points, int n, const TriangleTarget& target);

// Appends the triangle (corners already known to face the viewer; the
// texture coordinates are the texture's corners, 0 or 1) to out, as it is or
// as pieces that together cover what of it lies on the screen.
void add_screen_triangle(const SDL_Vertex corner[3], const TriangleTarget& target,
                         std::vector<SDL_Vertex>& out);

}  // namespace pf
