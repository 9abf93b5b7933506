#include "rendering/triangles.h"

#include "platform/clock.h"
#include "platform/quads.h"

#include "core/images.h"
#include "core/numeric.h"
#include "core/world.h"

namespace {

struct MaterialQuad {
    int material;
    int quad;  // the quad of the material's texture
    int alpha;
};

constexpr int SOLID_ALPHA = 250;  // very slightly see-through
constexpr int WATER_ALPHA = 100;

// Also the order of the final flush.
constexpr MaterialQuad MATERIAL_QUADS[] = {
    {MATERIAL_ROCK, SPRITE_TEXTURE_ROCK, SOLID_ALPHA},
    {MATERIAL_GRASS, SPRITE_TEXTURE_GRASS, SOLID_ALPHA},
    {MATERIAL_ICE, SPRITE_TEXTURE_ICE, SOLID_ALPHA},
    {MATERIAL_SAND, SPRITE_TEXTURE_SAND, SOLID_ALPHA},
    {MATERIAL_STONES, SPRITE_TEXTURE_STONES, SOLID_ALPHA},
    {2, SPRITE_TEXTURE_WATER_BASE + 2, WATER_ALPHA},
    {3, SPRITE_TEXTURE_WATER_BASE + 3, WATER_ALPHA},
    {4, SPRITE_TEXTURE_WATER_BASE + 4, WATER_ALPHA},
    {5, SPRITE_TEXTURE_WATER_BASE + 5, WATER_ALPHA},
    {6, SPRITE_TEXTURE_WATER_BASE + 6, WATER_ALPHA},
};
constexpr int MATERIAL_COUNT = int(sizeof MATERIAL_QUADS / sizeof MATERIAL_QUADS[0]);

// Position in MATERIAL_QUADS, -1 for a material that is not drawn.
int slot_of(int material) {
    for (int slot = 0; slot < MATERIAL_COUNT; ++slot)
        if (MATERIAL_QUADS[slot].material == material) return slot;
    return -1;
}

// The quad collapses onto the triangle: c1 = P1, c2 = P2, c3 = P1, c4 = P3.
// Its two halves (P1, P2, P3) and (P2, P1, P3) run opposite ways, so the
// platform draws exactly one: the texture's upper-left half when the corners
// run clockwise on the screen, its lower-right half otherwise.
void place_on_quad(int quad, const TriangleRecord& t) {
    const float x1 = t.x1 + scroll_x, y1 = t.y1 + scroll_y;
    const float x2 = t.x2 + scroll_x, y2 = t.y2 + scroll_y;
    const float x3 = t.x3 + scroll_x, y3 = t.y3 + scroll_y;
    pf::transform_quad(quad, x1, y1, 1, x2, y2, 1, x1, y1, 1, x3, y3, 1);
}

void clear_placement(int quad) {
    pf::transform_quad(quad, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1);
}

// The new frame shows from the next frame on: the triangle is already placed
// on the quad of its old one.
void animate_water(TriangleRecord& t) {
    if (!is_water(t.material)) return;
    if (pf::random(5) == 1)
        t.material =
            to_int8(pf::random(MATERIAL_WATER_LAST - MATERIAL_WATER_FIRST) + MATERIAL_WATER_FIRST);
}

}  // namespace

// A quad holds one placement at a time, so each material's triangles are
// drawn one step behind: a triangle goes on screen when the next one of its
// material is met, the last one of each material at the flush.
void draw_triangles() {
    bool pending[MATERIAL_COUNT] = {};
    reset_list(triangle_list);
    while (TriangleRecord* t = next_element(triangle_list)) {
        const int slot = slot_of(t->material);
        if (slot < 0) continue;
        const MaterialQuad& m = MATERIAL_QUADS[slot];
        if (pending[slot]) pf::display_quad(m.quad, 0, 0, m.alpha);
        place_on_quad(m.quad, *t);
        pending[slot] = true;
        animate_water(*t);
    }
    for (int slot = 0; slot < MATERIAL_COUNT; ++slot) {
        const MaterialQuad& m = MATERIAL_QUADS[slot];
        if (pending[slot]) pf::display_quad(m.quad, 0, 0, m.alpha);
        clear_placement(m.quad);
    }
    pf::end_quads();
}
