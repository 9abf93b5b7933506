// The one font of 2D drawing (DejaVu Sans), Windows-1250 texts converted to
// UTF-8 here. Without the font file texts draw nothing and measure 0.
#pragma once
#include <SDL.h>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/picture.h"

namespace pf {

// How many leading bytes of a text can put a pixel within `reach` pixels to
// the right of where it starts (at most 64 KiB); the bytes after them cannot,
// and a text drawn cut there looks the same.
size_t font_reaching_length(std::string_view text, int64_t reach);
// No glyph of the text moves the pen further than this in all.
int64_t font_width_upper_bound(std::string_view text);
int font_text_width(const std::string& text);
int font_text_height(const std::string& text);
// The text's glyphs alone (no background), top-left corner at (x, y).
void font_draw_on_screen(SDL_Renderer* renderer, int x, int y, const std::string& text,
                         uint32_t colour);
// Blends the glyphs into the CPU image, which marks the part it changed.
void font_draw_into_picture(Picture& picture, int x, int y, const std::string& text,
                            uint32_t colour);

// Whether texts are cut (set_text_cutting of headless.h).
bool font_cutting();

// The screen is closing: cached text textures go.
void font_drop_textures();
// Graphics shutdown: the font and the cache go.
void font_release();

}  // namespace pf
