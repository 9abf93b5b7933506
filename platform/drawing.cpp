// 2D drawing on the back buffer or into a sprite, through the shared pixel
// rules of raster.h.
#include "platform/drawing.h"

#include <algorithm>
#include <vector>

#include "platform/draw_queue.h"
#include "platform/font.h"
#include "platform/graphics_parts.h"
#include "platform/headless.h"
#include "platform/raster.h"
#include "platform/screen.h"
#include "platform/sprite_store.h"
#include "platform/system.h"

namespace pf {

namespace {

constexpr int SCREEN_TARGET = -2;

struct DrawingState {
    int target = DRAW_TARGET_NONE;
    uint32_t front = 0;
    uint32_t back = 0xFFFFFF;
    bool transparent_text = false;
};

DrawingState state;
// Reused by every primitive: no allocation per call once grown.
std::vector<PixelRect> rects;
std::vector<SDL_Rect> screen_rects;
int text_draws_on_screen = 0;

bool current_clip(ClipArea& clip) {
    if (!screen::active() || state.target == DRAW_TARGET_NONE) return false;
    if (state.target == SCREEN_TARGET) {
        if (!screen::renderer()) return false;
        clip = ClipArea{screen::width(), screen::height()};
        return true;
    }
    const Sprite* sprite = find_sprite(state.target);
    if (!sprite) return false;
    clip = ClipArea{sprite->picture.width, sprite->picture.height};
    return true;
}

void fill_rects(uint32_t colour) {
    if (rects.empty() || stop_for_quit()) return;
    if (state.target == SCREEN_TARGET) {
        if (!screen::renderer()) return;
        screen_rects.resize(rects.size());
        for (size_t i = 0; i < rects.size(); ++i)
            screen_rects[i] = SDL_Rect{rects[i].x, rects[i].y, rects[i].w, rects[i].h};
        // Queued with the sprite copies and quads, so that what later opaque
        // draws hide is left out.
        screen::queue_rects(screen_rects.data(), int(screen_rects.size()), colour);
        return;
    }
    Sprite* sprite = find_sprite(state.target);
    if (!sprite) return;
    Picture& picture = sprite->picture;
    const uint32_t pixel = (colour & PIXEL_COLOUR_MASK) | PIXEL_OPAQUE;
    for (const PixelRect& r : rects) {
        for (int y = r.y; y < r.y + r.h; ++y) {
            uint32_t* row = picture.pixels.data() + size_t(y) * picture.width + r.x;
            std::fill(row, row + r.w, pixel);
        }
        picture_changed(picture, r.x, r.y, r.x + r.w, r.y + r.h);
    }
}

}  // namespace

void reset_drawing() {
    state = DrawingState{};
}

int screen_output() {
    return SCREEN_TARGET;
}
int sprite_output(int n) {
    return n >= 0 ? n : DRAW_TARGET_NONE;
}

bool start_drawing(int target) {
    state = DrawingState{};
    if (!screen::active()) return false;
    if (target == SCREEN_TARGET) {
        if (!screen::renderer()) return false;
    } else if (target < 0 || !find_sprite(target)) {
        return false;
    }
    state.target = target;
    return true;
}

void stop_drawing() {
    state.target = DRAW_TARGET_NONE;
}
void set_drawing_mode(int mode) {
    state.transparent_text = mode == 1;
}
void set_front_colour(uint32_t colour) {
    state.front = colour & PIXEL_COLOUR_MASK;
}
void set_back_colour(uint32_t colour) {
    state.back = colour & PIXEL_COLOUR_MASK;
}
void set_drawing_font(int) {}

void draw_line_to(int x1, int y1, int x2, int y2, uint32_t colour) {
    ClipArea clip;
    if (!current_clip(clip)) return;
    rects.clear();
    raster_line(x1, y1, x2, y2, true, clip, rects);
    fill_rects(colour);
}

void draw_line(int x, int y, int width, int height, uint32_t colour) {
    ClipArea clip;
    if (!current_clip(clip)) return;
    rects.clear();
    raster_line(x, y, int(std::clamp<int64_t>(int64_t(x) + width, INT32_MIN, INT32_MAX)),
                int(std::clamp<int64_t>(int64_t(y) + height, INT32_MIN, INT32_MAX)), false, clip,
                rects);
    fill_rects(colour);
}

void draw_box(int x, int y, int width, int height, uint32_t colour) {
    ClipArea clip;
    if (!current_clip(clip)) return;
    rects.clear();
    raster_box(x, y, width, height, clip, rects);
    fill_rects(colour);
}

void draw_circle(int x, int y, int radius, uint32_t colour) {
    ClipArea clip;
    if (!current_clip(clip)) return;
    rects.clear();
    raster_disc(x, y, radius, clip, rects);
    fill_rects(colour);
}

void plot(int x, int y, uint32_t colour) {
    ClipArea clip;
    if (!current_clip(clip)) return;
    rects.clear();
    raster_point(x, y, clip, rects);
    fill_rects(colour);
}

namespace {

// A text that starts further left than this is drawn from the first byte
// that can still reach the target, placed by the single bytes' widths; one
// that starts nearer is drawn from its first byte.
constexpr int64_t WHOLE_LEFT_REACH = 4096;

// The part of a text that can show on a target `width` pixels wide when the
// text starts at x: the bytes before and after it are never given to the
// font. Returns false when no part can show.
bool shown_part(std::string_view text, int x, int width, std::string_view& part, int& part_x) {
    size_t first = 0;
    int64_t start = x;
    if (start < -WHOLE_LEFT_REACH && font_cutting()) {
        // Glyphs wholly left of the target go, while the next one still starts
        // left of it by the whole reach.
        int64_t pen = start;
        while (first < text.size()) {
            const int64_t next = pen + font_width_upper_bound(text.substr(first, 1));
            if (next >= -WHOLE_LEFT_REACH) break;
            pen = next;
            ++first;
        }
        if (first == text.size()) return false;
        start = pen;
    }
    if (start >= width) return false;
    const std::string_view rest = text.substr(first);
    part = rest.substr(0, font_reaching_length(rest, int64_t(width) - start));
    part_x = int(start);
    return !part.empty();
}

}  // namespace

void draw_text(int x, int y, const std::string& text, uint32_t colour, uint32_t background) {
    ClipArea clip;
    if (!current_clip(clip) || text.empty() || stop_for_quit()) return;
    if (state.target == SCREEN_TARGET) ++text_draws_on_screen;
    const int line_height = font_text_height(text);
    if (y >= clip.height || int64_t(y) + line_height <= 0) return;
    std::string_view part;
    int part_x = x;
    if (!shown_part(text, x, clip.width, part, part_x)) return;
    const std::string shown(part);
    if (!state.transparent_text) {
        rects.clear();
        raster_box(part_x, y, font_text_width(shown), line_height, clip, rects);
        fill_rects(background);
    }
    if (state.target == SCREEN_TARGET) {
        if (SDL_Renderer* renderer = screen::renderer_for_drawing())
            font_draw_on_screen(renderer, part_x, y, shown, colour & PIXEL_COLOUR_MASK);
    } else if (Sprite* sprite = find_sprite(state.target)) {
        font_draw_into_picture(sprite->picture, part_x, y, shown, colour & PIXEL_COLOUR_MASK);
    }
}

int screen_text_draws() {
    return text_draws_on_screen;
}

int text_width(const std::string& text) {
    return screen::active() ? font_text_width(text) : 0;
}

int text_height(const std::string& text) {
    return screen::active() ? font_text_height(text) : 0;
}

size_t text_reaching_length(std::string_view text, int64_t reach) {
    return font_reaching_length(text, reach);
}

}  // namespace pf
