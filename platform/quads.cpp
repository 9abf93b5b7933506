// Textured quads on the sprites' keyed textures, drawn as two triangles each
// with SDL_RenderGeometry. Their triangles join the back buffer's draw queue
// (draw_queue.h) with the sprite copies and filled rectangles; any other
// drawing on the back buffer first lets the queue land, so the program's
// drawing order holds exactly. Triangles wholly off the screen are
// left out, and those the renderer could not draw as they are go to it in
// pieces (see quads_clip.h).
#include "platform/quads.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/draw_queue.h"
#include "platform/graphics_parts.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/numbered_store.h"
#include "platform/quads_clip.h"
#include "platform/screen.h"
#include "platform/sprite_store.h"
#include "platform/system.h"

namespace pf {

namespace {

struct Quad {
    int sprite = 0;
    // Corners c1 to c4 (texture top-left, top-right, bottom-right, bottom-left),
    // relative to the point the quad is displayed at.
    float x[4] = {};
    float y[4] = {};
    float width = 0;  // the upright size that rotations turn
    float height = 0;
    int angle = 0;  // accumulated, whole degrees in [0, 360)
};

NumberedStore<Quad> quads;
// The pieces of one quad's triangle on their way to the draw queue.
std::vector<SDL_Vertex> pieces;
bool bilinear = false;

// Triangles handed to the renderer since set-up, and the switch that the
// tests turn off to see that leaving out what lies off the screen changes
// nothing.
int64_t submitted = 0;
bool drop_off_screen = true;
bool opaque_copies = true;

Quad* live_quad(int q) {
    return screen::active() ? quads.find(q) : nullptr;
}

void set_upright(Quad& quad) {
    const float w = quad.width, h = quad.height;
    const float xs[4] = {0, w, w, 0}, ys[4] = {0, 0, h, h};
    for (int i = 0; i < 4; ++i) {
        quad.x[i] = xs[i];
        quad.y[i] = ys[i];
    }
}

int normalised_degrees(int64_t degrees) {
    return int(((degrees % 360) + 360) % 360);
}

void set_rotated(Quad& quad, int degrees) {
    turned_corners(quad.width, quad.height, degrees, quad.x, quad.y);
}

// Clockwise on screen (y down) is a positive cross product; in doubles, so
// that far corners cannot overflow it.
bool clockwise(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c) {
    return (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x) >
           0;
}

}  // namespace

namespace screen {

void flush_quads() {
    flush_draws();
}

void drop_queued_quads() {
    drop_draws();
}

}  // namespace screen

bool init_quads() {
    if (!screen::active()) return false;
    return !(headless() && internal::headless_config().fail[int(Service::Quads)]);
}

bool create_quad(int q, int sprite_number) {
    if (!screen::active()) return false;
    const Sprite* sprite = find_sprite(sprite_number);
    if (!sprite) return false;
    Quad& quad = quads.make(q);
    quad.sprite = sprite_number;
    quad.width = float(sprite->picture.width);
    quad.height = float(sprite->picture.height);
    set_upright(quad);
    return true;
}

bool quad_exists(int q) {
    const Quad* quad = live_quad(q);
    return quad && find_sprite(quad->sprite);
}

void set_quad_filtering(int on) {
    if (screen::active()) bilinear = on != 0;
}

void begin_quads() {}
void end_quads() {
    screen::flush_quads();
}

void display_quad(int q, float x, float y, int alpha) {
    const Quad* quad = live_quad(q);
    SDL_Renderer* renderer = screen::renderer();
    if (!quad || !renderer || alpha <= 0 || stop_for_quit()) return;
    Sprite* sprite = find_sprite(quad->sprite);
    if (!sprite) return;
    SDL_FPoint corner[4];
    for (int i = 0; i < 4; ++i) {
        corner[i] = SDL_FPoint{quad->x[i] + x, quad->y[i] + y};
        if (!std::isfinite(corner[i].x) || !std::isfinite(corner[i].y)) return;
    }
    Picture& picture = sprite->picture;
    const TriangleTarget target{screen::width(),
                                screen::height(),
                                picture.width,
                                picture.height,
                                screen::software_renderer(),
                                drop_off_screen};
    // Off the screen: not even the texture is looked at.
    if (drop_off_screen && off_screen(corner, 4, target)) return;
    const bool first = clockwise(corner[0], corner[1], corner[3]);
    const bool second = clockwise(corner[1], corner[2], corner[3]);
    if (!first && !second) return;

    // A fully shown picture at full alpha looks the same through its opaque
    // copy, which the software renderer copies texel by texel instead of
    // blending (several times faster for the big terrain triangles).
    const bool opaque = opaque_copies && alpha >= 255 && sprite_shows_every_pixel(*sprite);
    GpuCopy& copy = opaque ? picture.opaque : picture.keyed;
    // An upload must not change what the quads queued before it show.
    if (copy_is_stale(copy)) screen::flush_quads();
    SDL_Texture* texture = opaque ? opaque_texture(picture, renderer)
                                  : keyed_texture(picture, renderer, sprite->key_colour);
    if (!texture) return;
    const SDL_ScaleMode scale = bilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    set_copy_scale(copy, renderer, scale);
    // An opaque copy writes what it shows whatever lay under it; a keyed one
    // at full alpha, sampled texel by texel from a picture without partly
    // transparent pixels, writes an opaque texel or leaves the pixel. SDL's
    // software renderer samples a triangle's texels one by one whatever the
    // scale mode.
    screen::DrawEffect effect;
    effect.covers = opaque;
    const bool texel_by_texel = scale == SDL_ScaleModeNearest || screen::software_renderer();
    effect.binary = opaque || (alpha >= 255 && texel_by_texel && sprite_alpha_is_binary(*sprite));

    const SDL_Color colour{255, 255, 255, Uint8(alpha > 255 ? 255 : alpha)};
    static constexpr SDL_FPoint TEXTURE_CORNER[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    auto add = [&](int a, int b, int c) {
        const SDL_Vertex triangle[3] = {{corner[a], colour, TEXTURE_CORNER[a]},
                                        {corner[b], colour, TEXTURE_CORNER[b]},
                                        {corner[c], colour, TEXTURE_CORNER[c]}};
        pieces.clear();
        add_screen_triangle(triangle, target, pieces);
        submitted += int64_t(pieces.size() / 3);
        // The first of a convex quad's two triangles is followed by the
        // other: from it on, the queue knows the whole quad drawn.
        const bool whole_quad = a == 0 && second && clockwise(corner[0], corner[1], corner[2]) &&
                                clockwise(corner[0], corner[2], corner[3]);
        const SDL_FPoint polygon[4] = {corner[0], corner[1], corner[2], corner[3]};
        const SDL_FPoint own[3] = {corner[a], corner[b], corner[c]};
        screen::queue_triangles(texture, pieces.data(), int(pieces.size()),
                                whole_quad ? polygon : own, whole_quad ? 4 : 3, effect);
    };
    if (first) add(0, 1, 3);
    if (second) add(1, 2, 3);
}

// The upright rectangle turned about its centre, clockwise on screen (y grows
// downwards). Quarter turns are exact so that pixel edges stay put.
void turned_corners(float width, float height, int degrees, float x[4], float y[4]) {
    double c, s;
    switch (normalised_degrees(degrees)) {
        case 0:
            c = 1, s = 0;
            break;
        case 90:
            c = 0, s = 1;
            break;
        case 180:
            c = -1, s = 0;
            break;
        case 270:
            c = 0, s = -1;
            break;
        default: {
            double radians = normalised_degrees(degrees) * (std::numbers::pi / 180.0);
            c = std::cos(radians);
            s = std::sin(radians);
        }
    }
    const float xs[4] = {0, width, width, 0}, ys[4] = {0, 0, height, height};
    const double cx = width / 2.0, cy = height / 2.0;
    for (int i = 0; i < 4; ++i) {
        double dx = xs[i] - cx, dy = ys[i] - cy;
        x[i] = float(cx + dx * c - dy * s);
        y[i] = float(cy + dx * s + dy * c);
    }
}

int quad_angle(int q) {
    const Quad* quad = live_quad(q);
    return quad ? quad->angle : 0;
}

void rotate_quad(int q, int degrees, int relative) {
    Quad* quad = live_quad(q);
    if (!quad) return;
    if (relative) {
        quad->angle = normalised_degrees(int64_t(quad->angle) + degrees);
        set_rotated(*quad, quad->angle);
    } else {
        set_rotated(*quad, degrees);
        quad->angle = 0;
    }
}

void zoom_quad(int q, int width, int height) {
    Quad* quad = live_quad(q);
    if (!quad) return;
    quad->width = float(width);
    quad->height = float(height);
    set_upright(*quad);
}

void transform_quad(int q, float x1, float y1, float, float x2, float y2, float, float x3, float y3,
                    float, float x4, float y4, float) {
    Quad* quad = live_quad(q);
    if (!quad) return;
    const float xs[4] = {x1, x2, x3, x4}, ys[4] = {y1, y2, y3, y4};
    for (int i = 0; i < 4; ++i) {
        quad->x[i] = xs[i];
        quad->y[i] = ys[i];
    }
}

int64_t quad_triangles_submitted() {
    return submitted;
}

void set_quad_opaque_copies(bool on) {
    opaque_copies = on;
}

void set_quad_off_screen_drop(bool on) {
    drop_off_screen = on;
}

// Quads live as long as the graphics set-up.
void release_quads() {
    screen::drop_queued_quads();
    release_draw_queue();
    quads.clear();
    bilinear = false;
    submitted = 0;
    drop_off_screen = true;
    opaque_copies = true;
}

}  // namespace pf
