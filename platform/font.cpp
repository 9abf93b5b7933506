#include "platform/font.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <array>
#include <unordered_map>

#include "platform/drawing.h"
#include "platform/encoding.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/screen.h"

namespace pf {

namespace {

constexpr const char* FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// 11 points of DejaVu Sans: a 13-pixel line and about 6 pixels per character.
constexpr int FONT_POINTS = 11;
// The HUD, menu and editor redraw the same few hundred strings every frame.
constexpr size_t CACHE_LIMIT = 512;

struct CachedText {
    int width = 0;
    SDL_Texture* texture = nullptr;  // white glyphs, tinted when drawn
    bool texture_failed = false;
    uint64_t last_use = 0;
};

// Long texts are cut before the font shapes them: a byte's own width, less
// the most a kerned pair takes back, is the least it moves the pen, so the
// bytes past the point where that sum leaves the screen cannot reach it.
constexpr int KERNING_TAKES_BACK = 3;
// Room for the last glyphs' overhang and for the pen's rounding.
constexpr int64_t REACH_MARGIN = 64;
// A text is given to the font with at most this many bytes, however narrow
// they are (a row of soft hyphens draws nothing but would never end).
constexpr size_t MOST_REACHING_BYTES = size_t(1) << 16;
// Texts up to this length are measured whole.
constexpr size_t WHOLE_TEXT_BYTES = 256;

TTF_Font* font = nullptr;
bool font_tried = false;
// Each byte's width when it stands alone; 0 before the font opens.
std::array<int, 256> byte_width{};
bool cutting = true;
std::unordered_map<std::string, CachedText> cache;
uint64_t use_clock = 0;

TTF_Font* the_font() {
    if (!font && !font_tried && TTF_WasInit()) {
        font_tried = true;
        const bool own_file = headless() && !internal::headless_config().font_file.empty();
        font = TTF_OpenFont(own_file ? internal::headless_config().font_file.c_str() : FONT_FILE,
                            FONT_POINTS);
        if (font) {
            for (int b = 1; b < 256; ++b) {
                int w = 0, h = 0;
                const std::string one = cp1250_to_utf8(std::string(1, char(b)));
                if (TTF_SizeUTF8(font, one.c_str(), &w, &h) == 0) byte_width[size_t(b)] = w;
            }
        }
    }
    return font;
}

void evict_oldest() {
    auto oldest = std::min_element(cache.begin(), cache.end(), [](const auto& a, const auto& b) {
        return a.second.last_use < b.second.last_use;
    });
    if (oldest == cache.end()) return;
    if (oldest->second.texture) SDL_DestroyTexture(oldest->second.texture);
    cache.erase(oldest);
}

// The cache entry of a text; null without a font.
CachedText* entry_of(const std::string& text) {
    TTF_Font* f = the_font();
    if (!f) return nullptr;
    auto it = cache.find(text);
    if (it == cache.end()) {
        if (cache.size() >= CACHE_LIMIT) evict_oldest();
        CachedText fresh;
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, cp1250_to_utf8(text).c_str(), &w, &h) == 0) fresh.width = w;
        it = cache.emplace(text, fresh).first;
    }
    it->second.last_use = ++use_clock;
    return &it->second;
}

SDL_Surface* render_white(const std::string& text) {
    return TTF_RenderUTF8_Blended(the_font(), cp1250_to_utf8(text).c_str(),
                                  SDL_Color{255, 255, 255, 255});
}

}  // namespace

size_t font_reaching_length(std::string_view text, int64_t reach) {
    if (!cutting) return text.size();
    const size_t most = std::min(text.size(), MOST_REACHING_BYTES);
    // Without the font nothing shows; the cut only bounds the work.
    if (!the_font()) return most;
    if (reach <= 0) return 0;
    int64_t pen = 0;
    for (size_t i = 0; i < most; ++i) {
        const uint8_t b = uint8_t(text[i]);
        // The font sees the text only up to its first zero byte.
        if (b == 0) return i;
        pen += std::max(byte_width[b] - KERNING_TAKES_BACK, 0);
        if (pen >= reach + REACH_MARGIN) return i + 1;
    }
    return most;
}

int64_t font_width_upper_bound(std::string_view text) {
    int64_t width = 0;
    for (char c : text) width += byte_width[uint8_t(c)];
    return width;
}

int font_text_width(const std::string& text) {
    if (text.empty()) return 0;
    if (text.size() > WHOLE_TEXT_BYTES) {
        const size_t reaching = font_reaching_length(text, TEXT_WIDTH_REACH);
        if (reaching < text.size()) {
            CachedText* entry = entry_of(text.substr(0, reaching));
            return entry ? entry->width : 0;
        }
    }
    CachedText* entry = entry_of(text);
    return entry ? entry->width : 0;
}

int font_text_height(const std::string&) {
    TTF_Font* f = the_font();
    return f ? TTF_FontHeight(f) : 0;
}

void font_draw_on_screen(SDL_Renderer* renderer, int x, int y, const std::string& text,
                         uint32_t colour) {
    CachedText* entry = entry_of(text);
    if (!entry || entry->width <= 0) return;
    if (!entry->texture && !entry->texture_failed) {
        SDL_Surface* surface = render_white(text);
        if (surface) {
            entry->texture = SDL_CreateTextureFromSurface(renderer, surface);
            SDL_FreeSurface(surface);
        }
        if (entry->texture)
            SDL_SetTextureBlendMode(entry->texture, SDL_BLENDMODE_BLEND);
        else
            entry->texture_failed = true;
    }
    if (!entry->texture) return;
    int w = 0, h = 0;
    SDL_QueryTexture(entry->texture, nullptr, nullptr, &w, &h);
    if (x >= screen::width() || y >= screen::height() || int64_t(x) + w <= 0 || int64_t(y) + h <= 0)
        return;
    SDL_SetTextureColorMod(entry->texture, Uint8(colour), Uint8(colour >> 8), Uint8(colour >> 16));
    SDL_Rect target{x, y, w, h};
    SDL_RenderCopy(renderer, entry->texture, nullptr, &target);
}

void font_draw_into_picture(Picture& picture, int x, int y, const std::string& text,
                            uint32_t colour) {
    if (!the_font() || text.empty()) return;
    SDL_Surface* surface = render_white(text);
    if (!surface) return;
    SDL_Surface* glyphs = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!glyphs) return;
    if (SDL_LockSurface(glyphs) == 0) {
        const int64_t x0 = std::max<int64_t>(x, 0), y0 = std::max<int64_t>(y, 0);
        const int64_t x1 = std::min<int64_t>(int64_t(x) + glyphs->w, picture.width);
        const int64_t y1 = std::min<int64_t>(int64_t(y) + glyphs->h, picture.height);
        const uint32_t cr = colour & 0xFF, cg = (colour >> 8) & 0xFF, cb = (colour >> 16) & 0xFF;
        for (int64_t py = y0; py < y1; ++py) {
            const auto* src = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(glyphs->pixels) + (py - y) * glyphs->pitch);
            uint32_t* dst = picture.pixels.data() + py * picture.width;
            for (int64_t px = x0; px < x1; ++px) {
                uint32_t a = src[px - x] >> 24;
                if (a == 0) continue;
                uint32_t d = dst[px];
                auto mix = [a](uint32_t c, uint32_t under) {
                    return (c * a + under * (255 - a) + 127) / 255;
                };
                dst[px] = mix(cr, d & 0xFF) | mix(cg, (d >> 8) & 0xFF) << 8 |
                          mix(cb, (d >> 16) & 0xFF) << 16 | (d & PIXEL_OPAQUE);
            }
        }
        if (x1 > x0 && y1 > y0) picture_changed(picture, int(x0), int(y0), int(x1), int(y1));
        SDL_UnlockSurface(glyphs);
    }
    SDL_FreeSurface(glyphs);
}

void set_text_cutting(bool on) {
    cutting = on;
}

bool font_cutting() {
    return cutting;
}

void font_drop_textures() {
    for (auto& [text, entry] : cache) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
        entry.texture_failed = false;
    }
}

void font_release() {
    font_drop_textures();
    cache.clear();
    if (font) TTF_CloseFont(font);
    font = nullptr;
    font_tried = false;
    cutting = true;
}

}  // namespace pf
