// Smoke, pickups and corpses: sprites after the world's main batch, so the
// triangles never cover them. Smoke and pickups are drawn opaque, whole
// rectangles; corpses keep their transparent colour.
#include "platform/sprites.h"

#include "core/images.h"
#include "core/world.h"

#include "rendering/effects_drawing.h"
#include "rendering/screen_position.h"
#include "rendering/visibility.h"

namespace {

bool pickup_hidden(const PickupRecord& p) {
    const SightPoint corners[4] = {{p.x, p.y}, {p.x, p.y + 8}, {p.x + 8, p.y}, {p.x + 8, p.y + 8}};
    return hidden_by_triangles(corners);
}

// A kind other than the two (only a file can hold one) shows as a medkit.
int pickup_image(const PickupRecord& p) {
    return p.kind == PICKUP_ROCKETS ? SPRITE_ROCKET_PACK : SPRITE_MEDKIT;
}

void draw_smoke() {
    walk_list(smoke_list, [](const SmokeRecord& s) {
        if (!in_view_margin(s.x, s.y, EFFECT_MARGIN)) return;
        if (hidden_by_triangles(s.x + 1, s.y + 1)) return;
        pf::display_sprite(SPRITE_SMOKE, on_screen_x(s.x), on_screen_y(s.y));
    });
}

void draw_pickups() {
    walk_list(pickup_list, [](const PickupRecord& p) {
        if (!in_view_margin(p.x, p.y, EFFECT_MARGIN)) return;
        if (pickup_hidden(p)) return;
        pf::display_sprite(pickup_image(p), on_screen_x(p.x), on_screen_y(p.y));
    });
}

// Seen from the viewer at the middle of the body's top edge.
void draw_corpses() {
    walk_list(corpse_list, [](const CorpseRecord& c) {
        if (!in_view_margin(c.x, c.y, EFFECT_MARGIN)) return;
        if (hidden_by_triangles(c.x + 23, c.y)) return;
        pf::display_transparent_sprite(SPRITE_CORPSE_BASE + c.variant, on_screen_x(c.x),
                                       on_screen_y(c.y));
    });
}

}  // namespace

void draw_smoke_pickups_corpses() {
    draw_smoke();
    draw_pickups();
    draw_corpses();
}
