// The one font of 2D drawing (DejaVu Sans), Windows-1250 texts converted to
// UTF-8 here. Without the font file texts draw nothing and measure 0.
#pragma once
#include <SDL.h>
#include <cstdint>
#include <string>

#include "platform/picture.h"

namespace pf {

int font_text_width(const std::string& text);
int font_text_height(const std::string& text);
// The text's glyphs alone (no background), top-left corner at (x, y).
void font_draw_on_screen(SDL_Renderer* renderer, int x, int y, const std::string& text,
                         uint32_t colour);
// Blends the glyphs into the CPU image, which marks the part it changed.
void font_draw_into_picture(Picture& picture, int x, int y, const std::string& text,
                            uint32_t colour);

// The screen is closing: cached text textures go.
void font_drop_textures();
// Graphics shutdown: the font and the cache go.
void font_release();

}  // namespace pf
