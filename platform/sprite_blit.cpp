// Sprites drawn unscaled on the back buffer, opaque or colour-keyed.
#include <algorithm>

#include "platform/draw_queue.h"
#include "platform/screen.h"
#include "platform/sprite_store.h"
#include "platform/sprites.h"
#include "platform/system.h"

namespace pf {

namespace {

// The part of a w x h picture at (x, y) that lies on the screen; false when none.
bool clip_to_screen(int x, int y, int w, int h, SDL_Rect& source, SDL_Rect& target) {
    int64_t x0 = std::max<int64_t>(x, 0), y0 = std::max<int64_t>(y, 0);
    int64_t x1 = std::min<int64_t>(int64_t(x) + w, screen::width());
    int64_t y1 = std::min<int64_t>(int64_t(y) + h, screen::height());
    if (x1 <= x0 || y1 <= y0) return false;
    target = SDL_Rect{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
    source = SDL_Rect{int(x0 - x), int(y0 - y), target.w, target.h};
    return true;
}

void blit(int n, int x, int y, bool keyed) {
    if (!screen::active()) return;
    Sprite* sprite = find_sprite(n);
    SDL_Renderer* renderer = screen::renderer();
    if (!sprite || !renderer || stop_for_quit()) return;
    Picture& picture = sprite->picture;
    SDL_Rect source, target;
    if (!clip_to_screen(x, y, picture.width, picture.height, source, target)) return;
    // Queued with the quads: copies that later opaque draws hide, and a
    // copy that later comes again at the same place, are left out.
    SDL_Texture* texture = nullptr;
    screen::DrawEffect effect;
    if (keyed) {
        texture = keyed_texture(picture, renderer, sprite->key_colour);
        set_copy_scale(picture.keyed, renderer, SDL_ScaleModeNearest);
        effect.binary = sprite_alpha_is_binary(*sprite);
        effect.covers = sprite_shows_every_pixel(*sprite);
    } else {
        texture = opaque_texture(picture, renderer);
        effect.binary = effect.covers = true;
    }
    const SDL_Rect whole{x, y, picture.width, picture.height};
    screen::queue_copy(texture, source, target, whole, effect);
}

}  // namespace

void display_sprite(int n, int x, int y) {
    blit(n, x, y, false);
}
void display_transparent_sprite(int n, int x, int y) {
    blit(n, x, y, true);
}

}  // namespace pf
